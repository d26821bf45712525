import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.BrokerHoldings

// "/broker-holdings": per symbol the five brokers whose holding rose most and
// the five whose holding fell most over the chosen period. One load brings
// all four periods: a period tab only redraws. The notifier outlives the
// page, so the sector field shows the sector its kept holdings belong to.
Page {
    id: root
    objectName: "brokerHoldingsPage"
    background: Rectangle { color: AppColors.background }

    readonly property var notifier: watch.value
    readonly property string chosenSector: notifier ? notifier.selectedSector : ""
    readonly property var sectorOptions: notifier ? notifier.sectorOptions : []
    readonly property string allSectorsLabel: "All Sectors"
    property int period: 0

    BrokerHoldingsWatch { id: watch }

    function sectorLabel(key) {
        const option = sectorOptions.find(o => o.key === key)
        return option ? option.label : allSectorsLabel
    }
    // Every pick reloads, the sector already shown too.
    function pickSector(key) {
        if (notifier)
            notifier.updateSector(key)
    }
    function pickLabel(label) {
        const option = sectorOptions.find(o => o.label === label)
        pickSector(option ? option.key : "")
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Broker Holdings"
    }

    Rectangle {
        id: sectorBox
        anchors.top: bar.bottom
        anchors.topMargin: DesignMetrics.w(8)
        x: DesignMetrics.w(16)
        width: parent.width - 2 * x
        height: sectorField.height + DesignMetrics.w(8)
        radius: DesignMetrics.w(12)
        color: AppColors.surface
        CustomFormDropdown {
            id: sectorField
            objectName: "holdingSector"
            accessibleName: "Sector"
            anchors.centerIn: parent
            width: parent.width - DesignMetrics.w(8)
            value: root.sectorLabel(root.chosenSector)
            options: [root.allSectorsLabel].concat(root.sectorOptions.map(o => o.label))
            onPicked: label => root.pickLabel(label)
        }
    }

    Row {
        id: tabs
        objectName: "holdingPeriods"
        anchors.top: sectorBox.bottom
        anchors.topMargin: DesignMetrics.w(10)
        x: DesignMetrics.w(16)
        width: parent.width - 2 * x
        // One stop of the Tab chain: Left and Right choose the period.
        activeFocusOnTab: activeFocus || periods.count > 1
        Accessible.role: Accessible.PageTabList
        Accessible.name: "Period"
        Keys.onPressed: event => periodKeys.press(event)
        ListKeys {
            id: periodKeys
            count: periods.count
            current: root.period
            across: true
            follows: true
            chooseAction: index => root.period = index
        }
        Repeater {
            id: periods
            model: root.notifier ? root.notifier.periodLabels : []
            delegate: Rectangle {
                id: tab
                required property int index
                required property string modelData
                readonly property bool chosen: root.period === index
                objectName: "holdingPeriod" + modelData
                width: tabs.width / 4
                height: DesignMetrics.w(40)
                color: chosen ? Qt.rgba(0, 158 / 255, 114 / 255, 0.15) : "transparent"
                AppText {
                    anchors.centerIn: parent
                    text: tab.modelData
                    style: tab.chosen ? AppTextStyle.base.size(14).weight(600).color("#009E72")
                                      : AppTextStyle.base.size(14).weight(400).textSecondary
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 2
                    color: "#009E72"
                    visible: tab.chosen
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.period = tab.index
                }
                Rectangle {
                    objectName: "periodRing"
                    anchors.fill: parent
                    visible: tab.chosen && tabs.activeFocus
                    color: "transparent"
                    border.width: 1
                    border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.6)
                }
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData
                Accessible.selected: chosen
                Accessible.onPressAction: root.period = index
            }
        }
    }

    Item {
        id: body
        anchors.top: tabs.bottom
        anchors.topMargin: DesignMetrics.w(8)
        anchors.bottom: parent.bottom
        width: parent.width

        readonly property bool waiting: root.notifier === null || root.notifier.loading
        readonly property bool failed: !waiting && root.notifier.error !== ""

        ProgressRing {
            objectName: "holdingLoading"
            anchors.centerIn: parent
            visible: body.waiting
            width: 28
            height: 28
            color: "#009E72"
        }

        Flickable {
            objectName: "holdingError"
            anchors.fill: parent
            visible: body.failed
            contentHeight: Math.max(height, errorColumn.height)
            clip: true
            Column {
                id: errorColumn
                anchors.centerIn: parent
                width: Math.min(parent.width - DesignMetrics.w(48), 420)
                spacing: DesignMetrics.w(10)
                AppIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "alert-circle"
                    size: DesignMetrics.sp(56)
                    color: "#FF6F61"
                }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: "Failed to load data"
                    style: AppTextStyle.base.size(16).weight(600).textPrimary
                }
                AppText {
                    objectName: "holdingErrorText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: root.notifier ? root.notifier.error : ""
                    style: AppTextStyle.base.size(14).textSecondary
                }
                AppButton {
                    objectName: "holdingRetry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: "Retry"
                    onClicked: root.notifier.refresh()
                }
            }
        }

        Column {
            objectName: "holdingEmpty"
            anchors.centerIn: parent
            visible: !body.waiting && !body.failed && root.notifier.isEmpty
            spacing: DesignMetrics.w(8)
            AppIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "inbox"
                size: DesignMetrics.sp(56)
                color: AppColors.textTertiary
            }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "No broker holdings data"
                style: AppTextStyle.base.size(16).weight(600).textPrimary
            }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Try selecting a different sector"
                style: AppTextStyle.base.size(14).textSecondary
            }
        }

        AppRefreshIndicator {
            anchors.fill: parent
            visible: !body.waiting && !body.failed && !root.notifier.isEmpty
            color: "#009E72"
            refreshAction: () => root.notifier.refresh()
            ListView {
                id: list
                objectName: "holdingList"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                anchors.fill: parent
                clip: true
                spacing: DesignMetrics.w(10)
                topMargin: DesignMetrics.w(4)
                bottomMargin: DesignMetrics.w(16)
                model: root.notifier ? root.notifier.holdings : null
                delegate: HoldingCard {
                    required property string symbol
                    required property var rising
                    required property var falling
                    x: DesignMetrics.w(16)
                    width: list.width - 2 * x
                    symbolText: symbol
                    risingRows: rising[root.period] || []
                    fallingRows: falling[root.period] || []
                }
            }
        }
    }
}
