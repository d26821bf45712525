import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.BrokerHeatmap

// A side-pane sector's net flow without "Rs ", coloured by its sign.
AppText {
    property real amount: 0

    text: HeatmapFigures.netText(amount)
    style: DeskText.numberSmall.color(amount > 0 ? DeskPalette.gain : amount < 0 ? DeskPalette.loss : DeskPalette.neutral)
}
