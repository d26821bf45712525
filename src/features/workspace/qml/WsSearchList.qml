import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A search field over section headers and rows, filtered as the user types:
// the arrows move the highlighted row, Enter picks it. `entries(query)` gives
// {header: label} and {item: row} entries; `rowDelegate` draws a row from its
// `rowItem` and `highlighted`.
FocusScope {
    id: list

    property string hint
    property var entries: query => []
    property Component rowDelegate: null
    property var pick: item => {}
    property real availableHeight: 460

    property string query: ""
    property int highlighted: 0
    readonly property var shown: entries(query)
    readonly property var rows: shown.filter(e => e.item !== undefined)
    readonly property alias field: field

    implicitHeight: 8 + 32 + 4 + (rows.length === 0 ? 22 + 20 + 22 : Math.min(listView.contentHeight + 6,
                                                                             Math.max(0, availableHeight - 44)))
    focus: true

    function clampRow(n) {
        return Math.max(0, Math.min(rows.length - 1, n))
    }
    // Headers are 28 high, rows 32: the highlighted row is brought into view.
    function reveal() {
        let top = 0
        let n = 0
        for (const e of shown) {
            if (e.item === undefined) {
                top += 28
                continue
            }
            if (n === highlighted)
                break
            top += 32
            ++n
        }
        const bottom = top + 32
        if (top < listView.contentY)
            listView.contentY = top
        else if (bottom > listView.contentY + listView.height)
            listView.contentY = bottom - listView.height
    }

    Keys.onPressed: event => {
        if (rows.length === 0)
            return
        if (event.key === Qt.Key_Down) {
            highlighted = clampRow(highlighted + 1)
            reveal()
            event.accepted = true
        } else if (event.key === Qt.Key_Up) {
            highlighted = clampRow(highlighted - 1)
            reveal()
            event.accepted = true
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            pick(rows[clampRow(highlighted)].item)
            event.accepted = true
        }
    }

    DeskSearchField {
        id: field
        objectName: "searchField"
        x: 8
        y: 8
        width: list.width - 16
        fieldHeight: 32
        hint: list.hint
        focus: true
        autofocus: true
        changeAction: text => {
            list.query = text
            list.highlighted = 0
            listView.contentY = 0
        }
        Keys.forwardTo: [list]
    }

    AppText {
        objectName: "noMatches"
        visible: list.rows.length === 0
        anchors.horizontalCenter: parent.horizontalCenter
        y: field.y + field.height + 4 + 22
        text: "No matches"
        style: DeskText.body.color(DeskPalette.textMuted)
    }

    ListView {
        id: listView
        objectName: "searchRows"
        highlightMoveDuration: 0
        highlightResizeDuration: 0
        visible: list.rows.length > 0
        x: 5
        y: field.y + field.height + 4
        width: list.width - 10
        height: list.height - y - 6
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: list.shown
        delegate: Loader {
            id: entry
            required property var modelData
            required property int index
            readonly property bool isRow: modelData.item !== undefined
            readonly property int rowNumber: {
                let n = 0
                for (let i = 0; i < index; ++i) {
                    if (list.shown[i].item !== undefined)
                        ++n
                }
                return n
            }
            width: listView.width
            height: isRow ? 32 : 28
            sourceComponent: isRow ? rowComponent : headerComponent
            Component {
                id: headerComponent
                Item {
                    AppText {
                        x: 9
                        y: 10
                        width: parent.width - 18
                        text: entry.modelData.header
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        style: DeskText.caption.weight(500).color(DeskPalette.textMuted)
                    }
                }
            }
            Component {
                id: rowComponent
                DeskHover {
                    objectName: "searchRow_" + entry.rowNumber
                    radius: 6
                    selected: entry.rowNumber === list.highlighted
                    selectedColor: Qt.rgba(DeskPalette.brandGreen.r, DeskPalette.brandGreen.g,
                                           DeskPalette.brandGreen.b, 0.16)
                    accessibleName: entry.modelData.item ? entry.modelData.item.title || entry.modelData.item.label || entry.modelData.item.symbol || "" : ""
                    tapAction: () => list.pick(entry.modelData.item)
                    // The row's component declares `rowItem` and `highlighted`.
                    Loader {
                        anchors.fill: parent
                        sourceComponent: list.rowDelegate
                        onLoaded: {
                            item.rowItem = Qt.binding(() => entry.modelData.item)
                            item.highlighted = Qt.binding(() => entry.rowNumber === list.highlighted)
                        }
                    }
                }
            }
        }
    }
}
