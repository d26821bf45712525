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

    // One list through both parts, its cards made as they come into view:
    // the pending cards, then the completed orders as their pages arrive.
    JoinedListModel {
        id: orders
        first: tab.pending ? tab.pending.rows : null
        firstShown: !!tab.pending && tab.pending.error === ""
        second: tab.book ? tab.book.rows : null
    }

    ListView {
        id: list
        objectName: "orderBookList"
        highlightMoveDuration: 0
        highlightResizeDuration: 0
        readonly property int pendingShown: orders.firstShown && tab.pending ? tab.pending.rows.count : 0
        readonly property int completedCount: tab.book ? tab.book.rows.count : 0
        anchors.fill: parent
        topMargin: 16
        bottomMargin: 16
        spacing: 10
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}
        // A row scrolled away is given the next one rather than made anew.
        reuseItems: true
        model: orders.first && orders.second ? orders : null
        // Asked after the scroll, not within it: a page that arrives at once
        // would change the rows while the list lays them out.
        function loadMoreNearEnd() {
            if (tab.book && tab.book.hasMore && !tab.book.isLoadingMore && !tab.book.loading && contentHeight > 0
                    && contentY + height >= contentHeight + originY - 200)
                tab.book.loadMore()
        }
        onContentYChanged: Qt.callLater(loadMoreNearEnd)
        // The list lays rows out from the first one in view: rows that arrive
        // or move above it (pending cards read after the completed orders)
        // and a header that shrinks would leave the top out of sight. A list
        // at its top when they change stays there.
        function stayAtTop() {
            if (!moving && contentY - originY + topMargin < 1)
                Qt.callLater(toTop)
        }
        function toTop() {
            forceLayout()
            contentY = originY - topMargin
        }
        Connections {
            target: orders
            function onRowsInserted() { list.stayAtTop() }
            function onRowsRemoved() { list.stayAtTop() }
            function onRowsMoved() { list.stayAtTop() }
        }

        header: Column {
            x: 16
            width: list.width - 32
            spacing: 10
            bottomPadding: 10
            onHeightChanged: list.stayAtTop()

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
        }
        // The completed orders' heading above the first of them; before any
        // has arrived it is in the footer.
        section.property: "part"
        section.delegate: Item {
            required property string section
            width: list.width
            height: section === "1" ? 18 + completedHeading.height + 10 : 0
            Heading {
                id: completedHeading
                x: 16
                y: 18
                visible: parent.section === "1"
                text: "COMPLETED ORDERS"
            }
        }
        footer: Column {
            x: 16
            width: list.width - 32
            spacing: 10
            // Spaced from the row above as the list spaces its rows.
            topPadding: (list.completedCount > 0 ? !!tab.book && (tab.book.isLoadingMore || tab.book.error !== "" || tab.book.moreError !== "")
                                                 : list.pendingShown > 0) ? 10 : 0

            Item { visible: list.completedCount === 0; width: 1; height: 8 }
            Heading { visible: list.completedCount === 0; text: "COMPLETED ORDERS" }
            BusyIndicator {
                objectName: "completedLoading"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !tab.book || tab.book.phase === "loading"
                running: visible
            }
            PaperEmptyState {
                objectName: "noCompletedOrders"
                width: parent.width
                visible: !!tab.book && tab.book.phase === "empty"
                icon: "list-checks"
                title: "No completed orders yet"
            }
            // A failed read, never "No completed orders yet" nor the end of
            // the list: under the orders it kept, or in their place.
            PaperLoadFailure {
                objectName: "completedFailure"
                visible: !!tab.book && (tab.book.error !== "" || tab.book.moreError !== "")
                width: parent.width
                title: tab.book && tab.book.error === "" ? "Could not load more orders" : "Could not load the completed orders"
                message: tab.book ? (tab.book.error !== "" ? tab.book.error : tab.book.moreError) : ""
                onRetry: tab.book.error !== "" ? tab.book.refresh() : tab.book.retryMore()
            }
            BusyIndicator {
                objectName: "loadingMore"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 24
                height: 24
                visible: !!tab.book && tab.book.isLoadingMore
                running: visible
            }
        }

        delegate: Item {
            id: slot
            required property int part
            required property var model
            width: list.width
            height: shown.height
            // A reused row may pass from one part to the other: the other
            // part's roles read undefined until its card is swapped in.
            Loader {
                id: shown
                x: 16
                width: parent.width - 32
                sourceComponent: slot.part === 0 ? pendingCard : completedRow
            }

            Component {
                id: pendingCard
                Rectangle {
                    id: card
                    objectName: "pendingOrder_" + slot.model.symbol
                    readonly property color tone: slot.model.type === "buy" ? tab.green : AppColors.loss
                    height: 96
                    radius: 12
                    color: AppColors.card
                    border.width: 1
                    border.color: AppColors.withOpacityFactor(tone, 0.3)
                    Row {
                        x: 12
                        y: 12
                        spacing: 8
                        SideBadge { type: slot.model.type }
                        AppText { style: AppTextStyle.text14Bold; textFormat: Text.PlainText; text: slot.model.symbol }
                    }
                    Rectangle {
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        y: 12
                        width: countdown.implicitWidth + 12
                        height: 20
                        radius: 4
                        color: AppColors.withOpacityFactor("#C98F0A", 0.15)
                        AppText { id: countdown; anchors.centerIn: parent; style: AppTextStyle.text10Bold; color: "#C98F0A"; text: slot.model.countdownText ?? "" }
                    }
                    Row {
                        x: 12
                        y: 48
                        width: parent.width - 24
                        Detail { width: parent.width / 3; label: "Qty"; value: PaperFormat.fixed(slot.model.units, 0) }
                        Detail { width: parent.width / 3; label: "Price"; value: PaperFormat.amount(slot.model.price) }
                        Detail { width: parent.width / 3; label: "Total"; value: PaperFormat.amount(slot.model.netAmount) }
                    }
                }
            }
            Component {
                id: completedRow
                Rectangle {
                    id: row
                    objectName: "completedOrder_" + slot.model.id
                    height: 60
                    radius: 10
                    color: AppColors.card
                    border.width: 1
                    border.color: AppColors.border
                    SideBadge { id: badge; x: 12; anchors.verticalCenter: parent.verticalCenter; type: slot.model.type }
                    Column {
                        anchors.left: badge.right
                        anchors.leftMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        AppText { style: AppTextStyle.text14Bold; textFormat: Text.PlainText; text: slot.model.symbol }
                        AppText {
                            style: AppTextStyle.text11Regular
                            color: AppColors.textSecondary
                            text: PaperFormat.fixed(slot.model.units, 0) + " units @ " + PaperFormat.amount(slot.model.price)
                        }
                    }
                    Column {
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        AppText { anchors.right: parent.right; style: AppTextStyle.text13Bold; text: PaperFormat.amount(slot.model.amount) }
                        AppText { anchors.right: parent.right; style: AppTextStyle.text11Regular; color: AppColors.textSecondary; text: PaperText.slashDay(slot.model.date) }
                    }
                }
            }
        }
    }
}
