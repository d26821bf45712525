import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A heat level's icon and label in its colour.
Rectangle {
    id: pill

    property var heat: ({ label: "", icon: "flame", color: "#60A5FA" })
    readonly property color tone: heat.color

    implicitWidth: row.implicitWidth + DesignMetrics.w(14)
    implicitHeight: row.implicitHeight + DesignMetrics.w(8)
    radius: height / 2
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.14)
    Row {
        id: row
        anchors.centerIn: parent
        spacing: DesignMetrics.w(4)
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: pill.heat.icon; size: DesignMetrics.sp(13); color: pill.tone }
        AppText { objectName: "heatLabel"; anchors.verticalCenter: parent.verticalCenter; text: pill.heat.label; style: AppTextStyle.text12SemiBold.color(pill.tone) }
    }
}
