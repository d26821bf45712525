import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The sheet TimespanSelectionSheet.show opens: a modal bottom sheet listing
// the options, the current one in brand green with a filled check.
AppBottomSheet {
    id: sheet
    objectName: "timespanSheet"

    property var options: []
    property var current

    function start(currentValue, optionList) {
        current = currentValue
        options = optionList
        return present()
    }

    sheetColor: AppColors.background
    cornerRadius: DesignMetrics.w(16)
    bordered: false
    maxHeightRatio: 1

    Item { width: 1; height: DesignMetrics.w(8) }

    Item {
        id: header
        width: sheet.width
        height: DesignMetrics.w(4) + closeButton.height

        AppText {
            objectName: "timespanTitle"
            x: DesignMetrics.w(16)
            anchors.verticalCenter: closeButton.verticalCenter
            style: AppTextStyle.text16Bold.textPrimary
            text: qsTr("Select Timespan")
        }

        Item {
            id: closeButton
            objectName: "timespanClose"
            y: DesignMetrics.w(4)
            anchors.right: parent.right
            anchors.rightMargin: DesignMetrics.w(4)
            width: 48
            height: 48

            Rectangle {
                anchors.centerIn: parent
                width: 40
                height: 40
                radius: 20
                color: AppColors.textSecondary
                opacity: closeTap.pressed ? 0.16 : closeHover.hovered ? 0.08 : 0
            }
            AppIcon { anchors.centerIn: parent; name: "x"; size: 24; color: AppColors.textSecondary }
            HoverHandler { id: closeHover; cursorShape: Qt.PointingHandCursor }
            ExclusiveTap { id: closeTap; onTapped: sheet.close() }
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Close")
        }
    }

    Rectangle {
        width: parent.width
        height: 1
        color: AppColors.withOpacityFactor("#9ca3af", 0.2)
    }

    Repeater {
        model: sheet.options

        Item {
            id: row

            readonly property bool isCurrent: modelData.value === sheet.current

            objectName: "timespanRow_" + index
            width: parent.width
            height: 56

            Rectangle {
                anchors.fill: parent
                color: AppColors.textPrimary
                opacity: rowTap.pressed ? 0.08 : rowHover.hovered ? 0.04 : 0
            }
            AppText {
                objectName: "timespanLabel"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                style: AppTextStyle.text14Medium.color(row.isCurrent ? AppColors.brandGreen : AppColors.textPrimary)
                text: modelData.label
            }
            // A filled check circle: the icon font draws outlines only.
            Rectangle {
                objectName: "timespanCheck"
                visible: row.isCurrent
                anchors.right: parent.right
                anchors.rightMargin: 18
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                radius: 10
                color: AppColors.brandGreen
                antialiasing: true

                AppIcon { anchors.centerIn: parent; name: "check"; size: 14; heavy: true; color: "white" }
            }
            HoverHandler { id: rowHover; cursorShape: Qt.PointingHandCursor }
            ExclusiveTap { id: rowTap; onTapped: sheet.closeWith(modelData.value) }
            Accessible.role: Accessible.ListItem
            Accessible.name: modelData.label
        }
    }

    Item {
        width: parent.width
        height: DesignMetrics.w(16)
    }
}
