import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.Swing

// How the scanned market splits between rising, sideways, unsettled and
// falling stocks: a headline, the lean bar growing from its middle over
// 900 ms and a key per class. A tap on the bar or a key opens that list.
ScannerPanel {
    id: pulse

    // [rising, sideways, unsettled, falling]
    property var counts: [0, 0, 0, 0]

    signal openTrend(string setup)
    signal selectionClick()

    readonly property var setups: ["uptrend", "sideways", "transition", "downtrend"]
    readonly property var words: ["Rising", "Sideways", "Unsettled", "Falling"]
    readonly property var colors: [AppColors.gain, AppColors.brandGreen, AppColors.textTertiary, AppColors.loss]
    readonly property int total: counts.reduce((sum, count) => sum + count, 0)

    function open(index) {
        pulse.selectionClick()
        pulse.openTrend(setups[index])
    }

    Column {
        width: parent.width
        spacing: DesignMetrics.w(10)

        AppText {
            objectName: "pulseVerdict"
            width: parent.width
            text: SwingWords.pulseVerdict(pulse.counts)
            style: AppTextStyle.text13SemiBold.textPrimary
        }
        SwingLeanPlot {
            id: bar
            objectName: "pulseBar"
            width: parent.width
            height: DesignMetrics.w(14)
            counts: pulse.counts
            colors: pulse.colors
            trackColor: AppColors.surface
            progress: 0
            Accessible.role: Accessible.Graphic
            Accessible.name: SwingWords.pulseDescription(pulse.counts)
            NumberAnimation on progress {
                from: 0
                to: 1
                duration: 900
                easing.type: Easing.Bezier
                easing.bezierCurve: [0.215, 0.61, 0.355, 1, 1, 1]
            }
            TapHandler {
                enabled: pulse.total > 0
                onTapped: (point) => {
                    const index = bar.segmentAt(point.position.x)
                    if (index >= 0)
                        pulse.open(index)
                }
            }
        }
        Flow {
            width: parent.width
            spacing: DesignMetrics.w(12)
            Repeater {
                model: 4
                delegate: Row {
                    id: key
                    required property int index
                    objectName: "pulseKey" + pulse.setups[index]
                    spacing: DesignMetrics.w(5)
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: DesignMetrics.w(7)
                        height: width
                        radius: width / 2
                        color: pulse.colors[key.index]
                    }
                    AppText {
                        text: (pulse.counts[key.index] ?? 0) + " " + pulse.words[key.index]
                        style: AppTextStyle.text11Medium.textSecondary
                    }
                    TapHandler { onTapped: pulse.open(key.index) }
                }
            }
        }
    }
}
