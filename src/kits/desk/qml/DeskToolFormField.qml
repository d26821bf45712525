import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The number box of the trade tools: a right-aligned number with an optional
// unit after it. Every edit reports the parsed number, or null, to
// changeAction; the page stores it and hands it back as value. Whole values
// show without a point; the echo of the user's own typing never rewrites the
// text, any other value from the page does.
//   DeskToolFormField { value: page.entry; decimal: true; suffix: "Rs"; changeAction: (v) => page.entry = v }
Item {
    id: root

    property var value: null
    property var changeAction: null
    property string suffix: ""
    property string hint: "0"
    property bool decimal: false
    property string accessibleName: "" // the row's label in a DeskToolFormRow

    readonly property alias text: input.text
    readonly property alias input: input
    readonly property bool focused: input.activeFocus

    implicitWidth: 156
    implicitHeight: 30
    width: implicitWidth
    height: implicitHeight

    DeskShape {
        objectName: "deskToolFormFieldOutline"
        anchors.fill: parent
        radius: 7
        color: DeskControls.neutralFill
        borderColor: DeskFormLook.outlineColor(false, root.focused, DeskPalette.isDark)
        borderWidth: DeskFormLook.outlineWidth(false, root.focused)

        Behavior on borderColor { ColorAnimation { duration: 120 } }
    }

    DeskNumberInput {
        id: input
        objectName: "deskToolFormFieldInput"
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 20 - (suffixText.visible ? suffixText.implicitWidth + 6 : 0)
        horizontalAlignment: TextInput.AlignRight
        activeFocusOnTab: true
        font: DeskText.number.size(13.5).font
        color: DeskPalette.text
        value: root.value
        changeAction: root.changeAction
        decimal: root.decimal
        // Whole numbers are written without a point also in decimal boxes.
        pointOnWhole: false
        accessibleName: root.accessibleName

        AppText {
            objectName: "deskToolFormFieldHint"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: input.text.length === 0 && root.hint.length > 0
            opacity: 0.6
            text: root.hint
            style: DeskText.number.size(13.5).color(DeskPalette.textMuted)
        }
    }

    AppText {
        id: suffixText
        objectName: "deskToolFormFieldSuffix"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        visible: root.suffix.length > 0
        text: root.suffix
        style: DeskText.caption.size(12)
    }
}
