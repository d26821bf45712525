import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit
import Tessaron.PortfolioV3

// One stock of the active portfolio: its figures and its transactions,
// followed live. Closes with {action: "add"} or {action: "edit",
// transaction} so that the next sheet opens from the page.
Pv3SheetScaffold {
    id: sheet
    objectName: "pv3HoldingDetailSheet"

    property var portfolio: null
    property string symbol
    readonly property var detail: portfolio ? (portfolio.totals, portfolio.holdingDetail(symbol)) : ({})
    readonly property var rows: portfolio ? (portfolio.totals, portfolio.symbolTransactions(symbol)) : []
    readonly property bool present: detail.symbol !== undefined
    readonly property bool open: present && !detail.isClosed

    function tone(sign) { return sign > 0 ? AppColors.gain : (sign < 0 ? AppColors.loss : AppColors.textSecondary) }

    title: symbol
    subtitle: present ? detail.subtitle : ""
    body: present ? details : gone
    footer: present ? addButton : null

    property Item addButton: Pv3PrimaryButton {
        objectName: "detailAdd"
        label: "Add transaction"
        icon: "plus"
        action: () => sheet.close({ action: "add" })
    }
    property Item gone: Pv3Message {
        objectName: "detailGone"
        icon: "inbox"
        title: "No longer in this portfolio"
        text: "All transactions for " + sheet.symbol + " have been removed."
    }
    property Item details: Column {
        spacing: DesignMetrics.w(12)
        Pv3Card {
            width: parent ? parent.width : 0
            Column {
                width: parent ? parent.width : 0
                spacing: DesignMetrics.w(10)
                Row {
                    visible: sheet.open
                    width: parent ? parent.width : 0
                    Pv3Stat { width: parent.width / 2; large: true; label: "Current value"; value: sheet.detail.valueText || "" }
                    Pv3Stat {
                        width: parent.width / 2; large: true; alignEnd: true; label: "Profit"
                        value: sheet.detail.pnlText || ""; color: sheet.tone(sheet.detail.pnlSign || 0)
                        hint: sheet.detail.pnlPercentText || ""
                    }
                }
                Rectangle { visible: sheet.open; width: parent.width; height: 1; color: AppColors.divider }
                Pv3DetailLine {
                    width: parent.width; label: "Average cost"; value: sheet.detail.waccText || ""; hint: "includes brokerage"
                }
                Pv3DetailLine {
                    visible: !!sheet.detail.hasPrice; width: parent.width; label: "Market price"
                    value: sheet.detail.ltpText || ""; tone: sheet.tone(sheet.detail.daySign || 0)
                    hint: sheet.detail.marketPriceHint || ""
                }
                Pv3DetailLine { width: parent.width; label: "Invested"; value: sheet.detail.investedText || "" }
                Pv3DetailLine {
                    visible: sheet.open; width: parent.width; label: "Realisable today"
                    value: sheet.detail.realisableText || ""; hint: sheet.detail.exitText || ""
                }
                Pv3DetailLine {
                    visible: !!sheet.detail.hasSold; width: parent.width; label: "Booked profit"
                    value: sheet.detail.detailBookedText || ""; tone: sheet.tone(sheet.detail.detailBookedSign || 0)
                    hint: sheet.detail.soldUnitsText || ""
                }
                Pv3DetailLine {
                    visible: !!sheet.detail.hasDividends; width: parent.width; label: "Dividends"
                    value: sheet.detail.dividendsText || ""; tone: AppColors.gain
                }
                Pv3DetailLine {
                    visible: sheet.open; width: parent.width; label: "Tax on exit"
                    value: sheet.detail.taxText || ""; hint: sheet.detail.taxHint || ""
                }
            }
        }
        Rectangle {
            objectName: "unpricedNotice"
            visible: !!sheet.detail.hasMissingPrice
            width: parent ? parent.width : 0
            height: visible ? notice.implicitHeight + DesignMetrics.w(20) : 0
            radius: DesignMetrics.w(12)
            color: Qt.rgba(0.79, 0.56, 0.04, 0.10)
            border.width: 1
            border.color: "#C98F0A"
            Row {
                x: DesignMetrics.w(12)
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignMetrics.w(8)
                AppIcon { name: "pencil"; size: DesignMetrics.w(16); color: "#C98F0A" }
                AppText {
                    id: notice
                    width: sheet.width - DesignMetrics.w(100)
                    wrapMode: Text.WordWrap
                    style: AppTextStyle.text11Regular.poppins
                    color: "#C98F0A"
                    text: "One or more buys have no price, so profit here is approximate. Tap a transaction below to add it."
                }
            }
        }
        Pv3SectionHeader {
            title: "History"
            subtitle: sheet.rows.length + (sheet.rows.length === 1 ? " transaction" : " transactions")
        }
        Repeater {
            model: sheet.rows
            Pv3TransactionRow {
                required property var modelData
                width: parent ? parent.width : 0
                transaction: modelData
                opened: () => sheet.close({ action: "edit", transaction: modelData })
            }
        }
    }
}
