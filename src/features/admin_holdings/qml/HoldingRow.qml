import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// One stock of the holdings list, of one fixed height so the list never
// measures rows; the whole row opens the stock's sheet.
ItemDelegate {
    id: row
    required property int index
    required property string symbol
    required property string name
    required property bool hasInfo
    required property string publicText
    required property string promoterText
    signal opened()

    height: 60
    padding: 0
    focusPolicy: Qt.StrongFocus
    Accessible.name: symbol + (hasInfo ? ", " + publicText + ", " + promoterText : ", Add")
    onClicked: row.opened()
    Keys.onReturnPressed: row.opened()

    background: Rectangle {
        color: row.index % 2 === 0 ? AppColors.container : AppColors.surface
        border.width: row.activeFocus ? 2 : 0
        border.color: AppColors.brandGreen
        Rectangle {
            visible: row.hasInfo
            width: 3
            height: parent.height
            color: AppColors.gain
        }
    }
    contentItem: Item {
        Column {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: figures.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText {
                width: parent.width
                text: row.symbol
                style: AppTextStyle.text14SemiBold.textPrimary
                elide: Text.ElideRight
            }
            AppText {
                width: parent.width
                text: row.name
                style: AppTextStyle.text12Regular.textSecondary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        Row {
            id: figures
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            Column {
                visible: row.hasInfo
                anchors.verticalCenter: parent.verticalCenter
                AppText {
                    objectName: "publicText"
                    anchors.right: parent.right
                    text: row.publicText
                    style: AppTextStyle.text12Medium.color("#009E72")
                }
                AppText {
                    objectName: "promoterText"
                    anchors.right: parent.right
                    text: row.promoterText
                    style: AppTextStyle.text12Medium.color("#C98F0A")
                }
            }
            AppText {
                visible: !row.hasInfo
                anchors.verticalCenter: parent.verticalCenter
                text: "Add"
                style: AppTextStyle.text12Medium.textSecondary
            }
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: row.hasInfo ? "pencil" : "plus"
                size: 18
                color: AppColors.textSecondary
            }
        }
    }
}
