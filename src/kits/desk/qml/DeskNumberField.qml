import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A small numeric input: digits only (and a point when decimal), so no sign
// can be typed. Every edit reports the parsed number, or null, to
// changeAction; the page stores it and hands it back as value. Text the user
// typed stays while it still reads as the value ("1." for 1); any other value
// from the page rewrites it.
//   DeskNumberField { label: "Min"; hint: "Any"; value: page.min; decimal: true
//                     changeAction: (v) => page.min = v }
Column {
    id: root

    property string label: ""
    // What a reader hears; the label (else the hint) when empty.
    property string accessibleName: ""
    property string hint: ""
    property var value: null
    property var changeAction: null
    property bool decimal: false
    // A whole value shows as "20.0" in a decimal field unless this is off.
    property bool pointOnWhole: decimal
    property string suffix: ""
    readonly property alias text: input.text
    readonly property alias input: input

    spacing: 4
    width: 120

    AppText {
        visible: root.label.length > 0
        text: root.label
        style: DeskText.caption
    }

    Item {
        width: root.width
        height: 32

        DeskShape {
            anchors.fill: parent
            radius: 7
            color: DeskControls.neutralFill
        }

        Row {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            spacing: root.suffix.length > 0 ? 4 : 0

            DeskNumberInput {
                id: input
                width: parent.width - parent.spacing - (suffixText.visible ? suffixText.width : 0)
                height: parent.height
                verticalAlignment: TextInput.AlignVCenter
                font: DeskText.number.font
                color: DeskText.number.textColor
                value: root.value
                pointOnWhole: root.pointOnWhole
                changeAction: root.changeAction
                decimal: root.decimal
                accessibleName: root.accessibleName !== "" ? root.accessibleName
                                : root.label.length > 0 ? root.label : root.hint

                AppText {
                    objectName: "hint"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: input.text.length === 0 && root.hint.length > 0
                    text: root.hint
                    style: DeskText.body.color(DeskPalette.textMuted)
                }
            }

            AppText {
                id: suffixText
                anchors.verticalCenter: parent.verticalCenter
                visible: root.suffix.length > 0
                text: root.suffix
                style: DeskText.caption
            }
        }
    }
}
