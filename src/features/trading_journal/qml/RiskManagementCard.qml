import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The stop loss (an absolute price) and the trailing stop (a gap below the
// peak), each with its alert switch.
Rectangle {
    id: card
    objectName: "riskCard"
    property var editor
    readonly property var summary: editor ? editor.summary : ({})

    implicitHeight: column.implicitHeight + DesignMetrics.w(28)
    radius: DesignMetrics.w(14)
    color: AppColors.surface
    border.color: AppColors.border

    ColumnLayout {
        id: column
        x: DesignMetrics.w(14)
        y: DesignMetrics.w(14)
        width: parent.width - 2 * x
        spacing: DesignMetrics.w(10)
        RowLayout {
            AppIcon { name: "shield"; size: DesignMetrics.sp(16); color: "#C98F0A" }
            AppText { text: "Risk Management"; style: AppTextStyle.text14SemiBold.textPrimary }
            AppText { Layout.fillWidth: true; text: "optional"; style: AppTextStyle.text11Regular.textTertiary }
        }
        RowLayout {
            spacing: DesignMetrics.w(10)
            LabeledField {
                Layout.fillWidth: true; Layout.preferredWidth: 1
                label: "Stop Loss (Rs)"; hint: "e.g. 1250"; decimal: true
                text: card.editor.stopLossText
                onEdited: t => card.editor.stopLossText = t
            }
            LabeledField {
                Layout.fillWidth: true; Layout.preferredWidth: 1
                label: "Trailing SL (Rs)"; hint: "e.g. 40"; decimal: true
                text: card.editor.trailingText
                onEdited: t => card.editor.trailingText = t
            }
        }
        RowLayout {
            LevelAlertToggle {
                objectName: "stopLossAlert"
                on: card.editor.stopLossAlert
                switchable: card.summary.stopHasValue ?? false
                onToggled: value => card.editor.stopLossAlert = value
            }
            Item { Layout.fillWidth: true }
            LevelAlertToggle {
                objectName: "trailingAlert"
                on: card.editor.trailingAlert
                switchable: card.summary.trailingHasValue ?? false
                disabledMessage: "Enter a trailing gap first"
                onToggled: value => card.editor.trailingAlert = value
            }
        }
        AppText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: "Stop Loss is an absolute price. Trailing SL is the gap (Rs) kept below the peak."
            style: AppTextStyle.text11Regular.textTertiary
        }
    }
}
