import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One holding in a preview: a dot (round in the new screen, a rounded square
// in the classic one), a name bar and a pill in the line's colour; classic
// lines have a faint rule below.
Item {
    id: holding

    property color color: "black"
    property bool classic: false

    height: DesignMetrics.w(12)

    Rectangle {
        id: dot
        anchors.verticalCenter: parent.verticalCenter
        width: DesignMetrics.w(7)
        height: width
        radius: holding.classic ? DesignMetrics.w(1.5) : width / 2
        color: AppColors.withOpacityFactor(AppColors.textTertiary, 0.30)
    }
    PreviewBar {
        anchors.left: dot.right
        anchors.leftMargin: DesignMetrics.w(4)
        anchors.right: pill.left
        anchors.rightMargin: DesignMetrics.w(4)
        anchors.verticalCenter: parent.verticalCenter
        fraction: 0.55
        thickness: 3
        color: AppColors.textPrimary
    }
    Rectangle {
        id: pill
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: DesignMetrics.w(14)
        height: DesignMetrics.w(5)
        radius: height / 2
        color: AppColors.withOpacityFactor(holding.color, 0.80)
    }
    Rectangle {
        visible: holding.classic
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: AppColors.withOpacityFactor(AppColors.border, 0.5)
    }
}
