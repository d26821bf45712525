import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// One breadth card: icon, count and label in the card's colour over a light
// wash of it; dimmed (half opacity) while the counts are not in yet, and
// tappable either way.
Rectangle {
    id: card

    property int value: 0
    property string label
    property color colour: AppColors.gain
    property string icon
    property bool dimmed: false

    signal tapped()

    readonly property real fade: dimmed ? 0.5 : 1

    implicitHeight: column.implicitHeight + 2 * DesignMetrics.w(10)
    radius: DesignMetrics.w(10)
    color: AppColors.withOpacityFactor(colour, 0.08)
    border.width: 1
    border.color: AppColors.withOpacityFactor(colour, 0.2)

    Column {
        id: column
        anchors.centerIn: parent
        width: card.width - 2 * DesignMetrics.w(4)
        spacing: DesignMetrics.w(4)

        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: card.icon
            size: DesignMetrics.sp(18)
            color: AppColors.withOpacityFactor(card.colour, card.fade)
        }
        AppText {
            objectName: "count"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: String(card.value)
            style: AppTextStyle.text16Bold
            color: AppColors.withOpacityFactor(card.colour, card.fade)
        }
        AppText {
            objectName: "label"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.label
            style: AppTextStyle.text10Medium
            color: AppColors.withOpacityFactor(AppColors.textSecondary, card.fade)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: card.tapped()
    }
}
