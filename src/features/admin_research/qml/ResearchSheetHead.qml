import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A sheet's title with its close button and the line under them.
Column {
    id: head
    property string title
    signal closed()

    width: parent ? parent.width : 0
    spacing: 12
    Item {
        width: parent.width
        height: 40
        AppText {
            objectName: "sheetTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: head.title
            style: AppTextStyle.text18Bold.textPrimary
        }
        ToolButton {
            objectName: "closeSheet"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            focusPolicy: Qt.StrongFocus
            Accessible.name: "Close"
            contentItem: AppIcon { name: "x"; size: 20; color: AppColors.textSecondary }
            background: null
            onClicked: head.closed()
        }
    }
    Rectangle { width: parent.width; height: 1; color: AppColors.border }
}
