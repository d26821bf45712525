import QtQuick
import Tessaron.Core
import Tessaron.Theme

// Where in its 60-day range the pattern formed: a marker on a low-to-high strip.
Column {
    id: bar

    property real position: 0
    property color tone: AppColors.brandGreen
    property bool highlight: false

    readonly property real p: Math.max(0, Math.min(1, position))

    objectName: "rangeBar"
    spacing: DesignMetrics.w(4)

    Item {
        width: bar.width
        height: DesignMetrics.w(14)
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: DesignMetrics.w(4)
            radius: height / 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.alpha(AppColors.gain, 0.22) }
                GradientStop { position: 0.5; color: Qt.alpha(AppColors.textTertiary, 0.18) }
                GradientStop { position: 1; color: Qt.alpha(AppColors.loss, 0.22) }
            }
        }
        Rectangle {
            objectName: "rangeMarker"
            x: parent.width * bar.p - DesignMetrics.w(5)
            width: DesignMetrics.w(10)
            height: parent.height
            radius: 3
            color: bar.tone
            border.width: bar.highlight ? 1.5 : 0
            border.color: AppColors.background
        }
    }
    Item {
        width: bar.width
        height: lowText.implicitHeight
        AppText { id: lowText; text: "60-day low"; style: AppTextStyle.base.size(10).textTertiary }
        AppText { anchors.right: parent.right; text: "60-day high"; style: AppTextStyle.base.size(10).textTertiary }
    }
}
