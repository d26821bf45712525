import QtQuick
import Tessaron.Desk

// The foot of a filter pane: "Reset" at the left, the apply button at the
// right, which acts only while the filters differ from the applied ones
// (`changed`); otherwise it shows the disabled primary look.
//   DeskFilterFooter { resetAction: () => filters.reset(); applyAction: () => filters.apply()
//                      changed: filters.dirty; applyLabel: "Show results" }
Item {
    id: footer

    property var resetAction: null
    property var applyAction: null
    property bool changed: false
    property string applyLabel: "Apply"

    readonly property bool hasReset: typeof resetAction === "function"
    readonly property bool hasApply: typeof applyAction === "function"

    implicitWidth: (hasReset ? reset.implicitWidth : 0) + (hasApply ? apply.implicitWidth + 8 : 0)
    implicitHeight: Math.max(hasReset ? reset.implicitHeight : 0, hasApply ? apply.implicitHeight : 0)

    DeskButton {
        id: reset
        objectName: "filterReset"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        visible: footer.hasReset
        label: "Reset"
        icon: "rotate-ccw"
        compact: true
        pressAction: footer.hasReset ? () => footer.resetAction() : null
    }

    DeskButton {
        id: apply
        objectName: "filterApply"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: footer.hasApply
        label: footer.applyLabel
        primary: true
        compact: true
        pressAction: footer.hasApply && footer.changed ? () => footer.applyAction() : null
    }
}
