import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.MarketHeatmap

// Up, down and flat counts and the total turnover of the boxes shown, over a
// thin bar split in proportion to the counts.
Rectangle {
    id: card

    required property MarketHeatmapModel model
    readonly property int total: model.up + model.down + model.flat

    implicitHeight: column.implicitHeight + 24
    radius: 12
    color: AppColors.card
    border.color: AppColors.border
    border.width: 1

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            HeatmapStat { objectName: "upStat"; caption: "Up"; value: String(card.model.up); valueColor: AppColors.gain }
            HeatmapStat { objectName: "downStat"; caption: "Down"; value: String(card.model.down); valueColor: AppColors.loss }
            HeatmapStat { objectName: "flatStat"; caption: "Flat"; value: String(card.model.flat); valueColor: AppColors.textSecondary }
            HeatmapStat {
                objectName: "turnoverStat"
                Layout.fillWidth: true
                alignRight: true
                caption: "Turnover"
                value: card.model.turnoverText
                valueColor: AppColors.textPrimary
            }
        }
        Item {
            objectName: "breadthBar"
            Layout.fillWidth: true
            implicitHeight: 6
            Rectangle {
                anchors.fill: parent
                radius: 3
                clip: true
                color: "transparent"
                Row {
                    anchors.fill: parent
                    Rectangle {
                        objectName: "upPart"
                        visible: card.model.up > 0
                        width: card.total > 0 ? parent.width * card.model.up / card.total : 0
                        height: parent.height
                        color: AppColors.gain
                    }
                    Rectangle {
                        objectName: "flatPart"
                        visible: card.model.flat > 0
                        width: card.total > 0 ? parent.width * card.model.flat / card.total : 0
                        height: parent.height
                        color: HeatmapText.neutral
                    }
                    Rectangle {
                        objectName: "downPart"
                        visible: card.model.down > 0
                        width: card.total > 0 ? parent.width * card.model.down / card.total : 0
                        height: parent.height
                        color: AppColors.loss
                    }
                }
            }
        }
    }
}
