import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// One planned buy: amount and price, the suggested quantity with "Use",
// quantity, subtotal and buy fee (worked out by the editor), and a note.
Rectangle {
    id: card
    objectName: "entryCard"
    property int position: 0
    property var row
    property var editor
    property bool removable: false
    readonly property var figures: row ? row.figures : ({})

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

        CardHeader {
            accent: AppColors.gain
            title: "Entry " + (card.position + 1)
            removable: card.removable
            onRemoved: card.editor.removeEntry(card.row)
            LevelAlertToggle {
                on: card.row.alert
                switchable: card.figures.alertEnabled ?? false
                onToggled: value => card.row.alert = value
            }
        }
        RowLayout {
            spacing: DesignMetrics.w(10)
            LabeledField {
                Layout.fillWidth: true; Layout.preferredWidth: 1
                label: "Amount to Invest (Rs)"; hint: "e.g. 50000"
                text: card.row.amountText
                onEdited: t => card.row.amountText = t
            }
            LabeledField {
                Layout.fillWidth: true; Layout.preferredWidth: 1
                label: "Price per Share (Rs)"; hint: card.figures.priceHint ?? "Price"; decimal: true
                text: card.row.priceText
                onEdited: t => card.row.priceText = t
            }
        }
        Rectangle {
            id: strip
            objectName: "suggestedStrip"
            Layout.fillWidth: true
            implicitHeight: DesignMetrics.w(40)
            radius: DesignMetrics.w(10)
            color: Qt.alpha(AppColors.brandGreen, 0.08)
            readonly property bool usable: (card.figures.suggested ?? 0) > 0
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: DesignMetrics.w(10)
                anchors.rightMargin: DesignMetrics.w(6)
                AppIcon { name: "lightbulb"; size: DesignMetrics.sp(14); color: AppColors.brandGreen }
                AppText { text: "Suggested qty at price"; style: AppTextStyle.text12Regular.textSecondary }
                AppText { objectName: "suggestedQty"; Layout.fillWidth: true; text: card.figures.suggestedText ?? "—"; style: AppTextStyle.text13Bold.textPrimary }
                Rectangle {
                    objectName: "useSuggested"
                    implicitWidth: useRow.implicitWidth + DesignMetrics.w(14)
                    implicitHeight: DesignMetrics.w(28)
                    radius: height / 2
                    color: AppColors.brandGreen
                    opacity: strip.usable ? 1 : 0.3
                    Row {
                        id: useRow
                        anchors.centerIn: parent
                        spacing: DesignMetrics.w(3)
                        AppText { text: "Use"; style: AppTextStyle.text12SemiBold; color: "white" }
                        AppIcon { name: "arrow-right"; size: DesignMetrics.sp(12); color: "white" }
                    }
                    TapHandler { enabled: strip.usable; onTapped: card.editor.useSuggested(card.row) }
                }
            }
        }
        RowLayout {
            spacing: DesignMetrics.w(10)
            LabeledField {
                Layout.fillWidth: true; Layout.preferredWidth: 1
                label: "Quantity"; hint: "units"
                text: card.row.unitsText
                onEdited: t => card.row.unitsText = t
            }
            LabeledField {
                Layout.fillWidth: true; Layout.preferredWidth: 1
                label: "Subtotal (Rs)"; hint: "auto"; computed: true; value: card.figures.subtotal ?? ""
            }
            LabeledField {
                Layout.fillWidth: true; Layout.preferredWidth: 1
                label: "Buy Fee (Rs)"; hint: "auto"; computed: true; value: card.figures.fee ?? ""; valueColor: AppColors.loss
            }
        }
        NoteField {
            Layout.fillWidth: true
            row: card.row
            accent: AppColors.gain
            closedLabel: "Add trade note (optional)"
            hint: "Why this entry? (e.g. bounce off 20-DMA)"
        }
    }
}
