import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A preset chip: filled with its accent (brand green without one) and white
// when selected, card-coloured otherwise. Every tap is reported; the page
// decides what a tap on a selected chip means.
Rectangle {
    id: chip

    property string label
    property bool selected: false
    property string icon
    property color accent: AppColors.brandGreen

    signal tapped()
    signal selectionClick()

    readonly property color ink: selected ? "white" : AppColors.textSecondary

    implicitWidth: row.implicitWidth + 2 * DesignMetrics.w(15)
    implicitHeight: row.implicitHeight + 2 * DesignMetrics.w(8)
    radius: height / 2
    color: selected ? accent : AppColors.card
    border.width: 1
    border.color: selected ? accent : AppColors.border
    Behavior on color { ColorAnimation { duration: 200 } }
    Behavior on border.color { ColorAnimation { duration: 200 } }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: DesignMetrics.w(6)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.icon.length > 0
            name: chip.icon
            size: DesignMetrics.sp(14)
            color: chip.ink
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.label
            style: AppTextStyle.text13SemiBold.color(chip.ink)
        }
    }
    TapHandler {
        onTapped: {
            chip.selectionClick()
            chip.tapped()
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
