import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// One exit target: price and quantity to sell, its alert and a note.
Rectangle {
    id: card
    objectName: "targetCard"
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
            accent: AppColors.loss
            title: "Target " + (card.position + 1)
            removable: card.removable
            onRemoved: card.editor.removeTarget(card.row)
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
                label: "Target Price (Rs)"; hint: "e.g. 1450"; decimal: true
                text: card.row.priceText
                onEdited: t => card.row.priceText = t
            }
            LabeledField {
                Layout.fillWidth: true; Layout.preferredWidth: 1
                label: "Qty to Sell"; hint: "units"
                text: card.row.unitsText
                onEdited: t => card.row.unitsText = t
            }
        }
        NoteField {
            Layout.fillWidth: true
            row: card.row
            accent: AppColors.loss
            closedLabel: "Add exit note (optional)"
            hint: "Why exit here? (e.g. prior resistance)"
        }
    }
}
