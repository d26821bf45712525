import QtQuick
import QtQuick.Templates as T
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market
import Tessaron.ScannerKit

// The desktop stock picker (DeskStockPickers.showDeskStockPicker): a title,
// "Symbol or company" over the whole stock list, the arrow keys moving the
// highlight and Enter choosing it, a click choosing a row. It settles with
// the chosen stock, or undefined when closed without one.
T.Popup {
    id: picker
    objectName: "deskStockPicker"

    property string title
    property var chosen: undefined
    property var resolveClosing: null

    readonly property Item room: T.Overlay.overlay
    readonly property real rowHeight: 48

    function present(titleText) {
        title = titleText ?? ""
        const closed = new Promise(resolve => picker.resolveClosing = resolve)
        open()
        return closed
    }
    function choose(stock) {
        chosen = stock
        close()
    }
    function settle() {
        const resolve = resolveClosing
        resolveClosing = null
        if (resolve)
            resolve(chosen)
    }
    // The list shows the highlighted row, moving no further than it must.
    // Positions come from the list itself, laid out over the rows as they
    // are now: its content need not start at 0.
    function reveal() {
        list.forceLayout()
        list.positionViewAtIndex(model.highlight, ListView.Contain)
    }

    onClosed: settle()
    Component.onDestruction: settle()

    anchors.centerIn: T.Overlay.overlay
    modal: true
    dim: true
    focus: true
    closePolicy: T.Popup.CloseOnPressOutside | T.Popup.CloseOnEscape
    padding: 0
    width: Math.min(520, room ? room.width - 48 : 520)
    height: Math.max(320, Math.min(560, room ? room.height * 0.8 : 480))

    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }

    background: DeskShape {
        radius: 14
        color: DeskPalette.surface
        borderColor: DeskPalette.border
        borderWidth: 1
    }

    StockWatch { id: stocks }
    DeskStockPickerModel {
        id: model
        objectName: "pickerModel"
        source: stocks.value
        query: search.text
        onHighlightChanged: picker.reveal()
        onQueryChanged: {
            list.forceLayout()
            list.positionViewAtBeginning()
        }
    }

    contentItem: FocusScope {
        focus: true
        Keys.onUpPressed: model.move(-1)
        Keys.onDownPressed: model.move(1)
        Keys.onReturnPressed: if (model.count > 0) picker.choose(model.highlighted())
        Keys.onEnterPressed: if (model.count > 0) picker.choose(model.highlighted())

        Item {
            id: header
            x: 20
            y: 16
            width: parent.width - 32
            height: 32
            AppText {
                objectName: "pickerTitle"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: picker.title
                style: DeskText.h1.size(16)
            }
            DeskIconButton {
                objectName: "pickerClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                icon: "x"
                tooltip: "Close"
                boxSize: 32
                iconSize: 17
                pressAction: () => picker.choose(undefined)
            }
        }
        DeskSearchField {
            id: search
            objectName: "pickerSearch"
            x: 16
            anchors.top: header.bottom
            anchors.topMargin: 10
            width: parent.width - 32
            height: 36
            hint: "Symbol or company"
            focus: true
            submitAction: () => { if (model.count > 0) picker.choose(model.highlighted()) }
            Keys.onUpPressed: model.move(-1)
            Keys.onDownPressed: model.move(1)
            Component.onCompleted: input.forceActiveFocus()
        }
        Rectangle {
            id: divider
            anchors.top: search.bottom
            anchors.topMargin: 12
            width: parent.width
            height: 1
            color: DeskPalette.border
        }
        ListView {
            id: list
            objectName: "pickerRows"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            anchors.top: divider.bottom
            anchors.bottom: parent.bottom
            anchors.topMargin: 6
            anchors.bottomMargin: 8
            x: 8
            width: parent.width - 16
            clip: true
            model: model.results
            boundsBehavior: Flickable.StopAtBounds
            delegate: DeskHover {
                id: row
                required property int index
                required property var modelData
                required property string symbol
                required property double ltp
                required property double changePercent
                objectName: "pickerRow_" + symbol
                width: list.width
                height: picker.rowHeight
                radius: 8
                padding: 10
                selected: index === model.highlight
                accessibleName: row.symbol
                tapAction: () => picker.choose(row.modelData)
                Item {
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        DeskSymbolBadge { anchors.verticalCenter: parent.verticalCenter; symbol: row.symbol; size: 28 }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            AppText { text: row.symbol; style: DeskText.title }
                            AppText {
                                width: list.width - 200
                                text: model.displayName(row.modelData)
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                style: DeskText.caption
                            }
                        }
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        visible: row.ltp > 0
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: DeskFormat.price(row.ltp)
                            style: DeskText.number
                        }
                        Item {
                            width: 72
                            height: 22
                            DeskChangePill {
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                value: row.changePercent
                                compact: true
                            }
                        }
                    }
                }
            }
            DeskEmpty {
                objectName: "pickerEmpty"
                anchors.centerIn: parent
                width: parent.width
                visible: model.count === 0 && model.phase !== "failed"
                compact: true
                icon: "search"
                title: model.noStocks ? "Loading prices" : "No stock matches \"" + search.text.trim() + "\""
            }
            DeskEmpty {
                objectName: "pickerFailed"
                anchors.centerIn: parent
                width: parent.width
                visible: model.phase === "failed"
                compact: true
                icon: "alert-circle"
                title: "Could not load stocks"
                message: model.source ? model.source.error : ""
                actionLabel: "Retry"
                action: () => { if (model.source) model.source.refresh() }
            }
        }
    }
}
