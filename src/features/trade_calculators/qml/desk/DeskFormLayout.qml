import QtQuick
import QtQuick.Controls
import Tessaron.Desk

// A trade tool's page: the input sections beside the results from the
// breakpoint on, the form above the results below it; at most maxWidth wide,
// centred, the whole scrolling. The decision is taken on the width given.
//   DeskFormLayout { form: [ DeskFormSection { ... } ]; results: DeskSummary { ... } }
Flickable {
    id: root

    property list<Item> form
    property Item results: null
    property real breakpoint: 760
    property real formWidth: 400
    property real maxWidth: 1040

    readonly property bool sideBySide: width >= breakpoint
    readonly property real usedWidth: Math.min(width, maxWidth)

    clip: true
    contentWidth: width
    contentHeight: Math.max(formColumn.y + formColumn.height, resultsHolder.y + resultsHolder.height)
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    Column {
        id: formColumn
        objectName: "deskFormColumn"
        x: (root.width - root.usedWidth) / 2
        width: root.sideBySide ? root.formWidth : root.usedWidth
        spacing: 20
        children: root.form
        // The sections take the column's width.
        function stretch() {
            for (let i = 0; i < children.length; ++i)
                children[i].width = width
        }
        onChildrenChanged: stretch()
        onWidthChanged: stretch()
        Component.onCompleted: stretch()
    }

    Item {
        id: resultsHolder
        objectName: "deskFormResults"
        // The results' top meets the top of the first section's card.
        x: root.sideBySide ? formColumn.x + root.formWidth + 20 : formColumn.x
        y: root.sideBySide ? 27 : formColumn.height + 20
        width: root.sideBySide ? root.usedWidth - root.formWidth - 20 : root.usedWidth
        height: root.results ? root.results.height : 0
        children: root.results ? [root.results] : []
        Binding { target: root.results; property: "width"; value: resultsHolder.width; when: root.results !== null }
    }
}
