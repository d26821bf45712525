import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// Up to three figures of a row side by side, each its value over its caption.
Row {
    id: statsRow
    objectName: "inlineStats"

    property var stats: []
    readonly property var shown: (stats || []).slice(0, 3)

    Repeater {
        model: statsRow.shown
        delegate: Column {
            required property var modelData
            required property int index
            objectName: "stat_" + index
            width: statsRow.width / Math.max(1, statsRow.shown.length)
            spacing: DesignMetrics.w(2)
            AppText {
                objectName: "statValue"
                width: parent.width - DesignMetrics.w(6)
                text: modelData.value
                style: AppTextStyle.text13SemiBold.textPrimary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppText {
                objectName: "statLabel"
                width: parent.width - DesignMetrics.w(6)
                text: modelData.label
                style: AppTextStyle.text10Medium.textTertiary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
