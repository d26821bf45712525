import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// The recommended action of a row: its icon and label in its colour on a tint of it.
Rectangle {
    id: pill
    objectName: "actionPill"

    property var action: ({ label: "", icon: "", color: "info" })
    readonly property alias label: label.text
    readonly property color tone: toneOf.color

    StrategyTone { id: toneOf; role: pill.action.color }

    implicitWidth: row.implicitWidth + 2 * DesignMetrics.w(8)
    implicitHeight: row.implicitHeight + 2 * DesignMetrics.w(3)
    radius: height / 2
    color: AppColors.withOpacityFactor(tone, 0.12)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: DesignMetrics.w(4)
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: pill.action.icon; size: DesignMetrics.sp(12); color: pill.tone }
        AppText {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: pill.action.label
            style: AppTextStyle.text11SemiBold.color(pill.tone)
        }
    }
}
