import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.StockDetail

// The card heading the technicals dashboard: the score on its gauge, the
// verdict in words and colour, how many signals took part and how they
// split, the component tiles, the data's freshness and the tab's refresh.
// From 940 pixels inside its padding the tiles stand at the right of the
// score; narrower, they stretch across below a rule.
Item {
    id: card
    objectName: "techVerdict"

    // techVerdict of the document (techpanels.h).
    property var read: ({})
    property var refreshAction: null

    readonly property bool wide: width - 38 >= 940
    readonly property bool hasSummary: read.hasSummary === true
    readonly property var tiles: read.tiles || []
    readonly property color verdictColour: colours.of(read.colour)

    TechColours { id: colours }

    implicitHeight: 36 + (wide ? Math.max(main.height, tileStrip.implicitHeight)
                               : main.height + (tiles.length > 0 ? 17 + tileStrip.implicitHeight : 0))

    DeskSurface {
        anchors.fill: parent
        radius: 12
        borderWidth: 1
        shadowStrength: DeskPalette.isDark ? 0 : 0.6
    }
    // The tint runs from the top-left corner to the bottom edge 60 % across,
    // a direction a Rectangle's gradient can't take.
    Canvas {
        id: tint
        objectName: "techVerdictTint"
        anchors.fill: parent
        anchors.margins: 1
        readonly property color from: Qt.tint(DeskPalette.surface, Qt.alpha(card.verdictColour, DeskPalette.isDark ? 0.07 : 0.045))
        readonly property color to: DeskPalette.surface
        onFromChanged: requestPaint()
        onToChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const fill = ctx.createLinearGradient(0, 0, width * 0.6, height)
            fill.addColorStop(0, from)
            fill.addColorStop(1, to)
            ctx.beginPath()
            ctx.roundedRect(0, 0, width, height, 11, 11)
            ctx.fillStyle = fill
            ctx.fill()
        }
    }

    Row {
        id: freshness
        objectName: "techFreshness"
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 18
        spacing: 8
        DeskFreshness {
            anchors.verticalCenter: parent.verticalCenter
            live: card.read.live === true
            asOf: card.read.freshness || ""
        }
        DeskIconButton {
            objectName: "techRefresh"
            icon: "refresh-cw"
            tooltip: "Refresh"
            boxSize: 32
            iconSize: 17
            pressAction: card.refreshAction
        }
    }

    Item {
        id: main
        x: 22
        y: 18
        width: card.wide ? implicitWidth : card.width - 38 - freshness.width - 12
        height: scoreRow.height * scoreRow.scale
        implicitWidth: scoreRow.implicitWidth

        Row {
            id: scoreRow
            spacing: 24
            transformOrigin: Item.TopLeft
            // Scaled down as a whole when it does not fit, never enlarged.
            scale: card.wide ? 1 : Math.min(1, main.width / Math.max(1, implicitWidth))

            TechArcGauge {
                objectName: "techScoreGauge"
                visible: card.hasSummary
                size: 128
                value: card.read.gauge || 0
                strokeWidth: 10
                gradientColours: [DeskPalette.loss, DeskPalette.amber, DeskPalette.gain]
                knobColour: card.verdictColour
                Column {
                    anchors.centerIn: parent
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: card.read.score === undefined ? "" : String(card.read.score)
                        style: DeskText.numberHero.size(34)
                    }
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "of 100"
                        style: DeskText.caption
                    }
                }
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                AppText {
                    objectName: "techVerdictLabel"
                    text: card.read.label || ""
                    textFormat: Text.PlainText
                    style: DeskText.display.size(30).letterSpacing(-0.6)
                           .color(colours.of(card.read.labelColour, DeskPalette.textSecondary))
                }
                AppText {
                    objectName: "techSignalCount"
                    visible: card.hasSummary
                    text: card.read.count || ""
                    style: DeskText.label.size(13)
                }
                Column {
                    objectName: "techBalance"
                    visible: card.read.balance === true
                    width: 236
                    spacing: 4
                    TechBalanceBar {
                        width: parent.width
                        leftAmount: card.read.bullWeight || 0
                        rightAmount: card.read.bearWeight || 0
                    }
                    Item {
                        width: parent.width
                        height: bulls.implicitHeight
                        AppText { id: bulls; text: card.read.bulls || ""; style: DeskText.caption.weight(600).color(DeskPalette.gain) }
                        AppText { anchors.right: parent.right; text: card.read.bears || ""; style: DeskText.caption.weight(600).color(DeskPalette.loss) }
                    }
                }
            }
        }
    }

    Rectangle {
        visible: !card.wide && card.tiles.length > 0
        x: 22
        y: main.y + main.height + 8
        width: card.width - 38
        height: 1
        color: colours.hairline
    }

    Item {
        id: tileStrip
        objectName: "techTiles"
        readonly property bool stretch: !card.wide
        visible: card.tiles.length > 0
        x: card.wide ? card.width - 16 - width : 22
        y: card.wide ? freshness.y + freshness.height + 12 : main.y + main.height + 17
        width: tilesRow.width
        height: implicitHeight
        implicitHeight: Math.max(0, ...tileRepeater.heights)

      Row {
        id: tilesRow
        Repeater {
            id: tileRepeater
            readonly property var heights: { const list = []; for (let i = 0; i < count; ++i) list.push(itemAt(i) ? itemAt(i).implicitHeight : 0); return list }
            model: card.tiles

            Item {
                id: tileItem
                required property var modelData
                required property int index
                readonly property real inset: index > 0 ? 16 : 0
                readonly property real natural: Math.max(tileCaption.implicitWidth, tileValue.implicitWidth, tileDetail.implicitWidth)
                objectName: "techTile_" + modelData.label
                width: tileStrip.stretch ? (card.width - 38) / card.tiles.length : inset + natural + 16
                implicitHeight: tileColumn.implicitHeight
                height: tileStrip.implicitHeight

                Rectangle {
                    visible: tileItem.index > 0
                    width: 1
                    height: parent.height
                    color: colours.hairline
                }
                Column {
                    id: tileColumn
                    x: tileItem.inset
                    width: tileItem.width - tileItem.inset - 8
                    spacing: 2
                    TechCaption { id: tileCaption; width: Math.min(implicitWidth, tileColumn.width); text: tileItem.modelData.label }
                    AppText {
                        id: tileValue
                        width: Math.min(implicitWidth, tileColumn.width)
                        text: tileItem.modelData.value
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        style: DeskText.body.size(15).weight(600).color(colours.of(tileItem.modelData.colour))
                    }
                    AppText {
                        id: tileDetail
                        text: tileItem.modelData.detail || " "
                        style: DeskText.numberSmall.size(11).weight(500).color(DeskPalette.textMuted)
                    }
                }
                HoverHandler { id: tileHover }
                ToolTip.text: tileItem.modelData.hint
                ToolTip.delay: 400
                ToolTip.visible: tileHover.hovered
            }
        }
      }
    }
}
