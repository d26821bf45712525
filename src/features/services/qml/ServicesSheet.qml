import QtQuick
import QtQuick.Controls
import Tessaron.Theme

// A modal sheet from the bottom edge over a dimmed page, holding one
// component. `fraction` of the page's height fixes its height (the editor
// drags it between `minFraction` and `maxFraction`); without it the sheet
// takes its content's height. It destroys itself once closed.
//   sheetComponent.createObject(page, { content: actions })
Popup {
    id: sheet

    property Component content: null
    property real fraction: 0
    property real minFraction: 0
    property real maxFraction: 0.9
    property real shown: 0
    readonly property Item body: loader.item

    parent: Overlay.overlay
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    width: parent ? Math.min(parent.width, 640) : 0
    height: parent ? (fraction > 0 ? parent.height * fraction
                                   : Math.min(loader.implicitHeight, parent.height * maxFraction)) : 0
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height * shown : 0

    Overlay.modal: Rectangle { color: "#8c000000"; opacity: sheet.shown }

    enter: Transition {
        NumberAnimation { property: "shown"; from: 0; to: 1; duration: 200; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "shown"; to: 0; duration: 160; easing.type: Easing.InCubic }
    }

    onClosed: sheet.destroy()

    background: Item {}

    contentItem: Loader {
        id: loader
        sourceComponent: sheet.content
        onLoaded: if ("sheet" in item) item.sheet = sheet
    }
}
