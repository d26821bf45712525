import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.News

// The side pane's stock filter: the chosen stock with "Clear", a box that
// suggests stocks as the user types (the symbol's start first, shortest
// symbol first, then symbols and names that contain the text; six at most)
// and, while it is empty, the selected watchlist's symbols as chips. Keys
// typed in the box stay in it: arrows move the highlight, Escape empties it.
Column {
    id: filter
    objectName: "deskNewsSymbolFilter"
    property string symbol: ""
    property var stocks: null
    property var savedSymbols: []
    property var pickAction: null
    property var clearAction: null

    property string typed: ""
    property int highlight: 0
    readonly property int suggestionCount: typed.trim() === "" ? 0 : Math.min(6, matches.count)
    readonly property int shownHighlight: Math.max(0, Math.min(highlight, suggestionCount - 1))
    readonly property alias field: search
    readonly property string chosenName: {
        if (symbol === "" || !stocks)
            return ""
        let name = ""
        for (let i = 0; i < stocks.count; ++i) {
            const stock = stocks.get(i)
            if (stock.symbol.toUpperCase() === symbol)
                name = matches.displayName(stock)
        }
        return name
    }

    spacing: 8

    DeskStockPickerModel {
        id: matches
        stockRows: filter.stocks
        query: filter.typed.trim()
    }

    function suggestionAt(i) { return matches.results.get(i) }
    function leaveField() {
        search.text = ""
        filter.typed = ""
        filter.highlight = 0
        search.input.focus = false
    }
    function pick(text) {
        if (typeof filter.pickAction === "function")
            filter.pickAction(text.toUpperCase())
        leaveField()
    }
    function submit() {
        if (filter.suggestionCount > 0)
            pick(suggestionAt(filter.shownHighlight).symbol)
        else if (filter.typed.trim() !== "")
            pick(filter.typed.trim())
    }
    function onKey(event) {
        if (event.key === Qt.Key_Escape) {
            leaveField()
            event.accepted = true
            return
        }
        if (filter.suggestionCount === 0)
            return
        if (event.key === Qt.Key_Down || event.key === Qt.Key_Up) {
            filter.highlight = Math.max(0, Math.min(filter.shownHighlight + (event.key === Qt.Key_Down ? 1 : -1),
                                                    filter.suggestionCount - 1))
            event.accepted = true
        }
    }

    DeskPaneItem {
        objectName: "deskNewsChosenSymbol"
        visible: filter.symbol !== ""
        width: parent.width
        label: filter.symbol
        caption: filter.chosenName
        selected: true
        // The stock's name comes from the server: shown as it is written.
        Component.onCompleted: NewsFormat.showPlain(this)
        trailing: DeskIconButton {
            objectName: "deskNewsClearSymbol"
            icon: "x"
            tooltip: "Clear"
            boxSize: 26
            iconSize: 14
            pressAction: () => { if (typeof filter.clearAction === "function") filter.clearAction() }
        }
    }
    FocusScope {
        width: parent.width
        height: 32
        Keys.onPressed: event => filter.onKey(event)
        DeskSearchField {
            id: search
            objectName: "deskNewsSymbolField"
            anchors.fill: parent
            fieldHeight: 32
            hint: "Symbol"
            changeAction: text => { filter.typed = text; filter.highlight = 0 }
            submitAction: () => filter.submit()
            Component.onCompleted: search.input.maximumLength = 20
        }
    }
    Rectangle {
        objectName: "deskNewsSuggestions"
        visible: filter.suggestionCount > 0
        width: parent.width
        height: visible ? suggestions.height + 8 : 0
        radius: 8
        color: DeskPalette.surface
        border.color: DeskPalette.border
        Column {
            id: suggestions
            x: 4
            y: 4
            width: parent.width - 8
            Repeater {
                model: filter.suggestionCount
                DeskHover {
                    id: suggestion
                    required property int index
                    readonly property var stock: (filter.typed, matches.count, filter.suggestionAt(index))
                    objectName: "deskNewsSuggestion"
                    width: suggestions.width
                    height: 30
                    radius: 6
                    selected: index === filter.shownHighlight
                    accessibleName: suggestion.stock ? suggestion.stock.symbol : ""
                    tapAction: () => filter.pick(suggestion.stock.symbol)
                    Row {
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 16
                        AppText {
                            width: 64
                            text: suggestion.stock ? suggestion.stock.symbol : ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            style: DeskText.label.weight(600).color(DeskPalette.text)
                        }
                        AppText {
                            width: parent.width - 64
                            text: suggestion.stock ? matches.displayName(suggestion.stock) : ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            style: DeskText.caption.color(DeskPalette.textMuted)
                        }
                    }
                }
            }
        }
    }
    DeskChipWrap {
        objectName: "deskNewsSavedSymbols"
        visible: filter.typed.trim() === "" && filter.savedSymbols.length > 0
        width: parent.width
        options: filter.savedSymbols.slice(0, 10).map(s => ({value: s, label: s}))
        selected: filter.symbol !== "" ? [filter.symbol] : []
        toggleAction: value => {
            if (value === filter.symbol) {
                if (typeof filter.clearAction === "function")
                    filter.clearAction()
            } else {
                filter.pick(value)
            }
        }
    }
}
