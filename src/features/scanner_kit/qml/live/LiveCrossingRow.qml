import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The "Crossed today" filter of a live scan: a title line with "Clear"
// while a crossing filter is on, then the chips scrolling sideways. No
// chips: no space at all.
Column {
    id: crossing

    property list<Item> chips
    property bool showClear: false
    property var clearAction: null
    property string title: "Crossed today"

    // A selection click for haptic feedback, before "Clear" runs.
    signal selectionClick()

    visible: chips.length > 0
    height: visible ? implicitHeight : 0
    spacing: 8

    Item {
        x: 16
        width: crossing.width - 32
        height: titleText.implicitHeight
        AppIcon {
            id: titleIcon
            anchors.verticalCenter: parent.verticalCenter
            name: "activity"
            size: 14
            color: AppColors.textSecondary
        }
        AppText {
            id: titleText
            anchors.left: titleIcon.right
            anchors.leftMargin: 6
            text: crossing.title
            style: AppTextStyle.text13SemiBold.textPrimary
        }
        AppText {
            objectName: "crossingClear"
            anchors.right: parent.right
            visible: crossing.showClear
            text: "Clear"
            style: AppTextStyle.text12SemiBold.color(AppColors.brandGreen)
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    crossing.selectionClick()
                    if (typeof crossing.clearAction === "function")
                        crossing.clearAction()
                }
            }
        }
    }

    Flickable {
        width: crossing.width
        height: chipRow.implicitHeight
        contentWidth: chipRow.implicitWidth + 32
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Row {
            id: chipRow
            x: 16
            spacing: 8
            children: crossing.chips
        }
    }
}
