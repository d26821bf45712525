import QtQuick
import Tessaron.Desk

// Placeholder blocks while a report or grid loads.
Column {
    spacing: 16
    Repeater {
        model: [66, 280, 200]
        DeskSkeleton { required property int modelData; width: parent.width; height: modelData }
    }
}
