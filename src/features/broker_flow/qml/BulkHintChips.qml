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

    // A card in a list is handed another deal's hints as the list reuses it:
    // the chips made stay and take the new hints, those beyond them hidden;
    // only more hints than chips make the chips again.
    property int made: 0
    function makeEnough() {
        if (hints.length > made)
            made = hints.length
    }
    onHintsChanged: makeEnough()
    Component.onCompleted: makeEnough()

    Repeater {
        model: chips.made
        delegate: BrokerChip {
            required property int index
            readonly property var hint: index < chips.hints.length ? chips.hints[index] : null
            objectName: "bulkHint"
            visible: hint !== null
            maxWidth: chips.width
            text: hint ? hint.text : ""
            tint: chips.toneColor(hint ? hint.tone : "")
            icon: chips.toneIcon(hint ? hint.tone : "")
        }
    }
}
