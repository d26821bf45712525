import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.StockDetail

// "Momentum": the RSI on a small gauge with its zone, change and recent
// line, then the MACD, moving-average and Bollinger rows. "Live" while the
// RSI shown is the session's own.
DeskPanel {
    id: panel
    objectName: "techMomentum"

    // techMomentum of the document.
    property var read: ({})
    readonly property color rsiColour: colours.of(read.colour)

    title: "Momentum"
    titleTrailing: TechPill { visible: panel.read.live === true; text: "Live"; color: DeskPalette.gain }

    TechColours { id: colours }

    Column {
        Item {
            objectName: "techRsi"
            visible: panel.read.hasRsi === true
            width: parent.width
            height: visible ? 64 : 0

            TechArcGauge {
                id: gauge
                size: 64
                value: panel.read.gauge || 0
                strokeWidth: 6
                bands: [{from: 0, to: 0.3, color: Qt.alpha(DeskPalette.gain, 0.55)},
                        {from: 0.7, to: 1, color: Qt.alpha(DeskPalette.loss, 0.55)}]
                knobColour: colours.of(panel.read.knob)
                AppText {
                    anchors.centerIn: parent
                    text: panel.read.value || "-"
                    style: DeskText.number.size(14.5).weight(700).color(panel.rsiColour)
                }
            }
            Column {
                id: rsiText
                anchors.left: gauge.right
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                TechCaption { text: panel.read.caption || "" }
                AppText {
                    objectName: "techRsiZone"
                    text: panel.read.zone || ""
                    textFormat: Text.PlainText
                    style: DeskText.title.size(15).color(panel.rsiColour)
                }
                AppText {
                    visible: (panel.read.line || "").length > 0
                    text: panel.read.line || ""
                    textFormat: Text.PlainText
                    style: (panel.read.lineColour === "amber" ? DeskText.caption : DeskText.numberSmall.size(11))
                           .color(colours.of(panel.read.lineColour))
                }
            }
            TechMiniLine {
                objectName: "techRsiLine"
                anchors.left: rsiText.right
                anchors.leftMargin: 16
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: panel.read.series !== undefined
                values: panel.read.series || []
                HoverHandler { id: lineHover }
                ToolTip.text: panel.read.seriesTip || ""
                ToolTip.delay: 400
                ToolTip.visible: lineHover.hovered
            }
        }
        Repeater {
            model: panel.read.rows || []
            TechRow {
                id: momentumRow
                required property var modelData
                width: parent.width
                row: modelData
                topRule: true
                trailing: modelData.label === "MACD" ? macdTrailing : null
                Component {
                    id: macdTrailing
                    Row {
                        spacing: 8
                        TechMiniHistogram {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: momentumRow.modelData.histogram !== undefined
                            values: momentumRow.modelData.histogram || []
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: momentumRow.modelData.value
                            style: DeskText.number.color(colours.of(momentumRow.modelData.valueColour))
                        }
                    }
                }
            }
        }
    }
}
