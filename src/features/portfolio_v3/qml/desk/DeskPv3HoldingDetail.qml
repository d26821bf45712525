import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Kit
import Tessaron.PortfolioV3

// The inspector of one holding: its price, the commands, the position's
// figures, its transactions and the removal. Follows the symbol on every
// change of the book; a symbol no longer held shows "Not in this portfolio".
Item {
    id: detail
    objectName: "deskPv3HoldingDetail"

    property string symbol
    property var actions: null
    property var book: null
    property var portfolio: null // Pv3Portfolio, for the transactions
    property var closeAction: null
    property bool removing: false

    readonly property bool found: facts.found
    readonly property int figureCount: facts.figureCount
    // Read again when the transactions change, not on every price tick.
    readonly property var transactions: {
        const revision = book ? book.transactionsRevision : 0
        return portfolio && found && revision >= 0 ? portfolio.symbolTransactions(symbol) : []
    }

    DeskPv3Tone { id: tones }
    readonly property alias holdingFacts: facts
    DeskPv3HoldingFacts {
        id: facts
        book: detail.book
        symbol: detail.symbol
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            x: 16
            y: 16
            width: detail.width - 32
            spacing: 12

            // Head row.
            Row {
                width: parent.width
                spacing: 10
                DeskSymbolBadge { symbol: detail.symbol; size: 36 }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 36 - 10 - 32 * (detail.closeAction ? 2 : 1) - 10
                    AppText { text: detail.symbol; textFormat: Text.PlainText; style: DeskText.h2 }
                    AppText {
                        visible: text !== ""
                        width: parent.width
                        text: facts.found && facts.name !== detail.symbol ? facts.name : ""
                        textFormat: Text.PlainText
                        style: DeskText.caption
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                DeskIconButton {
                    objectName: "deskPv3OpenStock"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "external-link"
                    tooltip: "Open stock"
                    // In its dialog the dialog closes as the stock's page opens.
                    pressAction: () => PopupPages.open(detail, () => detail.actions.openStock(detail.symbol))
                }
                DeskIconButton {
                    objectName: "deskPv3CloseDetail"
                    visible: !!detail.closeAction
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "x"
                    tooltip: "Close"
                    pressAction: detail.closeAction
                }
            }

            DeskEmpty {
                objectName: "deskPv3NotHeld"
                visible: !facts.found
                width: parent.width
                height: visible ? 200 : 0
                icon: "search-x"
                title: "Not in this portfolio"
            }

            // Price line.
            Column {
                visible: facts.found
                spacing: 2
                AppText {
                    visible: facts.hasPrice
                    text: facts.priceText
                    style: DeskText.numberLarge
                    font.pixelSize: 24
                }
                AppText {
                    visible: facts.hasPrice && facts.lastClose
                    text: "Last close"
                    style: DeskText.caption
                }
                Row {
                    visible: facts.hasPrice && !facts.lastClose
                    spacing: 6
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: facts.changeText
                        style: DeskText.number.color(tones.of(facts.changeTone))
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: pill.implicitWidth + 10
                        height: 18
                        radius: 9
                        readonly property color c: tones.of(facts.changeTone)
                        color: Qt.rgba(c.r, c.g, c.b, 0.14)
                        AppText { id: pill; anchors.centerIn: parent; text: facts.changePercentText; style: DeskText.numberSmall.color(parent.c) }
                    }
                }
                AppText {
                    visible: !facts.hasPrice
                    text: "No price yet"
                    style: DeskText.bodyMuted
                }
            }

            Row {
                visible: facts.found
                width: parent.width
                spacing: 6
                DeskButton {
                    objectName: "deskPv3AddForSymbol"
                    width: parent.width - (alertButton.visible ? alertButton.width + 6 : 0)
                    label: "Add transaction"
                    icon: "plus"
                    primary: true
                    compact: true
                    pressAction: () => detail.actions.addTransaction(detail.symbol)
                }
                DeskIconButton {
                    id: alertButton
                    objectName: "deskPv3SetAlert"
                    visible: facts.open
                    icon: "bell-plus"
                    tooltip: "Set alert"
                    pressAction: () => detail.actions.setAlert(detail.symbol)
                }
            }

            DeskNotice {
                visible: facts.found && facts.missingPrice
                width: parent.width
                tint: DeskPalette.amber
                text: "A buy has no price"
            }

            AppText {
                visible: facts.found
                text: facts.open ? "Position" : "Closed position"
                style: DeskText.overline.color(DeskPalette.textSecondary)
                font.weight: Font.DemiBold
            }
            DeskGroup {
                objectName: "deskPv3Figures"
                visible: facts.found
                width: parent.width
                // By counts: a tick updates the lines in place, their
                // label and value written from C++.
                Repeater {
                    model: facts.figureCount
                    DeskKeyValue {
                        id: figureLine
                        required property int index
                        objectName: "deskPv3Figure_" + label
                        valueColor: tones.of(figure.tone)
                        hint: figure.hint
                        Accessible.name: figure.accessibleName
                        DeskPv3FigureLine {
                            id: figure
                            facts: detail.holdingFacts
                            index: figureLine.index
                            line: figureLine
                        }
                    }
                }
            }

            Row {
                visible: facts.found
                AppText {
                    text: "Transactions"
                    style: DeskText.overline.color(DeskPalette.textSecondary)
                    font.weight: Font.DemiBold
                }
                DeskCount { count: detail.transactions.length }
            }
            Column {
                visible: facts.found
                width: parent.width
                Repeater {
                    model: detail.transactions
                    DeskHover {
                        id: trow
                        required property var modelData
                        required property int index
                        objectName: "deskPv3Transaction"
                        width: parent ? parent.width : 0
                        height: 40
                        radius: 6
                        tapAction: () => detail.actions.editTransaction(trow.modelData)
                        Accessible.role: Accessible.ListItem
                        Accessible.name: modelData.badge + " " + modelData.unitsText
                        Item {
                            Rectangle {
                                visible: trow.index > 0
                                width: parent.width
                                height: 1
                                color: DeskPalette.hairline
                            }
                            AppText {
                                x: 6
                                anchors.verticalCenter: parent.verticalCenter
                                width: 52
                                text: trow.modelData.badge
                                style: DeskText.overline.color(trow.modelData.badge === "SELL" ? DeskPalette.loss : trow.modelData.badge === "DIV" ? DeskPalette.blue : DeskPalette.gain)
                            }
                            Column {
                                x: 62
                                anchors.verticalCenter: parent.verticalCenter
                                AppText { text: trow.modelData.unitsText; style: DeskText.label }
                                AppText { text: trow.modelData.dateText; style: DeskText.caption }
                            }
                            AppText {
                                anchors.right: parent.right
                                anchors.rightMargin: 6
                                anchors.verticalCenter: parent.verticalCenter
                                text: trow.modelData.missingPrice ? "Add price" : trow.modelData.priceText
                                style: trow.modelData.missingPrice ? DeskText.label.color(DeskPalette.amber) : DeskText.number
                            }
                        }
                    }
                }
            }

            DeskHover {
                objectName: "deskPv3RemoveHolding"
                visible: facts.found
                width: removeRow.implicitWidth + 8
                height: 28
                radius: 6
                tapAction: detail.removing ? null : () => {
                    detail.removing = true
                    detail.actions.removeHolding(detail.symbol).then(removed => {
                        detail.removing = false
                        if (removed === true && detail.closeAction)
                            detail.closeAction()
                    })
                }
                Accessible.role: Accessible.Link
                Accessible.name: "Remove from portfolio"
                Item {
                    Row {
                        id: removeRow
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "trash-2"; size: 14; color: DeskPalette.loss }
                        AppText { text: "Remove from portfolio"; style: DeskText.label.color(DeskPalette.loss) }
                    }
                }
            }
        }
    }
}
