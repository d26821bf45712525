import QtQuick

// A pick's inspector block: its parts one under another, 10 apart.
Column {
    width: parent ? parent.width : 0
    spacing: 10
    // What a view's block reads; set by the frame.
    property var row: null
    property real reference: 0
}
