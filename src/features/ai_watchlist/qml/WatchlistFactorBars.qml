import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.AiWatchlist

// One labelled bar per factor: its icon, a dot where the preset weighs it 0.2 or more, the measurement and the score.
Column {
    id: bars
    property var row: ({})
    property var weights: ({})
    property real progress: 1

    spacing: DesignMetrics.w(12)
    Repeater {
        model: AiWatchlistWords.factors()
        delegate: Column {
            id: line
            required property var modelData
            readonly property var entry: (bars.row.breakdown ?? {})[modelData.key] ?? null
            readonly property int score: entry && entry.present ? entry.score : 0
            readonly property string colorKey: AiWatchlistWords.scoreColorKey(score)
            readonly property color tint: colorKey === "gain" ? AppColors.gain : colorKey === "loss" ? AppColors.loss : colorKey
            readonly property real weight: bars.weights[modelData.key] ?? 0
            objectName: "factorBar_" + modelData.key
            width: bars.width
            spacing: DesignMetrics.w(5)
            Item {
                width: parent.width
                height: labelRow.implicitHeight
                Row {
                    id: labelRow
                    spacing: DesignMetrics.w(6)
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: AiWatchlistWords.icon(line.modelData.key); size: DesignMetrics.sp(14); color: AppColors.textSecondary }
                    AppText { anchors.verticalCenter: parent.verticalCenter; text: line.modelData.label; style: AppTextStyle.text13Medium.textPrimary }
                    Rectangle {
                        objectName: "weightDot"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: line.weight >= 0.2
                        width: 6; height: 6; radius: 3
                        color: "#009E72"
                    }
                }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: DesignMetrics.w(8)
                    AppText {
                        objectName: "rawText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: line.entry ? line.entry.rawText : "\u2014"
                        style: AppTextStyle.text12Regular.textTertiary
                    }
                    AppText {
                        objectName: "scoreText"
                        anchors.verticalCenter: parent.verticalCenter
                        width: DesignMetrics.w(26)
                        horizontalAlignment: Text.AlignRight
                        text: line.score
                        style: AppTextStyle.text13SemiBold.color(line.tint)
                    }
                }
            }
            Rectangle {
                width: parent.width
                height: 7
                radius: 3.5
                color: AppColors.withOpacityFactor(AppColors.border, 0.6)
                Rectangle {
                    objectName: "barFill"
                    width: parent.width * line.score / 100 * Math.max(0, Math.min(1, bars.progress))
                    height: parent.height
                    radius: 3.5
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: AppColors.withOpacityFactor(line.tint, 0.6) }
                        GradientStop { position: 1; color: line.tint }
                    }
                }
            }
        }
    }
}
