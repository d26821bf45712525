import QtQuick
import QtQuick.Templates as T
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market
import Tessaron.ScannerKit

// A desk stock search box with suggestions over the app's stock list: typing
// opens the list under the field, the arrow keys move its highlight (round
// the ends), Enter or a click picks, Escape empties a non-empty field.
// pickAction gets the picked StockModel before the field changes; the field
// keeps the focus after a pick.
//   DeskStockAutocomplete { hint: "Symbol or company"; pickAction: stock => n.select(stock.symbol) }
Item {
    id: box
    objectName: "deskStockAutocomplete"

    property var pickAction: null
    property string hint: "Search stocks"
    property bool autofocus: false
    property string icon: "search"
    // Upper-case symbols marked with `addedLabel` in the list; still pickable.
    property var added: []
    property string addedLabel: "Added"
    property real suggestionsWidth: 360
    property real fieldHeight: 36
    // Else the field shows the picked symbol.
    property bool clearAfterPick: true
    // A red border.
    property bool error: false
    // Tests: the list without a live stock list.
    property alias stockRows: model.stockRows
    // The field's focus target: callers focus it with forceActiveFocus().
    readonly property alias input: field.input
    readonly property alias suggestions: popup
    readonly property alias highlight: model.highlight
    readonly property real rowHeight: 44
    readonly property int limit: 8

    implicitWidth: 240
    implicitHeight: fieldHeight

    function showList() {
        if (!popup.opened)
            popup.open()
    }
    function typed(text) {
        model.query = text
        if (text.trim().length > 0 && field.input.activeFocus)
            showList()
        else
            popup.close()
    }
    function pick(stock) {
        if (!stock)
            return
        if (typeof pickAction === "function")
            pickAction(stock)
        const text = clearAfterPick ? "" : stock.symbol
        model.query = text
        field.text = text
        field.input.cursorPosition = text.length
        popup.close()
        field.input.forceActiveFocus()
    }
    function clear() {
        field.text = ""
        typed("")
    }
    function onKey(event) {
        if (event.key === Qt.Key_Down && model.count > 0) {
            model.move(1)
            showList()
            event.accepted = true
        } else if (event.key === Qt.Key_Up && model.count > 0) {
            model.move(-1)
            event.accepted = true
        } else if (event.key === Qt.Key_Escape && field.text.length > 0) {
            clear()
            event.accepted = true
        }
    }

    StockWatch { id: stocks }
    DeskStockPickerModel {
        id: model
        source: stocks.value
        limit: box.limit
    }

    Connections {
        target: field.input
        function onActiveFocusChanged() {
            if (field.input.activeFocus && model.query.trim().length > 0)
                box.showList()
            else if (!field.input.activeFocus)
                popup.close()
        }
    }

    DeskSearchField {
        id: field
        objectName: "deskStockAutocompleteField"
        anchors.fill: parent
        fieldHeight: box.fieldHeight
        hint: box.hint
        icon: box.icon
        focusTint: true
        autofocus: box.autofocus
        changeAction: text => box.typed(text)
        submitAction: () => { if (model.count > 0) box.pick(model.highlighted()) }
        keyAction: event => box.onKey(event)
        trailing: model.query.length > 0 ? clearButton : null
    }
    Component {
        id: clearButton
        DeskIconButton {
            objectName: "deskStockAutocompleteClear"
            icon: "x"
            tooltip: "Clear"
            boxSize: 22
            iconSize: 13
            pressAction: () => { box.clear(); field.input.forceActiveFocus() }
        }
    }
    DeskShape {
        objectName: "deskStockAutocompleteOutline"
        anchors.fill: parent
        radius: box.height >= 34 ? 9 : 8
        color: "transparent"
        borderWidth: 1
        borderColor: box.error ? DeskPalette.loss
                     : field.input.activeFocus ? Qt.alpha(DeskPalette.brandGreen, 0.6) : "transparent"
        Behavior on borderColor { ColorAnimation { duration: 120 } }
    }

    T.Popup {
        id: popup
        objectName: "deskStockSuggestions"
        y: box.height + 6
        width: box.suggestionsWidth
        height: (model.count > 0 ? model.count * box.rowHeight + 4 : 40) + 12
        padding: 6
        focus: false
        closePolicy: T.Popup.CloseOnPressOutsideParent
        background: Item {
            BoxShadow {
                anchors.fill: parent
                radius: 10
                color: Qt.rgba(0, 0, 0, DeskPalette.isDark ? 0.4 : 0.14)
                blur: 24
                offsetY: 10
            }
            DeskShape {
                anchors.fill: parent
                radius: 10
                color: DeskPalette.isDark ? "#1C2738" : "white"
                borderColor: DeskPalette.border
                borderWidth: 1
            }
        }
        contentItem: ListView {
            id: list
            objectName: "deskStockSuggestionRows"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            clip: true
            interactive: false
            model: model.results
            delegate: DeskHover {
                id: row
                required property int index
                required property var modelData
                required property string symbol
                required property string companyName
                required property string securityName
                required property double ltp
                required property double changePercent
                readonly property bool taken: box.added.indexOf(symbol.toUpperCase()) >= 0
                readonly property bool highlighted: index === model.highlight
                readonly property string name: companyName !== "" ? companyName : securityName
                objectName: "deskStockSuggestion_" + symbol
                width: list.width
                height: box.rowHeight
                radius: 7
                padding: 8
                selected: highlighted
                focusPolicy: Qt.NoFocus
                tapAction: () => box.pick(row.modelData)
                onHoveringChanged: if (hovering && !highlighted) model.highlightAt(index)
                Accessible.role: Accessible.ListItem
                Accessible.name: symbol
                Item {
                    DeskSymbolBadge {
                        id: badge
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: row.symbol
                        size: 26
                    }
                    Column {
                        anchors.left: badge.right
                        anchors.leftMargin: 10
                        anchors.right: figures.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        Row {
                            spacing: 6
                            AppText { text: row.symbol; textFormat: Text.PlainText; style: DeskText.title.size(13) }
                            Rectangle {
                                objectName: "deskStockSuggestionMark"
                                visible: row.taken
                                anchors.verticalCenter: parent.verticalCenter
                                width: markText.implicitWidth + 10
                                height: 16
                                radius: 8
                                color: DeskPalette.selected
                                AppText {
                                    id: markText
                                    anchors.centerIn: parent
                                    text: box.addedLabel
                                    textFormat: Text.PlainText
                                    style: DeskText.caption.size(10)
                                }
                            }
                        }
                        AppText {
                            width: parent.width
                            visible: row.name !== ""
                            text: row.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            style: DeskText.caption
                        }
                    }
                    Row {
                        id: figures
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        AppText {
                            visible: row.ltp > 0
                            anchors.verticalCenter: parent.verticalCenter
                            text: DeskFormat.price(row.ltp)
                            style: DeskText.number
                        }
                        Item {
                            visible: row.ltp > 0
                            width: 66
                            height: 20
                            anchors.verticalCenter: parent.verticalCenter
                            DeskChangePill {
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                value: row.changePercent
                                compact: true
                            }
                        }
                        Item {
                            width: 20
                            height: 20
                            anchors.verticalCenter: parent.verticalCenter
                            AppIcon {
                                anchors.centerIn: parent
                                visible: row.highlighted
                                name: "corner-down-left"
                                size: 12
                                color: DeskPalette.textMuted
                            }
                        }
                    }
                }
            }
            AppText {
                objectName: "deskStockSuggestionsEmpty"
                anchors.centerIn: parent
                visible: model.count === 0
                text: model.noStocks ? "Loading prices" : "No match"
                style: DeskText.caption
            }
        }
    }
}
