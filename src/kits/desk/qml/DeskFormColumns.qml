import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

// The column header line of a form table: each column is { label, width,
// right }. A column with a width takes exactly that; the others share the
// rest equally and are inset 10 each side, so their labels stand over the
// text of the fields below, which use the same widths. An empty label still
// takes its width.
//   DeskFormColumns { columns: [{ label: "", width: 22 }, { label: "Price", right: true }, { label: "Cost", width: 92, right: true }] }
Item {
    id: header
    property var columns: []
    property real gap: 8

    readonly property real fixedWidth: {
        let sum = 0
        for (const c of columns) {
            if (c.width !== undefined && c.width !== null)
                sum += c.width
        }
        return sum
    }
    readonly property int flexibleCount: columns.filter(c => c.width === undefined || c.width === null).length
    readonly property real shareWidth: flexibleCount > 0
        ? Math.max(0, (width - 28 - fixedWidth - gap * Math.max(0, columns.length - 1)) / flexibleCount) : 0

    implicitHeight: 16 + labelRow.implicitHeight

    Row {
        id: labelRow
        x: 14
        y: 10
        spacing: header.gap
        Repeater {
            model: header.columns
            delegate: Item {
                required property var modelData
                readonly property bool fixed: modelData.width !== undefined && modelData.width !== null
                width: fixed ? modelData.width : header.shareWidth
                implicitHeight: label.implicitHeight
                AppText {
                    id: label
                    x: parent.fixed ? 0 : 10
                    width: parent.width - (parent.fixed ? 0 : 20)
                    horizontalAlignment: parent.modelData.right ? Text.AlignRight : Text.AlignLeft
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: parent.modelData.label ?? ""
                    style: DeskText.label.size(11.5).weight(Font.Medium).color(DeskPalette.textMuted)
                }
            }
        }
    }
}
