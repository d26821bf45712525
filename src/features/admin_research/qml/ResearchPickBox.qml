import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A bordered box that opens a picker: an icon, an optional green chip, the
// text, an optional chevron; the tap or Return opens it.
ItemDelegate {
    id: box
    property string leadingIcon
    property string chip
    property bool placeholder: false
    property string trailingIcon
    // A small label over the text, when given.
    property string caption
    signal activated()

    height: 52
    focusPolicy: Qt.StrongFocus
    onClicked: box.activated()
    Keys.onReturnPressed: box.activated()
    background: Rectangle {
        radius: 12
        color: AppColors.card
        border.width: box.visualFocus ? 2 : 1
        border.color: box.visualFocus ? AppColors.brandGreen : AppColors.border
    }
    contentItem: Row {
        spacing: 10
        leftPadding: 4
        AppIcon { visible: box.leadingIcon !== ""; anchors.verticalCenter: parent.verticalCenter; name: box.leadingIcon; size: 18; color: AppColors.textSecondary }
        Rectangle {
            visible: box.chip !== ""
            anchors.verticalCenter: parent.verticalCenter
            width: chipText.implicitWidth + 14
            height: chipText.implicitHeight + 6
            radius: 6
            color: AppColors.brandGreen
            AppText { id: chipText; anchors.centerIn: parent; text: box.chip; style: AppTextStyle.text12SemiBold; color: "white" }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: box.availableWidth - 80
            AppText { visible: box.caption !== ""; text: box.caption; style: AppTextStyle.text11Regular.textTertiary }
            AppText {
                width: parent.width
                elide: Text.ElideRight
                text: box.text
                style: box.placeholder ? AppTextStyle.text14Regular.textTertiary : AppTextStyle.text14Regular.textPrimary
            }
        }
    }
    AppIcon {
        visible: box.trailingIcon !== ""
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        name: box.trailingIcon
        size: 18
        color: AppColors.textTertiary
    }
}
