import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.TrendContinuation

// Rising, Falling, Flat with their counts; a tap shows that class (no scan).
Row {
    id: switcher
    objectName: "trendClassSwitch"

    required property var notifier
    required property Item page

    spacing: DesignMetrics.w(8)

    Repeater {
        model: TrendKit.classes()
        delegate: Rectangle {
            id: segment
            required property string modelData
            readonly property bool selected: switcher.notifier && switcher.notifier.activeSignal === modelData
            readonly property color tone: switcher.page.toneOf(modelData)
            objectName: "trendSegment_" + modelData
            width: (switcher.width - 2 * switcher.spacing) / 3
            height: column.implicitHeight + 2 * DesignMetrics.w(10)
            radius: DesignMetrics.w(12)
            color: selected ? AppColors.withOpacityFactor(tone, 0.16) : "transparent"
            border.width: 1
            border.color: selected ? AppColors.withOpacityFactor(tone, 0.4) : AppColors.border
            Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.OutCubic } }

            Column {
                id: column
                anchors.centerIn: parent
                spacing: DesignMetrics.w(4)
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: DesignMetrics.w(5)
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: switcher.page.iconOf(segment.modelData)
                        size: DesignMetrics.sp(15)
                        color: segment.selected ? segment.tone : AppColors.textSecondary
                    }
                    AppText {
                        text: TrendKit.word(segment.modelData)
                        style: segment.selected ? AppTextStyle.text13SemiBold.color(segment.tone) : AppTextStyle.text13Medium.textSecondary
                    }
                }
                AppText {
                    objectName: "trendSegmentCount"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: String(switcher.notifier && switcher.notifier.hasResponse ? (switcher.notifier.counts[segment.modelData] ?? 0) : 0)
                    style: segment.selected ? AppTextStyle.text12SemiBold.color(AppColors.withOpacityFactor(segment.tone, 0.9))
                                            : AppTextStyle.text12Medium.textTertiary
                }
            }
            TapHandler {
                onTapped: {
                    switcher.page.selectionClick()
                    switcher.notifier.setActiveSignal(segment.modelData)
                }
            }
        }
    }
}
