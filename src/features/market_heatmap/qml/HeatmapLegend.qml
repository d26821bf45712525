import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.MarketHeatmap

// The colour scale from -3 % through flat to +3 %, and how to read the map.
RowLayout {
    spacing: 6

    AppText { text: "-3%"; style: AppTextStyle.text10Medium.textSecondary }
    Rectangle {
        objectName: "legendStrip"
        implicitWidth: 64
        implicitHeight: 8
        radius: 4
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: HeatmapText.colorFor(-3) }
            GradientStop { position: 0.5; color: HeatmapText.colorFor(0) }
            GradientStop { position: 1; color: HeatmapText.colorFor(3) }
        }
    }
    AppText { text: "+3%"; style: AppTextStyle.text10Medium.textSecondary }
    AppText {
        Layout.fillWidth: true
        Layout.leftMargin: 8
        horizontalAlignment: Text.AlignRight
        text: "Size = turnover · Tap a box to open it"
        style: AppTextStyle.text10Regular.textTertiary
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
