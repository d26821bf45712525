import QtQuick
import Tessaron.Desk

// The filter column's timeframes: a segmented control when they fit one,
// else a list.
DeskPaneSection {
    id: section

    property var frames: []
    property string selected
    property bool segmented: true
    property var labelOf: t => t
    property var changeAction: null

    objectName: "deskTimeframeSection"
    title: "Timeframe"

    Column {
        DeskSegmented {
            objectName: "deskTimeframe"
            width: parent.width
            visible: section.segmented
            dense: true
            values: section.frames
            labelOf: section.labelOf
            selected: section.selected
            changeAction: section.changeAction
        }
        DeskOptionList {
            objectName: "deskTimeframeList"
            width: parent.width
            visible: !section.segmented
            options: section.frames.map(t => ({ value: t, label: section.labelOf(t), icon: "calendar" }))
            selected: section.selected
            changeAction: section.changeAction
        }
    }
}
