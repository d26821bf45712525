import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.BrokerHeatmap

// The sector map's colour scale, from most sold to most bought.
Row {
    spacing: 6
    AppText { anchors.verticalCenter: parent.verticalCenter; text: "Sold"; style: DeskText.caption.size(10.5) }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        height: 6
        radius: 3
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: { void DeskPalette.isDark; return HeatmapFigures.tileColor(-1) } }
            GradientStop { position: 0.25; color: { void DeskPalette.isDark; return HeatmapFigures.tileColor(-0.3) } }
            GradientStop { position: 0.5; color: { void DeskPalette.isDark; return HeatmapFigures.tileColor(0) } }
            GradientStop { position: 0.75; color: { void DeskPalette.isDark; return HeatmapFigures.tileColor(0.3) } }
            GradientStop { position: 1; color: { void DeskPalette.isDark; return HeatmapFigures.tileColor(1) } }
        }
    }
    AppText { anchors.verticalCenter: parent.verticalCenter; text: "Bought"; style: DeskText.caption.size(10.5) }
}
