import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.TrendingStocks

// The activity score as flames and its figure; the heat's name on hover.
Item {
    id: cell

    property real score: 0

    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    implicitWidth: meter.implicitWidth + 8 + 24
    height: 20

    TrendingFlameMeter {
        id: meter
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: figure.left
        anchors.rightMargin: 8
        score: cell.score
        size: 13
        // A row made by a scroll or a tick shows its score, not a growth.
        duration: 0
    }
    AppText {
        textFormat: Text.PlainText
        id: figure
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        horizontalAlignment: Text.AlignRight
        text: Math.round(cell.score)
        style: DeskText.number
    }
    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered
    ToolTip.delay: 500
    ToolTip.text: TrendingWords.heatOf(cell.score).label
}
