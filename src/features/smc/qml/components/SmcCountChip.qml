import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A rounded filter pill: a dot in its colour, the label and, when known, the
// count. A tap is reported whether the chip is selected or not.
Rectangle {
    id: chip

    property string label
    // A whole number, or undefined / null for no count.
    property var count: undefined
    property color accent: AppColors.brandGreen
    property bool selected: false

    readonly property bool hasCount: count !== undefined && count !== null

    signal tapped()

    implicitWidth: content.implicitWidth + 2 * DesignMetrics.w(12)
    implicitHeight: DesignMetrics.w(34)
    radius: height / 2
    color: selected ? AppColors.withOpacityFactor(accent, 0.14) : AppColors.card
    border.color: selected ? AppColors.withOpacityFactor(accent, 0.85) : AppColors.border
    border.width: selected ? 1.4 : 1
    Behavior on color { ColorAnimation { duration: 180 } }
    Behavior on border.color { ColorAnimation { duration: 180 } }
    Behavior on border.width { NumberAnimation { duration: 180 } }

    Row {
        id: content
        anchors.centerIn: parent
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: DesignMetrics.w(7)
            height: width
            radius: width / 2
            color: chip.accent
        }
        Item { width: DesignMetrics.w(7); height: 1 }
        AppText {
            objectName: "chipLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: chip.label
            style: AppTextStyle.text12SemiBold.color(chip.selected ? chip.accent : AppColors.textPrimary)
        }
        Item {
            visible: chip.hasCount
            width: chip.hasCount ? DesignMetrics.w(6) : 0
            height: 1
            Behavior on width { NumberAnimation { duration: 180 } }
        }
        AppText {
            objectName: "chipCount"
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.hasCount
            text: chip.hasCount ? String(chip.count) : ""
            style: AppTextStyle.text12SemiBold.color(chip.selected ? chip.accent : AppColors.textSecondary)
        }
    }
    TapHandler { onTapped: chip.tapped() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
