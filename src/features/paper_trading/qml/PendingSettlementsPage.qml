import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.PaperTrading

// "/pending-settlements": the orders waiting for their T+2 settlement,
// grouped by Nepal settlement day, earliest first, each with its amounts and
// fees. Each read first settles what has matured.
Item {
    id: page
    objectName: "pendingSettlementsPage"

    property var router: null
    readonly property var activeRouter: router ? router : appRouter.value
    readonly property var pending: pendingWatch.value
    readonly property color green: AppColors.brandGreen
    readonly property color amber: "#C98F0A"
    // "loading", "error", "empty", "list".
    // By the read's phase: a failed refresh keeps the list, the error above it.
    readonly property string bodyState: {
        const phase = pending ? pending.phase : "loading"
        return phase === "failed" ? "error" : (phase === "filled" ? "list" : phase)
    }

    PendingSettlementsWatch { id: pendingWatch }
    AppRouterWatch { id: appRouter }

    function dayOf(key) {
        const days = pending ? pending.days : null
        for (let i = 0; days && i < days.count; ++i) {
            const day = days.get(i)
            if (day.dayKey === key)
                return day
        }
        return null
    }

    Rectangle { anchors.fill: parent; color: AppColors.background }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Pending Settlements"
        subtitle: "T+2 settlement tracking"
        toolbarHeight: 56
        router: page.activeRouter
    }

    AppRefreshIndicator {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        // Completes at once: the list stays until the new read arrives.
        refreshAction: () => {
            if (page.pending)
                page.pending.refresh()
            return Promise.resolve()
        }

        ListView {
            id: list
            objectName: "settlementList"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            anchors.fill: parent
            topMargin: 16
            bottomMargin: 16
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            ScrollBar.vertical: ScrollBar {}
            // A card scrolled away is given the next row rather than made anew.
            reuseItems: true
            model: page.bodyState === "list" ? page.pending.rows : null
            header: PaperLoadFailure {
                objectName: "refreshFailure"
                x: 16
                width: list.width - 32
                visible: !!page.pending && page.pending.error !== ""
                height: visible ? implicitHeight + 12 : 0
                title: "Could not refresh the pending settlements"
                message: page.pending ? page.pending.error : ""
                onRetry: page.pending.refresh()
            }
            section.property: "dayKey"
            section.delegate: Item {
                id: header
                required property string section
                // Read again with every state of the list: a new order on a
                // day already shown changes that day's row in place.
                readonly property var day: page.pending && page.pending.loading !== undefined ? page.dayOf(section) : null
                readonly property string countdown: day ? PaperDays.countdownText(day.settlementDate) : ""
                readonly property bool today: countdown === "Today"
                readonly property color tone: today ? AppColors.gain : AppColors.info
                objectName: "dayHeader_" + section
                width: list.width
                height: 64
                Column {
                    x: 16
                    y: 14
                    spacing: 2
                    AppText { objectName: "dayDate"; style: AppTextStyle.text14SemiBold; text: header.day ? PaperText.longDay(header.day.settlementDate) : "" }
                    AppText {
                        objectName: "dayCount"
                        style: AppTextStyle.text11Regular
                        color: AppColors.textSecondary
                        text: header.day ? header.day.count + " " + (header.day.count === 1 ? "settlement" : "settlements") : ""
                    }
                }
                Rectangle {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    y: 18
                    width: pill.implicitWidth + 20
                    height: 26
                    radius: 13
                    color: AppColors.withOpacityFactor(header.tone, header.today ? 0.15 : 0.12)
                    Row {
                        id: pill
                        anchors.centerIn: parent
                        spacing: 4
                        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: header.today ? "check-circle" : "calendar-clock"; size: 13; color: header.tone }
                        AppText { objectName: "dayCountdown"; anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text11Bold; color: header.tone; text: header.countdown }
                    }
                }
            }
            delegate: Item {
                id: slot
                required property string symbol
                required property string stockName
                required property string type
                required property double units
                required property double price
                required property double amount
                required property double brokerage
                required property double sebonFee
                required property double dpCharge
                required property double capitalGainsTax
                required property double totalFees
                required property double netAmount
                required property var tradeDate
                readonly property bool isBuy: type === "buy"
                readonly property color tone: isBuy ? page.green : AppColors.loss
                width: list.width
                height: card.height + 12

                component Line: Item {
                    property string label
                    property string value
                    property color valueColor: AppColors.textPrimary
                    width: parent ? parent.width : 0
                    height: 20
                    AppText { anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text12Regular; color: AppColors.textSecondary; text: parent.label }
                    AppText { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text12SemiBold; color: parent.valueColor; text: parent.value }
                }

                Rectangle {
                    id: card
                    objectName: "settlementCard_" + slot.symbol
                    x: 16
                    width: parent.width - 32
                    height: cardColumn.implicitHeight + 28
                    radius: 14
                    color: AppColors.card
                    border.width: 1
                    border.color: AppColors.border
                    Column {
                        id: cardColumn
                        x: 14
                        y: 14
                        width: parent.width - 28
                        spacing: 10
                        Item {
                            width: parent.width
                            height: 42
                            Rectangle {
                                id: tile
                                width: 40
                                height: 40
                                radius: 10
                                color: AppColors.withOpacityFactor(slot.tone, 0.12)
                                AppIcon { anchors.centerIn: parent; name: slot.isBuy ? "arrow-down-right" : "arrow-up-right"; size: 20; color: slot.tone }
                            }
                            Column {
                                anchors.left: tile.right
                                anchors.leftMargin: 10
                                anchors.right: amountColumn.left
                                anchors.rightMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                Row {
                                    spacing: 6
                                    AppText { style: AppTextStyle.text15Bold; textFormat: Text.PlainText; text: slot.symbol }
                                    SideBadge { anchors.verticalCenter: parent.verticalCenter; type: slot.type }
                                }
                                AppText { width: parent.width; elide: Text.ElideRight; maximumLineCount: 1; style: AppTextStyle.text11Regular; color: AppColors.textSecondary; textFormat: Text.PlainText; text: slot.stockName }
                            }
                            Column {
                                id: amountColumn
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                AppText { objectName: "netAmount"; anchors.right: parent.right; style: AppTextStyle.text14Bold; text: PaperFormat.amount(slot.netAmount) }
                                AppText { anchors.right: parent.right; style: AppTextStyle.text11Regular; color: AppColors.textSecondary; text: slot.isBuy ? "To Pay" : "To Receive" }
                            }
                        }
                        Rectangle {
                            width: parent.width
                            height: details.implicitHeight + 16
                            radius: 10
                            color: AppColors.surface
                            Column {
                                id: details
                                x: 10
                                y: 8
                                width: parent.width - 20
                                Line { label: "Quantity"; value: PaperFormat.fixed(slot.units, 0) + " units" }
                                Line { label: "Price"; value: PaperFormat.amount(slot.price) }
                                Line { label: "Transaction Amount"; value: PaperFormat.amount(slot.amount) }
                            }
                        }
                        Rectangle {
                            width: parent.width
                            height: fees.implicitHeight + 16
                            radius: 10
                            color: AppColors.withOpacityFactor(page.amber, 0.05)
                            border.width: 1
                            border.color: AppColors.withOpacityFactor(page.amber, 0.2)
                            Column {
                                id: fees
                                x: 10
                                y: 8
                                width: parent.width - 20
                                spacing: 2
                                AppText { style: AppTextStyle.text12Bold; color: page.amber; text: "Fee Breakdown" }
                                Line { label: "Brokerage"; value: PaperFormat.amount(slot.brokerage) }
                                Line { label: "SEBON Fee"; value: PaperFormat.amount(slot.sebonFee) }
                                Line { label: "DP Charge"; value: PaperFormat.amount(slot.dpCharge) }
                                Line {
                                    objectName: "cgtLine"
                                    visible: slot.capitalGainsTax > 0
                                    height: visible ? 20 : 0
                                    label: "CGT (7.5%)"
                                    valueColor: page.amber
                                    value: PaperFormat.amount(slot.capitalGainsTax)
                                }
                                Rectangle { width: parent.width; height: 1; color: AppColors.withOpacityFactor(page.amber, 0.2) }
                                Line { label: "Total Fees"; valueColor: AppColors.loss; value: PaperFormat.amount(slot.totalFees) }
                            }
                        }
                        Row {
                            spacing: 6
                            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "calendar"; size: 12; color: AppColors.textTertiary }
                            AppText { style: AppTextStyle.text11Regular; color: AppColors.textTertiary; text: "Traded on " + PaperText.shortDay(slot.tradeDate) }
                        }
                    }
                }
            }
        }
    }

    BusyIndicator { anchors.centerIn: parent; visible: page.bodyState === "loading"; running: visible }
    Column {
        objectName: "errorState"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 400)
        visible: page.bodyState === "error"
        spacing: 10
        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: 48; color: AppColors.loss }
        AppText { anchors.horizontalCenter: parent.horizontalCenter; style: AppTextStyle.text16SemiBold; text: "Something went wrong" }
        AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; color: AppColors.textSecondary; text: page.pending ? page.pending.error : "" }
    }
    Column {
        objectName: "emptyState"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 400)
        visible: page.bodyState === "empty"
        spacing: 12
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 88
            height: 88
            radius: 44
            color: AppColors.withOpacityFactor(page.green, 0.1)
            AppIcon { anchors.centerIn: parent; name: "check-circle"; size: 44; color: page.green }
        }
        AppText { anchors.horizontalCenter: parent.horizontalCenter; style: AppTextStyle.text18Bold; text: "No Pending Settlements" }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: AppColors.textSecondary
            text: "All your trades have been settled.\nNew trades will appear here with T+2 status."
        }
    }
}
