import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A centred section title: a chip with the title laid over a thin full-width
// rule, and optionally a subtitle below. Both boxes have the card fill and the
// shared container's soft shadow.
//   CustomTitleWidget { width: parent.width; title: "Learn & Grow"; subtitle: "..." }
Column {
    id: root

    property string title
    property string subtitle
    property color titleColor: AppColors.textSecondary
    // The title's style before its colour; a desk page passes its own family.
    property var titleStyle: AppTextStyle.text12Bold.spaceGrotesk

    spacing: 0

    // The shared container's shadow: card colour at 0.1, 10 down, blur 10.
    component ContainerShadow: BoxShadow {
        color: AppColors.withOpacityFactor(AppColors.card, 0.1)
        blur: DesignMetrics.w(10)
        offsetY: DesignMetrics.w(10)
    }

    Item {
        id: titleRow
        width: root.width
        height: chip.height

        ContainerShadow { anchors.fill: rule; radius: rule.radius }
        Rectangle {
            id: rule
            objectName: "titleRule"
            width: parent.width
            height: DesignMetrics.w(4)
            anchors.verticalCenter: parent.verticalCenter
            radius: DesignMetrics.w(10)
            color: AppColors.card
        }

        ContainerShadow { anchors.fill: chip; radius: chip.radius }
        Rectangle {
            id: chip
            objectName: "titleChip"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(titleText.implicitWidth + 2 * DesignMetrics.w(16), parent.width)
            height: titleText.implicitHeight + 2 * DesignMetrics.w(4)
            radius: DesignMetrics.w(4)
            color: AppColors.card

            AppText {
                id: titleText
                objectName: "titleText"
                anchors.centerIn: parent
                // Its own width unless the row is too narrow: taken back from the
                // chip's, it could come out a rounding error short and elide.
                width: Math.min(implicitWidth, root.width - 2 * DesignMetrics.w(16))
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 1
                elide: Text.ElideRight
                text: root.title
                style: root.titleStyle.color(root.titleColor)
            }
        }
    }

    AppText {
        objectName: "subtitleText"
        visible: root.subtitle !== ""
        topPadding: DesignMetrics.w(8)
        leftPadding: DesignMetrics.w(16)
        rightPadding: DesignMetrics.w(16)
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.subtitle
        style: AppTextStyle.text11Regular.poppins.textTertiary
    }
}
