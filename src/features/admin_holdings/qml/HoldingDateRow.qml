import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk

// A bordered day row that opens the date picker; an unset day shows
// "Not set", a set optional day can be cleared with its "×".
Column {
    id: dateRow
    property string label
    property string day
    property bool optional: false
    property bool missing: false
    signal picked()
    signal cleared()
    spacing: 6

    Row {
        spacing: 6
        AppText { text: dateRow.label; style: AppTextStyle.text13Medium.textSecondary }
        AppText {
            visible: dateRow.optional
            text: "(Optional)"
            style: AppTextStyle.text11Regular.textTertiary
        }
    }
    DeskAccessibleButton {
        objectName: "pick"
        width: dateRow.width
        height: 48
        padding: 0
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: dateRow.label + ": " + (dateRow.day !== "" ? dateRow.day : "Not set")
        onClicked: dateRow.picked()
        background: Rectangle {
            radius: 10
            color: AppColors.surface
            border.width: parent.activeFocus || dateRow.missing ? 2 : 1
            border.color: dateRow.missing ? AppColors.loss : parent.activeFocus ? AppColors.brandGreen : AppColors.border
        }
        contentItem: Item {
            AppIcon {
                id: calendar
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                name: "calendar"
                size: 18
                color: AppColors.textSecondary
            }
            AppText {
                objectName: "dayText"
                anchors.left: calendar.right
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: dateRow.day !== "" ? dateRow.day : "Not set"
                style: dateRow.day !== "" ? AppTextStyle.text14Regular.textPrimary : AppTextStyle.text14Regular.textTertiary
            }
            ToolButton {
                objectName: "clearDay"
                visible: dateRow.optional && dateRow.day !== ""
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                focusPolicy: Qt.StrongFocus
                Accessible.name: "Clear " + dateRow.label
                contentItem: AppText { text: "×"; style: AppTextStyle.text16Medium.textSecondary }
                background: null
                onClicked: dateRow.cleared()
            }
            AppIcon {
                visible: !(dateRow.optional && dateRow.day !== "")
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron-right"
                size: 18
                color: AppColors.textTertiary
            }
        }
    }
    AppText {
        visible: dateRow.missing
        text: "Pick the " + dateRow.label.toLowerCase()
        style: AppTextStyle.text12Regular.color(AppColors.loss)
    }
}
