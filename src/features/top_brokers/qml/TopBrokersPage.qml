import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.Market
import Tessaron.TopBrokers

// "/top-brokers": the brokers with the largest buy and sell amounts of a
// period. The phone shows 5 rows a side and 5 more per "View More", asking
// the server for 20 more when all loaded rows show; the desktop shows all.
Page {
    id: root
    objectName: "topBrokersPage"
    background: Rectangle { color: AppColors.background }

    readonly property var tops: watch.value
    readonly property bool waiting: tops === null || (!tops.answered && !tops.failed)
    readonly property color accent: AppColors.brandGreen

    signal lightImpact()
    signal mediumImpact()
    signal selectionClick()

    TopBrokersPageWatch { id: watch }
    AppRouterWatch { id: router }

    function openBroker(brokerId) {
        if (router.value && brokerId)
            router.value.pushLocation("/broker-favourite-stocks", brokerId)
    }
    function showTimespanSheet() {
        return TimespanSelectionSheet.show(root, root.tops ? root.tops.timeframe : 0, AccDistTimeframes.options())
            .then(value => {
                if (value !== undefined && watch.value)
                    watch.value.pickTimeframe(value)
            })
    }

    Loader {
        objectName: "topBrokersDesk"
        anchors.fill: parent
        active: root.DesktopLayout.isActive
        sourceComponent: DeskTopBrokersTool {
            answered: root.tops !== null && root.tops.answered
            failed: root.tops !== null && root.tops.failed
            success: root.tops !== null && root.tops.success
            dateRange: root.tops ? root.tops.dateRange : ""
            buyers: root.tops ? root.tops.allBuyers : null
            sellers: root.tops ? root.tops.allSellers : null
            hasPrevious: root.tops !== null && root.tops.hasPrevious
            previousBuyers: root.tops ? root.tops.previousBuyers : null
            previousSellers: root.tops ? root.tops.previousSellers : null
            previousDateRange: root.tops ? root.tops.previousDateRange : ""
            timeframe: root.tops ? root.tops.timeframe : 0
            timeframeAction: v => root.tops.deskPickTimeframe(v)
            refreshAction: () => root.tops.refetch()
            showMoreAction: root.tops && root.tops.canShowMore ? () => root.tops.deskShowMore() : null
            brokerAction: id => root.openBroker(id)
        }
    }

    Loader {
        objectName: "topBrokersPhone"
        anchors.fill: parent
        active: !root.DesktopLayout.isActive
        sourceComponent: Item {
            CustomAppBar {
                id: bar
                width: parent.width
                title: "Top Brokers"
                subtitle: root.tops && root.tops.answered && root.tops.dateRange !== ""
                          ? "(data as per " + root.tops.dateRange + ")" : ""
            }
            AppRefreshIndicator {
                objectName: "topBrokersRefresh"
                anchors.top: bar.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                // The spinner does not wait for the answer.
                refreshAction: () => {
                    root.mediumImpact()
                    if (root.tops)
                        root.tops.refetch()
                    root.lightImpact()
                }
                Flickable {
                    id: flick
                    objectName: "topBrokersScroll"
                    anchors.fill: parent
                    contentHeight: Math.max(height + 1, body.height + DesignMetrics.w(24))
                    boundsBehavior: Flickable.DragOverBounds
                    Column {
                        id: body
                        x: DesignMetrics.w(16)
                        y: DesignMetrics.w(12)
                        width: flick.width - 2 * DesignMetrics.w(16)
                        spacing: DesignMetrics.w(12)

                        Rectangle {
                            objectName: "periodChip"
                            width: chipRow.width + DesignMetrics.w(24)
                            height: DesignMetrics.w(34)
                            radius: height / 2
                            color: AppColors.card
                            border.color: AppColors.border
                            Row {
                                id: chipRow
                                anchors.centerIn: parent
                                spacing: DesignMetrics.w(6)
                                AppIcon { name: "clock-3"; size: DesignMetrics.sp(14); color: AppColors.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                                AppText {
                                    objectName: "periodLabel"
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: AccDistTimeframes.label(root.tops ? root.tops.timeframe : 0)
                                    style: AppTextStyle.base.size(13).weight(600).textPrimary
                                }
                                AppIcon { name: "chevron-down"; size: DesignMetrics.sp(14); color: AppColors.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                            }
                            TapHandler { onTapped: root.showTimespanSheet() }
                        }

                        Item {
                            objectName: "topBrokersLoading"
                            visible: root.waiting
                            width: parent.width
                            height: DesignMetrics.w(300)
                            BusyIndicator { anchors.centerIn: parent; running: parent.visible; palette.dark: root.accent }
                        }

                        Column {
                            objectName: "topBrokersFailed"
                            visible: !root.waiting && root.tops.failed
                            width: parent.width
                            spacing: DesignMetrics.w(8)
                            AppIcon { name: "alert-circle"; size: DesignMetrics.sp(28); color: AppColors.loss; anchors.horizontalCenter: parent.horizontalCenter }
                            AppText { text: "Failed to load data"; anchors.horizontalCenter: parent.horizontalCenter; style: AppTextStyle.base.size(14).textSecondary }
                        }

                        AppText {
                            objectName: "topBrokersMessage"
                            visible: !root.waiting && root.tops.answered && !root.tops.success
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                            text: root.tops ? root.tops.message : ""
                            style: AppTextStyle.base.size(14).textSecondary
                        }

                        Row {
                            visible: !root.waiting && root.tops.success
                            width: parent.width
                            spacing: DesignMetrics.w(8)
                            SideTable { side: "buy"; header: "Buy Amt."; rows: root.tops ? root.tops.buyers : null }
                            SideTable { side: "sell"; header: "Sell Amt."; rows: root.tops ? root.tops.sellers : null }
                        }

                        CustomButton {
                            objectName: "viewMore"
                            visible: !root.waiting && root.tops.showsViewMore
                            width: parent.width
                            label: "View More"
                            textStyle: AppTextStyle.base.size(14).weight(600).color("white")
                            onPressed: {
                                root.lightImpact()
                                root.tops.viewMore()
                            }
                        }
                    }
                }
            }
        }
    }

    component SideTable: Rectangle {
        id: table
        property string side
        property string header
        property var rows: null
        width: (parent.width - parent.spacing) / 2
        height: column.height
        radius: 10
        color: AppColors.surface
        border.color: AppColors.divider
        clip: true
        Gradient {
            id: headerGradient
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: root.accent }
            GradientStop { position: 1; color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.75) }
        }
        Column {
            id: column
            width: parent.width
            Rectangle {
                width: parent.width
                height: DesignMetrics.w(34)
                radius: 10
                gradient: headerGradient
                // Square lower corners under the rounded top ones.
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: parent.radius
                    gradient: headerGradient
                }
                Row {
                    anchors.fill: parent
                    anchors.leftMargin: DesignMetrics.w(8)
                    anchors.rightMargin: DesignMetrics.w(8)
                    AppText {
                        width: parent.width * 2 / 5
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: "Broker no."
                        style: AppTextStyle.base.size(11).weight(600).color("white")
                    }
                    AppText {
                        width: parent.width * 3 / 5
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignRight
                        text: table.header
                        style: AppTextStyle.base.size(11).weight(600).color("white")
                    }
                }
            }
            AppText {
                objectName: "noData-" + table.side
                visible: !table.rows || table.rows.count === 0
                width: parent.width
                topPadding: DesignMetrics.w(10)
                bottomPadding: DesignMetrics.w(10)
                horizontalAlignment: Text.AlignHCenter
                text: "No data"
                style: AppTextStyle.base.size(11).textTertiary
            }
            Repeater {
                model: table.rows
                delegate: Rectangle {
                    id: line
                    required property int index
                    required property string brokerId
                    required property string amountText
                    width: column.width
                    height: DesignMetrics.w(32)
                    color: index % 2 === 0 ? AppColors.surface : AppColors.container
                    Row {
                        anchors.fill: parent
                        anchors.leftMargin: DesignMetrics.w(8)
                        anchors.rightMargin: DesignMetrics.w(8)
                        AppText {
                            objectName: "broker-" + table.side + "-" + line.index
                            width: parent.width * 2 / 5
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignHCenter
                            textFormat: Text.PlainText
                            text: line.brokerId
                            style: AppTextStyle.base.size(12).weight(700).textPrimary
                        }
                        AppText {
                            objectName: "amount-" + table.side + "-" + line.index
                            width: parent.width * 3 / 5
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignRight
                            text: line.amountText
                            style: AppTextStyle.base.size(12).textPrimary
                        }
                    }
                }
            }
        }
    }
}
