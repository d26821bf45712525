import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A group title of the heatmap with its count.
Item {
    id: section

    property string title
    property int count: 0

    width: parent ? parent.width : 0
    height: visible ? 32 : 0

    Row {
        spacing: 8
        AppText { id: label; text: section.title; style: DeskText.title.size(14) }
        DeskCount { anchors.bottom: label.bottom; count: section.count }
    }
}
