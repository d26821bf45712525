import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.TrendingStocks

// A company filter's two bounds, typed in the filter's unit and stored scaled.
// A minimum above the maximum is flagged here and not applied.
Column {
    id: range

    property var filter: ({})
    property var min: null
    property var max: null
    property var changeAction: null

    readonly property real scale: filter.scale || 1
    readonly property bool anySet: (min !== null && min !== undefined) || (max !== null && max !== undefined)

    function shown(v) {
        return v === null || v === undefined ? null : Math.round(v / scale * 1e6) / 1e6
    }
    function stored(v) {
        return v === null || v === undefined ? null : v * scale
    }

    spacing: 6

    Item {
        width: parent.width
        height: title.implicitHeight
        AppText {
            textFormat: Text.PlainText
            id: title
            anchors.left: parent.left
            anchors.right: unit.left
            anchors.rightMargin: 6
            text: range.filter.title || ""
            style: range.anySet ? DeskText.label.weight(600).color(DeskPalette.text) : DeskText.label.weight(500)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        AppText {
            textFormat: Text.PlainText
            id: unit
            anchors.right: parent.right
            text: range.filter.unit || ""
            style: DeskText.caption
        }
    }
    Row {
        width: parent.width
        spacing: 8
        DeskNumberField {
            objectName: "rangeMin-" + (range.filter.key || "")
            width: (parent.width - 8) / 2
            hint: "Min"
            decimal: true
            pointOnWhole: false
            value: range.shown(range.min)
            changeAction: v => range.changeAction(range.stored(v), range.max)
        }
        DeskNumberField {
            objectName: "rangeMax-" + (range.filter.key || "")
            width: (parent.width - 8) / 2
            hint: "Max"
            decimal: true
            pointOnWhole: false
            value: range.shown(range.max)
            changeAction: v => range.changeAction(range.min, range.stored(v))
        }
    }
}
