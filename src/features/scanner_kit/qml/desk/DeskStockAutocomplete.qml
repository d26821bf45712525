import QtQuick
import QtQuick.Templates as T
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market
import Tessaron.ScannerKit

// A desk stock search box with suggestions over the app's stock list: typing
// opens the list under the field, the arrow keys move its highlight, Enter or
// a click picks, Escape closes it. pickAction gets the picked StockModel.
//   DeskStockAutocomplete { hint: "Symbol or company"; pickAction: stock => n.select(stock.symbol) }
Item {
    id: box
    objectName: "deskStockAutocomplete"

    property var pickAction: null
    property string hint: "Search stocks"
    property bool autofocus: false
    // Symbols already taken, marked with `addedLabel` in the list.
    property var added: []
    property string addedLabel: "Added"
    property real suggestionsWidth: 360
    property real fieldHeight: 36
    property bool clearAfterPick: true
    // A red border.
    property bool error: false
    // Tests: the list without a live stock list.
    property alias stockRows: model.stockRows
    readonly property alias suggestions: popup
    readonly property real rowHeight: 44
    readonly property int shownRows: 7

    implicitWidth: 240
    implicitHeight: fieldHeight

    function pick(stock) {
        if (!stock)
            return
        popup.close()
        if (clearAfterPick)
            field.text = ""
        if (typeof pickAction === "function")
            pickAction(stock)
    }
    function reveal() {
        const top = model.highlight * rowHeight
        if (top < list.contentY)
            list.contentY = top
        else if (top + rowHeight > list.contentY + list.height)
            list.contentY = top + rowHeight - list.height
    }

    StockWatch { id: stocks }
    DeskStockPickerModel {
        id: model
        source: stocks.value
        query: field.text
        onHighlightChanged: box.reveal()
        onQueryChanged: list.contentY = 0
    }

    DeskSearchField {
        id: field
        objectName: "deskStockAutocompleteField"
        anchors.fill: parent
        fieldHeight: box.fieldHeight
        hint: box.hint
        autofocus: box.autofocus
        changeAction: text => {
            if (text.trim().length > 0)
                popup.open()
            else
                popup.close()
        }
        submitAction: () => { if (popup.opened && model.count > 0) box.pick(model.highlighted()) }
        Keys.onUpPressed: model.move(-1)
        Keys.onDownPressed: model.move(1)
        Keys.onEscapePressed: popup.close()
    }
    DeskShape {
        anchors.fill: parent
        visible: box.error
        radius: box.height >= 34 ? 9 : 8
        color: "transparent"
        borderColor: DeskPalette.loss
        borderWidth: 1
    }

    T.Popup {
        id: popup
        objectName: "deskStockSuggestions"
        y: box.height + 4
        width: box.suggestionsWidth
        height: Math.max(1, Math.min(model.count, box.shownRows)) * box.rowHeight + 12
        padding: 6
        focus: false
        closePolicy: T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnEscape
        background: DeskShape {
            radius: 10
            color: DeskPalette.surface
            borderColor: DeskPalette.border
            borderWidth: 1
        }
        contentItem: ListView {
            id: list
            objectName: "deskStockSuggestionRows"
            clip: true
            model: model.results
            boundsBehavior: Flickable.StopAtBounds
            delegate: DeskHover {
                id: row
                required property int index
                required property var modelData
                required property string symbol
                required property double ltp
                readonly property bool taken: box.added.indexOf(symbol) >= 0
                objectName: "deskStockSuggestion_" + symbol
                width: list.width
                height: box.rowHeight
                radius: 7
                padding: 8
                selected: index === model.highlight
                tapAction: () => box.pick(row.modelData)
                Item {
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 9
                        DeskSymbolBadge { anchors.verticalCenter: parent.verticalCenter; symbol: row.symbol; size: 26 }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            AppText { text: row.symbol; style: DeskText.title }
                            AppText {
                                width: list.width - 150
                                text: model.displayName(row.modelData)
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                style: DeskText.caption
                            }
                        }
                    }
                    AppText {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.taken ? box.addedLabel : row.ltp > 0 ? DeskFormat.price(row.ltp) : ""
                        style: row.taken ? DeskText.caption : DeskText.numberSmall
                    }
                }
            }
            AppText {
                objectName: "deskStockSuggestionsEmpty"
                anchors.centerIn: parent
                visible: model.count === 0
                text: model.noStocks ? "Loading prices" : "No stock matches"
                style: DeskText.caption
            }
        }
    }
}
