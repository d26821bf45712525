import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The hints of a bulk deal as chips that wrap onto further lines. Each hint
// is {text, tone}, tone "good", "bad", "info" or "neutral".
Flow {
    id: chips

    property var hints: []

    function toneColor(tone) {
        switch (tone) {
        case "good": return AppColors.success
        case "bad": return "#EF4444"
        case "info": return AppColors.info
        }
        return AppColors.textSecondary
    }
    function toneIcon(tone) {
        switch (tone) {
        case "good": return "trending-up"
        case "bad": return "trending-down"
        case "info": return "zap"
        }
        return "repeat"
    }

    spacing: DesignMetrics.w(6)

    Repeater {
        model: chips.hints
        delegate: BrokerChip {
            required property var modelData
            objectName: "bulkHint"
            maxWidth: chips.width
            text: modelData.text
            tint: chips.toneColor(modelData.tone)
            icon: chips.toneIcon(modelData.tone)
        }
    }
}
