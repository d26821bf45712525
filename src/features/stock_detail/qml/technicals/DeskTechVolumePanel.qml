import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.StockDetail

// "Volume": the day's volume against its average, and what it reads.
DeskPanel {
    id: panel
    objectName: "techVolume"

    // techVolume of the document.
    property var read: ({})

    title: "Volume"
    titleTrailing: TechPill { visible: panel.read.spike === true; text: "Spike"; color: DeskPalette.amber }

    TechColours { id: colours }

    Column {
        Item {
            width: parent.width
            height: 64
            Row {
                y: 6
                spacing: 8
                AppText {
                    id: ratio
                    objectName: "techVolumeRatio"
                    text: panel.read.ratioText || ""
                    style: DeskText.numberLarge.size(26).color(colours.of(panel.read.ratioColour))
                }
                AppText {
                    anchors.baseline: ratio.baseline
                    text: "of avg volume"
                    style: DeskText.caption
                }
            }
            TechRatioBar {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 6
                width: parent.width
                ratio: panel.read.ratio || 0
                color: colours.of(panel.read.barColour)
                HoverHandler { id: barHover }
                ToolTip.text: "Scale to 3x, the mark is 1x"
                ToolTip.delay: 400
                ToolTip.visible: barHover.hovered
            }
        }
        Repeater {
            model: panel.read.rows || []
            TechRow { required property var modelData; width: parent.width; row: modelData; topRule: true }
        }
    }
}
