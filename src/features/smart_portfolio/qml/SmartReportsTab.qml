import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The sector allocation as coloured bars and the portfolio's analytics.
Item {
    id: tab
    objectName: "smartReportsTab"

    property var smart: null
    property var refreshAction: null
    readonly property var sectors: smart ? smart.sectors : []
    readonly property var analytics: smart ? smart.analytics : ({})


    component Panel: Rectangle {
        default property alias content: inner.data
        height: inner.implicitHeight + 28
        radius: DesignMetrics.w(12)
        color: AppColors.card
        border.width: 1
        border.color: AppColors.border
        Column { id: inner; x: 14; y: 14; width: parent.width - 28; spacing: 10 }
    }

    AppRefreshIndicator {
        anchors.fill: parent
        color: "#009E72"
        refreshAction: tab.refreshAction
        Flickable {
            id: scroll
            anchors.fill: parent
            contentHeight: column.implicitHeight + 24
            boundsBehavior: Flickable.DragOverBounds
            clip: true
            Column {
                id: column
                x: DesignMetrics.w(16)
                y: DesignMetrics.w(12)
                width: scroll.width - 2 * x
                spacing: 12

                AppText { style: AppTextStyle.text16SemiBold.poppins; color: AppColors.textPrimary; text: "Sector Allocation" }
                Panel {
                    objectName: "sectorPanel"
                    width: parent.width
                    AppText {
                        visible: tab.sectors.length === 0
                        style: AppTextStyle.text13Regular.poppins
                        color: AppColors.textSecondary
                        text: "No holdings to analyze"
                    }
                    Column {
                        width: parent.width
                        spacing: 0
                        Repeater {
                            model: tab.sectors
                            SmartSectorRow {
                                required property var modelData
                                objectName: "sectorRow_" + modelData.sector
                                width: parent.width
                                sector: modelData
                            }
                        }
                    }
                }
                AppText { style: AppTextStyle.text16SemiBold.poppins; color: AppColors.textPrimary; text: "Portfolio Analytics" }
                Panel {
                    objectName: "analyticsPanel"
                    width: parent.width
                    AppText {
                        visible: tab.analytics.totalStocks === undefined
                        style: AppTextStyle.text13Regular.poppins
                        color: AppColors.textSecondary
                        text: "No data to analyze"
                    }
                    Repeater {
                        model: tab.analytics.totalStocks === undefined ? [] : [
                            { label: "Total Stocks", value: tab.analytics.totalStocks, tone: AppColors.textPrimary, icon: "bar-chart-3" },
                            { label: "Top Gainer", value: tab.analytics.topGainer, tone: AppColors.gain, icon: "trending-up" },
                            { label: "Top Loser", value: tab.analytics.topLoser, tone: AppColors.loss, icon: "trending-down" },
                            { label: "Average Return", value: tab.analytics.averageText,
                              tone: tab.analytics.averageUp ? AppColors.gain : AppColors.loss, icon: "percent" },
                            { label: "Total Dividends", value: tab.analytics.dividendsText, tone: AppColors.textPrimary, icon: "coins" },
                        ]
                        Item {
                            required property var modelData
                            objectName: "analytics_" + modelData.label
                            width: parent.width
                            height: 24
                            AppIcon { id: icon; anchors.verticalCenter: parent.verticalCenter; name: parent.modelData.icon; size: 16; color: AppColors.textTertiary }
                            AppText {
                                anchors.left: icon.right
                                anchors.leftMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                style: AppTextStyle.text13Regular.poppins
                                color: AppColors.textSecondary
                                text: parent.modelData.label
                            }
                            AppText {
                                objectName: "analyticsValue"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                style: AppTextStyle.text13SemiBold.poppins
                                color: parent.modelData.tone
                                text: parent.modelData.value
                            }
                        }
                    }
                }
            }
        }
    }
}
