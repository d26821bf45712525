import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Discovery

// Every pick's seven factor scores as a heat grid; a line selects its pick.
DiscoTablePanel {
    id: grid
    objectName: "wlFactorGrid"

    property var rows: []
    property var weights: ({})
    property var selection: null
    property var scoreColor: s => DeskPalette.gain

    readonly property var factors: [
        { key: "value", label: "Value", tip: "P/E against peers" },
        { key: "quality", label: "Quality", tip: "Net profit" },
        { key: "momentum", label: "Momentum", tip: "3 month price change" },
        { key: "rsi", label: "RSI", tip: "RSI entry timing" },
        { key: "trend", label: "Trend", tip: "Price against its average" },
        { key: "volume", label: "Volume", tip: "Volume against its average" },
        { key: "squeeze", label: "Squeeze", tip: "Bollinger squeeze" }
    ]
    readonly property real cellWidth: (width - 24 - 84) / 7

    height: column.implicitHeight + 2

    Column {
        id: column
        x: 12
        width: grid.width - 24
        AppText {
            textFormat: Text.PlainText
            height: 40
            verticalAlignment: Text.AlignVCenter
            text: "Factors"
            style: DeskText.title.size(14)
        }
        Row {
            height: 26
            Item { width: 84; height: 1 }
            Repeater {
                model: grid.factors
                delegate: Item {
                    required property var modelData
                    width: grid.cellWidth
                    height: 26
                    Row {
                        anchors.centerIn: parent
                        spacing: 4
                        AppText {
                            textFormat: Text.PlainText
                            text: modelData.label
                            style: DeskText.overline.size(11.5)
                            fontSizeMode: Text.HorizontalFit
                        }
                        Rectangle {
                            objectName: "weightDot-" + modelData.key
                            visible: (grid.weights[modelData.key] || 0) >= 0.2
                            anchors.verticalCenter: parent.verticalCenter
                            width: 5
                            height: 5
                            radius: 2.5
                            color: "#009E72"
                        }
                    }
                    HoverHandler { id: tipHover }
                    ToolTip.visible: tipHover.hovered
                    ToolTip.delay: 500
                    ToolTip.text: modelData.tip
                }
            }
        }
        Repeater {
            model: grid.rows
            delegate: DeskHover {
                required property var modelData
                objectName: "wlGridLine-" + modelData.symbol
                width: column.width
                height: 34
                radius: 6
                selected: grid.selection !== null && grid.selection.isSelected(modelData)
                tapAction: () => grid.selection.tap(modelData)
                Accessible.name: modelData.symbol
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    AppText {
                        textFormat: Text.PlainText
                        width: 84
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.symbol
                        style: DeskText.title.size(12.5)
                        elide: Text.ElideRight
                    }
                    Repeater {
                        model: grid.factors
                        delegate: Item {
                            required property var modelData
                            readonly property var entry: parent.parent.parent.modelData.breakdown[modelData.key]
                            readonly property bool present: entry !== undefined && entry.present
                            width: grid.cellWidth
                            height: 26
                            Rectangle {
                                anchors.fill: parent
                                anchors.margins: 2
                                radius: 6
                                readonly property color tint: parent.present ? grid.scoreColor(parent.entry.score) : DeskPalette.textMuted
                                color: parent.present
                                       ? Qt.rgba(tint.r, tint.g, tint.b, (DeskPalette.isDark ? 0.08 : 0.06) + parent.entry.score / 100 * 0.22)
                                       : (DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(15 / 255, 23 / 255, 42 / 255, 0.05))
                                AppText {
                                    textFormat: Text.PlainText
                                    anchors.centerIn: parent
                                    text: parent.parent.present ? Math.round(parent.parent.entry.score) : "-"
                                    style: DeskText.numberSmall.weight(700).color(parent.parent.present ? parent.tint : DeskPalette.textMuted)
                                }
                            }
                        }
                    }
                }
            }
        }
        Item { width: 1; height: 8 }
    }
}
