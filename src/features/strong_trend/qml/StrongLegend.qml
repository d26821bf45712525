import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The run chart's legend: rises, falls and the last swing levels.
Flow {
    objectName: "strongLegend"
    spacing: DesignMetrics.w(16)
    Repeater {
        model: [
            { colour: AppColors.gain, text: "HH / HL" },
            { colour: AppColors.loss, text: "LL / LH" },
            { colour: "#C98F0A", text: "Last swing level" }
        ]
        delegate: Row {
            required property var modelData
            spacing: DesignMetrics.w(5)
            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 7; height: 7; radius: 3.5; color: modelData.colour }
            AppText { anchors.verticalCenter: parent.verticalCenter; text: modelData.text; style: AppTextStyle.text10Regular.size(DesignMetrics.sp(9)).color(AppColors.textTertiary) }
        }
    }
}
