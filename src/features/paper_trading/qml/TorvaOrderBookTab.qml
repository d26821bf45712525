import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.PaperTrading

// The terminal's ORDER BOOK tab: the pending orders (settlements not yet
// settled) and the completed orders read 15 at a time, newest first, the
// next page as the list nears its end.
AppRefreshIndicator {
    id: tab
    objectName: "orderBookTab"

    readonly property var pending: pendingWatch.value
    readonly property var book: bookWatch.value
    readonly property color green: AppColors.brandGreen

    refreshAction: () => {
        if (tab.pending)
            tab.pending.refresh()
        return tab.book ? tab.book.refresh() : Promise.resolve()
    }

    PendingSettlementsWatch { id: pendingWatch }
    PaperOrderBookWatch { id: bookWatch }

    component Heading: AppText {
        font.family: "SpaceGrotesk"
        font.pixelSize: 13
        font.bold: true
        font.capitalization: Font.AllUppercase
        color: AppColors.textSecondary
    }
    component Detail: Column {
        property string label
        property string value
        spacing: 2
        AppText { style: AppTextStyle.text10Regular; color: AppColors.textSecondary; text: parent.label }
        AppText { style: AppTextStyle.text13SemiBold; text: parent.value }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}
        onContentYChanged: {
            if (tab.book && tab.book.hasMore && !tab.book.isLoadingMore && !tab.book.loading
                    && contentY >= contentHeight - height - 200)
                tab.book.loadMore()
        }

        Column {
            id: column
            x: 16
            y: 16
            width: flick.width - 32
            spacing: 10

            Heading { text: "PENDING ORDERS" }
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !tab.pending || (tab.pending.loading && tab.pending.rows.count === 0)
                running: visible
            }
            AppText {
                visible: !!tab.pending && !tab.pending.loading && tab.pending.error !== ""
                color: AppColors.loss
                text: tab.pending ? "Error: " + tab.pending.error : ""
            }
            PaperEmptyState {
                objectName: "noPendingOrders"
                width: parent.width
                visible: !!tab.pending && !tab.pending.loading && tab.pending.error === "" && tab.pending.rows.count === 0
                icon: "hourglass"
                title: "No pending orders"
            }
            Repeater {
                model: tab.pending && tab.pending.error === "" ? tab.pending.rows : null
                Rectangle {
                    id: card
                    required property string type
                    required property string symbol
                    required property double units
                    required property double price
                    required property double netAmount
                    required property string countdownText
                    readonly property color tone: type === "buy" ? tab.green : AppColors.loss
                    width: column.width
                    height: 96
                    radius: 12
                    color: AppColors.card
                    border.width: 1
                    border.color: AppColors.withOpacityFactor(tone, 0.3)
                    Row {
                        x: 12
                        y: 12
                        spacing: 8
                        SideBadge { type: card.type }
                        AppText { style: AppTextStyle.text14Bold; textFormat: Text.PlainText; text: card.symbol }
                    }
                    Rectangle {
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        y: 12
                        width: countdown.implicitWidth + 12
                        height: 20
                        radius: 4
                        color: AppColors.withOpacityFactor("#C98F0A", 0.15)
                        AppText { id: countdown; anchors.centerIn: parent; style: AppTextStyle.text10Bold; color: "#C98F0A"; text: card.countdownText }
                    }
                    Row {
                        x: 12
                        y: 48
                        width: parent.width - 24
                        Detail { width: parent.width / 3; label: "Qty"; value: PaperFormat.fixed(card.units, 0) }
                        Detail { width: parent.width / 3; label: "Price"; value: "Rs. " + PaperFormat.fixed(card.price, 1) }
                        Detail { width: parent.width / 3; label: "Total"; value: "Rs. " + PaperFormat.grouped(card.netAmount, 2) }
                    }
                }
            }

            Item { width: 1; height: 8 }
            Heading { text: "COMPLETED ORDERS" }
            BusyIndicator {
                objectName: "completedLoading"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !tab.book || (tab.book.loading && tab.book.rows.count === 0)
                running: visible
            }
            PaperEmptyState {
                objectName: "noCompletedOrders"
                width: parent.width
                visible: !!tab.book && !tab.book.loading && tab.book.rows.count === 0
                icon: "list-checks"
                title: "No completed orders yet"
            }
            Repeater {
                model: tab.book ? tab.book.rows : null
                Rectangle {
                    id: row
                    required property string type
                    required property string symbol
                    required property double units
                    required property double price
                    required property double amount
                    required property var date
                    width: column.width
                    height: 60
                    radius: 10
                    color: AppColors.card
                    border.width: 1
                    border.color: AppColors.border
                    SideBadge { id: badge; x: 12; anchors.verticalCenter: parent.verticalCenter; type: row.type }
                    Column {
                        anchors.left: badge.right
                        anchors.leftMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        AppText { style: AppTextStyle.text14Bold; textFormat: Text.PlainText; text: row.symbol }
                        AppText {
                            style: AppTextStyle.text11Regular
                            color: AppColors.textSecondary
                            text: PaperFormat.fixed(row.units, 0) + " units @ Rs. " + PaperFormat.fixed(row.price, 1)
                        }
                    }
                    Column {
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        AppText { anchors.right: parent.right; style: AppTextStyle.text13Bold; text: "Rs. " + PaperFormat.grouped(row.amount, 2) }
                        AppText { anchors.right: parent.right; style: AppTextStyle.text11Regular; color: AppColors.textSecondary; text: PaperText.slashDay(row.date) }
                    }
                }
            }
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 24
                height: 24
                visible: !!tab.book && tab.book.isLoadingMore
                running: visible
            }
        }
    }
}
