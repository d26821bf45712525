import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.StockDetail

// The "Fundamentals" tab: seven key figures of one filed report, each with its
// change against the next older report, over a strip of periods newest first.
//   FundamentalsTabView { symbol: "NABIL" }
Item {
    id: root
    objectName: "fundamentalsTabView"

    property string symbol
    // The system's bottom inset; the period strip keeps its tabs above it.
    property real bottomInset: 0
    readonly property alias tab: tab

    FundamentalsWatch {
        id: watch
        symbol: root.symbol
    }

    FundamentalsTab {
        id: tab
        document: watch.value
    }

    Rectangle {
        anchors.fill: parent
        color: AppColors.background
    }

    ProgressRing {
        objectName: "fundamentalsLoading"
        anchors.centerIn: parent
        visible: tab.view === "loading"
        color: AppColors.brandGreen
    }

    Column {
        objectName: "fundamentalsEmpty"
        anchors.centerIn: parent
        width: parent.width - 2 * DesignMetrics.w(24)
        visible: tab.view === "empty"
        spacing: DesignMetrics.w(12)
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "bar-chart-2"
            size: DesignMetrics.sp(48)
            color: AppColors.textSecondary
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "No fundamentals data available"
            style: AppTextStyle.text14Regular.textSecondary
        }
    }

    Column {
        objectName: "fundamentalsError"
        anchors.centerIn: parent
        width: parent.width - 2 * DesignMetrics.w(24)
        visible: tab.view === "error"
        spacing: DesignMetrics.w(8)
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "alert-circle"
            size: DesignMetrics.sp(48)
            color: AppColors.loss
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Failed to load fundamentals"
            style: AppTextStyle.text14Medium.textPrimary
        }
        AppText {
            objectName: "fundamentalsErrorMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            text: tab.errorText
            style: AppTextStyle.text12Regular.textTertiary
        }
        AppButton {
            objectName: "fundamentalsRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            type: ButtonType.Text
            label: "Retry"
            onClicked: if (watch.value) watch.value.refresh()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        visible: tab.view === "reports"
        spacing: 0

        AppRefreshIndicator {
            Layout.fillWidth: true
            Layout.fillHeight: true
            refreshAction: () => watch.value ? watch.value.refresh() : undefined

            ListView {
                id: metrics
                objectName: "fundamentalsMetrics"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.DragOverBounds
                model: tab.rows
                delegate: Rectangle {
                    id: metricTile
                    required property int index
                    required property var model
                    objectName: "metric_" + model.label
                    readonly property alias valueText: valueLabel.text
                    readonly property alias changeText: changeLabel.text
                    width: ListView.view.width
                    height: DesignMetrics.w(52)
                    color: index % 2 === 0 ? AppColors.surface : AppColors.container

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: DesignMetrics.w(16)
                        anchors.rightMargin: DesignMetrics.w(16)
                        spacing: 0
                        AppText {
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                            text: metricTile.model.label
                            style: AppTextStyle.text13Medium.textPrimary
                        }
                        AppText {
                            id: valueLabel
                            objectName: "value"
                            textFormat: Text.PlainText
                            text: metricTile.model.value
                            style: AppTextStyle.text13Medium.textPrimary
                        }
                        AppText {
                            id: changeLabel
                            objectName: "change"
                            visible: text !== ""
                            Layout.leftMargin: DesignMetrics.w(6)
                            text: metricTile.model.changeText
                            style: AppTextStyle.text12Medium.color(metricTile.model.changeTone === "gain"
                                ? AppColors.brandGreen
                                : metricTile.model.changeTone === "loss" ? AppColors.loss : AppColors.textPrimary)
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "fundamentalsPeriods"
            Layout.fillWidth: true
            Layout.preferredHeight: periods.height + 1 + root.bottomInset
            color: AppColors.background

            Rectangle {
                width: parent.width
                height: 1
                color: AppColors.divider
            }

            ListView {
                id: periods
                objectName: "fundamentalsPeriodStrip"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                y: 1
                width: parent.width
                height: DesignMetrics.w(44)
                orientation: ListView.Horizontal
                boundsBehavior: Flickable.DragAndOvershootBounds
                clip: true
                model: tab.periodLabels
                delegate: Item {
                    id: period
                    required property int index
                    required property string modelData
                    readonly property bool selected: index === tab.selectedIndex
                    objectName: "period_" + index
                    width: periodLabel.implicitWidth + 2 * DesignMetrics.w(14)
                    height: periods.height

                    AppText {
                        id: periodLabel
                        objectName: "label"
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: period.modelData
                        style: period.selected ? AppTextStyle.text12SemiBold.color(AppColors.brandGreen)
                                               : AppTextStyle.text12Medium.textSecondary
                    }
                    Rectangle {
                        objectName: "underline"
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 2
                        color: period.selected ? AppColors.brandGreen : "transparent"
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: tab.select(period.index)
                    }
                }
            }
        }
    }
}
