import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

// One single-choice chip of a console filter row: filled brand green with a
// white label when chosen (and a check mark when `checkMark`), outlined
// otherwise. Taps and, on the desktop, Space or Return choose it.
DeskAccessibleButton {
    id: chip
    objectName: "filterChip"

    property bool selected: false
    property bool checkMark: false

    implicitHeight: 34
    implicitWidth: content.implicitWidth + 28
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        radius: height / 2
        color: chip.selected ? AppColors.brandGreen : chip.hovered ? Qt.tint(AppColors.card, Qt.rgba(0, 0.62, 0.45, 0.06)) : AppColors.card
        border.width: chip.visualFocus ? 2 : 1
        border.color: chip.visualFocus ? AppColors.textPrimary : chip.selected ? AppColors.brandGreen : AppColors.border
    }
    contentItem: Item {
        implicitWidth: content.implicitWidth
        Row {
            id: content
            anchors.centerIn: parent
            spacing: 4
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: chip.checkMark && chip.selected
                name: "check"
                size: 14
                color: "white"
            }
            AppText {
                objectName: "chipLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: chip.text
                style: AppTextStyle.text13Medium
                color: chip.selected ? "white" : AppColors.textPrimary
            }
        }
    }
}
