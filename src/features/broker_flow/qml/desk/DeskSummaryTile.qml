import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A caption over a figure on the faint tint; both shrink to the tile's width
// rather than wrap or cut.
//   DeskSummaryTile { caption: "Shares"; value: "1,200"; valueColor: DeskPalette.gain }
Rectangle {
    id: tile

    property string caption
    property string value
    property var valueColor: null

    implicitHeight: 12 + captionText.implicitHeight + 4 + valueText.implicitHeight + 12
    radius: 10
    color: DeskControls.neutralFill

    AppText {
        id: captionText
        objectName: "deskTileCaption"
        x: 12
        y: 12
        width: tile.width - 24
        text: tile.caption
        textFormat: Text.PlainText
        maximumLineCount: 1
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 7
        style: DeskText.caption
    }
    AppText {
        id: valueText
        objectName: "deskTileValue"
        x: 12
        anchors.top: captionText.bottom
        anchors.topMargin: 4
        width: tile.width - 24
        text: tile.value
        textFormat: Text.PlainText
        maximumLineCount: 1
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        style: DeskText.number.size(14).color(tile.valueColor !== null && tile.valueColor !== undefined
                                              ? tile.valueColor : DeskPalette.text)
    }
}
