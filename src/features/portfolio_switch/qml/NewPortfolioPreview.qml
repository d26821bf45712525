import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioSwitch

// A drawing of the new portfolio screen, no real figures: a heading, the
// value with its change, the rising line and two holdings. The line draws
// itself again whenever `animate` changes.
PreviewFrame {
    id: preview

    property bool animate: false

    onAnimateChanged: rise.restart()
    Component.onCompleted: rise.restart()

    Column {
        anchors.fill: parent
        spacing: DesignMetrics.w(5)

        PreviewBar { width: parent.width; fraction: 0.34; thickness: 4; color: AppColors.textTertiary }
        Row {
            width: parent.width
            spacing: DesignMetrics.w(6)
            PreviewBar {
                width: parent.width * 0.72
                anchors.verticalCenter: parent.verticalCenter
                fraction: 1
                thickness: 9
                color: AppColors.textPrimary
            }
            PreviewChip { anchors.verticalCenter: parent.verticalCenter; tone: AppColors.gain }
        }
        PortfolioPreviewLine {
            id: line
            objectName: "previewLine"
            width: parent.width
            height: Math.max(0, parent.height - y - 2 * (DesignMetrics.w(12) + parent.spacing))
            // The software renderer cannot draw a painted item under a pixel.
            visible: width >= 1 && height >= 1
            color: AppColors.gain
            NumberAnimation on progress {
                id: rise
                running: false
                from: 0
                to: 1
                duration: 900
                easing.type: Easing.OutCubic
            }
        }
        PreviewHoldingLine { width: parent.width; color: AppColors.gain; classic: false }
        PreviewHoldingLine { width: parent.width; color: AppColors.loss; classic: false }
    }
}
