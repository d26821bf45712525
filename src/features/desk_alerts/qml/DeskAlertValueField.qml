import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskAlerts

// The number field of the alert dialogs: an optional prefix ("Rs") and
// suffix ("%", "shares"), a hint, and a filter that keeps only the leading
// digits with one point (`levels` also at most two decimals), so nothing
// else can be typed. Loss-coloured in error, brand green while focused.
//   DeskAlertValueField { prefix: "Rs"; hint: "500"; changeAction: t => ...; submitAction: () => save() }
Rectangle {
    id: field
    objectName: "deskAlertValueField"

    property alias text: input.text
    readonly property alias input: input
    property string prefix: ""
    property string suffix: ""
    property string hint: ""
    property bool error: false
    property bool levels: false
    property string accessibleName: hint
    property var changeAction: null
    property var submitAction: null
    property color dot: "transparent"

    function focusField() {
        input.forceActiveFocus()
    }

    implicitHeight: 40
    radius: 8
    color: DeskControls.neutralFill
    border.width: error ? 1 : input.activeFocus ? 1.5 : 0
    border.color: error ? DeskPalette.loss : Qt.rgba(0, 158 / 255, 114 / 255, 0.7)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 6
        Rectangle {
            visible: field.dot.a > 0
            width: 6
            height: 6
            radius: 3
            color: field.dot
        }
        AppText {
            visible: field.prefix !== ""
            text: field.prefix
            style: DeskText.body.color(DeskPalette.textSecondary)
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            AppText {
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                visible: input.text.length === 0
                text: field.hint
                style: DeskText.body.color(DeskPalette.textMuted)
            }
            TextInput {
                id: input
                objectName: "deskAlertValueInput"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                clip: true
                selectByMouse: true
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                font: DeskText.number.font
                color: DeskPalette.text
                selectionColor: DeskPalette.selected
                activeFocusOnTab: true
                Accessible.role: Accessible.EditableText
                Accessible.name: field.accessibleName
                onTextEdited: {
                    const kept = field.levels ? DeskAlertKit.filteredLevel(text) : DeskAlertKit.filteredValue(text)
                    if (kept !== text)
                        text = kept
                    if (typeof field.changeAction === "function")
                        field.changeAction(text)
                }
                onAccepted: if (typeof field.submitAction === "function") field.submitAction()
            }
        }
        AppText {
            visible: field.suffix !== ""
            text: field.suffix
            style: DeskText.body.color(DeskPalette.textSecondary)
        }
    }
}
