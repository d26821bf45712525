import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.TrendContinuation

// "Where the market is leaning": the classes' shares of one bar and their counts.
Rectangle {
    id: pulse
    objectName: "trendPulse"

    required property var notifier
    required property Item page

    readonly property int up: notifier && notifier.hasResponse ? (notifier.counts.uptrend ?? 0) : 0
    readonly property int sideways: notifier && notifier.hasResponse ? (notifier.counts.sideways ?? 0) : 0
    readonly property int down: notifier && notifier.hasResponse ? (notifier.counts.downtrend ?? 0) : 0
    readonly property var shares: TrendKit.pulseShares(up, sideways, down)

    implicitHeight: column.implicitHeight + 2 * DesignMetrics.w(14)
    radius: DesignMetrics.w(16)
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border

    Column {
        id: column
        x: DesignMetrics.w(14)
        y: DesignMetrics.w(14)
        width: parent.width - 2 * DesignMetrics.w(14)
        spacing: DesignMetrics.w(12)
        AppText { text: "Where the market is leaning"; style: AppTextStyle.text12Medium.textSecondary }
        Rectangle {
            id: bar
            width: parent.width
            height: DesignMetrics.w(14)
            radius: height / 2
            color: AppColors.surface
            clip: true
            Row {
                anchors.fill: parent
                Repeater {
                    objectName: "trendPulseSegments"
                    model: pulse.shares
                    delegate: Rectangle {
                        required property var modelData
                        width: bar.width * modelData.share
                        height: bar.height
                        color: pulse.page.toneOf(modelData.trendClass)
                    }
                }
            }
        }
        Row {
            width: parent.width
            Repeater {
                model: [
                    { trendClass: "uptrend", count: pulse.up, word: "rising", end: false },
                    { trendClass: "sideways", count: pulse.sideways, word: "flat", end: false },
                    { trendClass: "downtrend", count: pulse.down, word: "falling", end: true }
                ]
                delegate: Item {
                    required property var modelData
                    width: parent.width / 3
                    height: legend.implicitHeight
                    Row {
                        id: legend
                        objectName: "trendPulse_" + modelData.trendClass
                        readonly property string text: modelData.count + " " + modelData.word
                        anchors.right: modelData.end ? parent.right : undefined
                        spacing: DesignMetrics.w(5)
                        readonly property color tone: pulse.page.toneOf(modelData.trendClass)
                        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: pulse.page.iconOf(modelData.trendClass); size: DesignMetrics.sp(14); color: legend.tone }
                        AppText { text: String(modelData.count); style: AppTextStyle.text13Bold.color(legend.tone) }
                        AppText { text: modelData.word; style: AppTextStyle.text12Regular.textSecondary }
                    }
                }
            }
        }
    }
}
