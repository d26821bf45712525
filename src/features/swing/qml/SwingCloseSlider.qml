import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.Swing

// "Within 2.0% of the zone" with a word for how close, over a slider in
// steps of the range (0.1 up to a range of 20). Each move hands on the value
// at one decimal.
ScannerPanel {
    id: panel

    property real value: 2
    // { from, to, steps }
    property var range: ({ from: 0.1, to: 10, steps: 99 })
    property string target: "the zone"

    signal moved(real value)
    signal selectionClick()

    Column {
        width: parent.width
        spacing: DesignMetrics.w(6)
        Item {
            width: parent.width
            height: title.implicitHeight
            AppText {
                id: title
                objectName: "closeTitle"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: "Within " + panel.value.toFixed(1) + "% of " + panel.target
                style: AppTextStyle.text13SemiBold.textPrimary
            }
            SwingTag {
                objectName: "closeWord"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: SwingKit.closeWord(panel.value)
                tint: AppColors.brandGreen
            }
        }
        Slider {
            id: slider
            objectName: "closeSlider"
            width: parent.width
            from: panel.range.from
            to: panel.range.to
            stepSize: (panel.range.to - panel.range.from) / Math.max(1, panel.range.steps)
            snapMode: Slider.SnapAlways
            value: Math.max(from, Math.min(to, panel.value))
            onMoved: {
                panel.selectionClick()
                panel.moved(SwingKit.sliderValue(value))
            }
            background: Rectangle {
                x: slider.leftPadding
                y: slider.topPadding + slider.availableHeight / 2 - height / 2
                width: slider.availableWidth
                height: 3
                radius: 1.5
                color: AppColors.border
                Rectangle {
                    width: slider.visualPosition * parent.width
                    height: parent.height
                    radius: 1.5
                    color: AppColors.brandGreen
                }
            }
            handle: Rectangle {
                x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
                y: slider.topPadding + slider.availableHeight / 2 - height / 2
                width: 18
                height: 18
                radius: 9
                color: AppColors.brandGreen
                border.width: slider.pressed ? 6 : 0
                border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12)
            }
        }
    }
}
