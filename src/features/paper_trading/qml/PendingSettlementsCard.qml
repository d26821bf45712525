import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PaperTrading

// The orders of the home page that have not settled yet: the first three
// with their countdowns. Empty and not loading, it takes no room; a failed
// read shows, with Retry, never as no orders.
Rectangle {
    id: card
    objectName: "pendingSettlementsCard"

    property var settlements: null // a list model of PendingSettlementRow
    property bool isLoading: false
    property bool canViewAll: false
    property string failure: "" // the failed read's sentence
    signal viewAll()
    signal retry()

    readonly property int count: settlements ? settlements.count : 0
    readonly property color amber: "#C98F0A"

    visible: count > 0 || isLoading || failure !== ""
    implicitHeight: visible ? column.implicitHeight + 28 : 0
    radius: 14
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border

    Column {
        id: column
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 10
        Item {
            width: parent.width
            height: 40
            Rectangle {
                id: tile
                width: 40
                height: 40
                radius: 10
                color: AppColors.withOpacityFactor(card.amber, 0.15)
                AppIcon { anchors.centerIn: parent; name: "hourglass"; size: 20; color: card.amber }
            }
            Column {
                anchors.left: tile.right
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                AppText { style: AppTextStyle.text14Bold; text: "Pending Settlements" }
                AppText {
                    objectName: "pendingCount"
                    visible: card.count > 0 || card.failure === ""
                    style: AppTextStyle.text11Regular
                    color: AppColors.textSecondary
                    text: card.count + " " + (card.count === 1 ? "order" : "orders") + " awaiting settlement"
                }
            }
            AppText {
                objectName: "pendingSeeAll"
                visible: card.canViewAll
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                style: AppTextStyle.text12SemiBold
                color: AppColors.brandGreen
                text: "See All"
                activeFocusOnTab: activeFocus || visible
                Accessible.role: Accessible.Button
                Accessible.name: "See all pending settlements"
                Accessible.onPressAction: card.viewAll()
                Keys.onSpacePressed: card.viewAll()
                Keys.onReturnPressed: card.viewAll()
                TapHandler { onTapped: card.viewAll() }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
        }
        PaperLoadFailure {
            objectName: "pendingFailure"
            visible: !card.isLoading && card.failure !== ""
            width: parent.width
            title: "Could not load the pending settlements"
            message: card.failure
            onRetry: card.retry()
        }
        BusyIndicator {
            visible: card.isLoading
            anchors.horizontalCenter: parent.horizontalCenter
            width: 24
            height: 24
            running: visible
            palette.dark: AppColors.brandGreen
        }
        Rectangle { visible: !card.isLoading; width: parent.width; height: 1; color: AppColors.divider }
        // Over the rows themselves, the first three shown: a new read that
        // changes, moves or replaces a row redraws it.
        Repeater {
            model: card.isLoading ? null : card.settlements
            Item {
                id: row
                required property int index
                required property var model
                objectName: index < 3 ? "pendingRow" + index : ""
                visible: index < 3
                readonly property var item: model
                readonly property bool isBuy: item.type === "buy"
                readonly property color tone: isBuy ? AppColors.brandGreen : AppColors.loss
                readonly property string countdownText: PaperDays.countdownText(item.settlementDate)
                readonly property bool today: countdownText === "Today"
                width: column.width
                height: 46
                Rectangle {
                    id: sideTile
                    width: 36
                    height: 36
                    radius: 8
                    anchors.verticalCenter: parent.verticalCenter
                    color: AppColors.withOpacityFactor(row.tone, 0.12)
                    AppIcon { anchors.centerIn: parent; name: row.isBuy ? "arrow-down-right" : "arrow-up-right"; size: 18; color: row.tone }
                }
                Column {
                    anchors.left: sideTile.right
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Row {
                        spacing: 6
                        AppText { objectName: "rowSymbol"; style: AppTextStyle.text13Bold; textFormat: Text.PlainText; text: row.item.symbol }
                        SideBadge { objectName: "rowSide"; type: row.item.type }
                    }
                    AppText {
                        objectName: "rowUnits"
                        style: AppTextStyle.text11Regular
                        color: AppColors.textSecondary
                        text: PaperFormat.fixed(row.item.units, 0) + " units @ " + PaperFormat.amount(row.item.price)
                    }
                }
                Column {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 3
                    Rectangle {
                        anchors.right: parent.right
                        width: countdown.implicitWidth + 12
                        height: 20
                        radius: 10
                        color: AppColors.withOpacityFactor(row.today ? AppColors.gain : AppColors.info, 0.15)
                        AppText { id: countdown; objectName: "rowCountdown"; anchors.centerIn: parent; style: AppTextStyle.text10Bold; color: row.today ? AppColors.gain : AppColors.info; text: row.countdownText }
                    }
                    AppText { objectName: "rowNet"; anchors.right: parent.right; style: AppTextStyle.text12SemiBold; text: PaperFormat.amount(row.item.netAmount) }
                }
            }
        }
        AppText {
            objectName: "pendingMore"
            visible: !card.isLoading && card.count > 3
            anchors.horizontalCenter: parent.horizontalCenter
            style: AppTextStyle.text12Medium
            color: AppColors.textSecondary
            text: "+" + (card.count - 3) + " more"
        }
    }
}
