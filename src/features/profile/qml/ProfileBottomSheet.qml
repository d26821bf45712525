import QtQuick
import QtQuick.Controls
import Tessaron.Theme

// The modal bottom sheet of the phone layout: it holds one sheet component,
// hands itself to the sheet as `dialog`, and settles present()'s promise with
// the value given to closeWith(), or undefined when dismissed.
//   sheetComponent.createObject(page).present(editSheet).then(saved => ...)
Popup {
    id: sheet
    objectName: "profileBottomSheet"

    property var closingValue
    property var resolveClosing: null
    property real shown: 0

    function present(component) {
        body.sourceComponent = component
        return new Promise(resolve => {
            sheet.resolveClosing = resolve
            sheet.open()
        })
    }

    function closeWith(value) {
        closingValue = value
        close()
    }

    function settle() {
        const resolve = resolveClosing
        resolveClosing = null
        if (resolve)
            resolve(closingValue)
    }

    parent: Overlay.overlay
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    width: parent ? Math.min(parent.width, 640) : 0
    height: parent ? Math.min(body.implicitHeight, parent.height * 0.9) : 0
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height * shown : 0

    Overlay.modal: Rectangle { color: "#8a000000"; opacity: sheet.shown }

    enter: Transition {
        NumberAnimation { property: "shown"; from: 0; to: 1; duration: 200; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "shown"; to: 0; duration: 180; easing.type: Easing.InCubic }
    }

    onClosed: {
        settle()
        sheet.destroy()
    }
    Component.onDestruction: settle()

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: AppColors.card
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.height / 2
            color: AppColors.card
        }
    }

    contentItem: Loader {
        id: body
        onLoaded: if ("dialog" in item) item.dialog = sheet
    }
}
