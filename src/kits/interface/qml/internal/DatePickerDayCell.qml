import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One day of the month grid: a green disc when selected, a green ring for
// today, dimmed when it cannot be picked. A blank cell (number 0) is empty;
// `key` names the day ("2025-03-05").
Item {
    id: cell

    required property string key
    required property int number
    required property bool isSelected
    required property bool isToday
    required property bool selectable
    // The keyboard's place in the month: the grid has the focus on this day.
    property bool ringed: false
    signal pick(string day)

    readonly property color green: AppColors.brandGreen

    objectName: number > 0 ? "day-" + key : ""

    Rectangle {
        anchors.fill: parent
        anchors.margins: DesignMetrics.w(3)
        visible: cell.number > 0
        radius: width / 2
        color: cell.isSelected ? cell.green : "transparent"
        border.width: !cell.isSelected && cell.isToday ? 1 : 0
        border.color: AppColors.withOpacityFactor(cell.green, 0.55)
        antialiasing: true
        Behavior on color { ColorAnimation { duration: 160; easing.type: Easing.OutCubic } }

        AppText {
            anchors.centerIn: parent
            text: cell.number
            style: cell.isSelected ? AppTextStyle.text13Medium.bold.white
                 : AppTextStyle.text13Medium.color(cell.selectable
                       ? AppColors.textPrimary : AppColors.withOpacityFactor(AppColors.textTertiary, 0.35))
            Behavior on color { ColorAnimation { duration: 160; easing.type: Easing.OutCubic } }
        }
    }

    KitFocusRing {
        anchors.fill: parent
        anchors.margins: DesignMetrics.w(1)
        radius: width / 2
        shown: cell.ringed
    }

    Accessible.role: cell.number > 0 ? Accessible.Button : Accessible.NoRole
    Accessible.name: cell.number > 0 ? cell.key : ""
    Accessible.onPressAction: if (cell.selectable) cell.pick(cell.key)

    ExclusiveTap {
        enabled: cell.number > 0 && cell.selectable
        onTapped: cell.pick(cell.key)
    }
}
