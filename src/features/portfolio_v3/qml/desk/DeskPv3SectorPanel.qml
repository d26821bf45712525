import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.PortfolioV3

// The money of the priced open holdings by sector: a donut and its legend,
// seven sectors and a row summing the rest.
DeskPanel {
    id: panel
    objectName: "deskPv3Sectors"

    property var book: null // DeskPv3Book
    // New figures update the legend's lines in place.
    readonly property int rowCount: book ? book.sectorRows.count : 0
    readonly property var palette: [DeskPalette.brandGreen, DeskPalette.blue, "#7C3AED", DeskPalette.amber,
                                    DeskPalette.cyan, "#D6336C", DeskPalette.violet, DeskPalette.neutral]
    readonly property bool wide: width - 2 * padding >= 360

    title: "Sectors"
    expand: true

    Item {
        DeskEmpty {
            visible: panel.rowCount === 0
            anchors.centerIn: parent
            compact: true
            icon: "chart-pie"
            title: "No prices yet"
        }
        Flickable {
            visible: panel.rowCount > 0
            anchors.fill: parent
            contentHeight: panel.wide ? height : donut.height + 14 + legend.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Item {
                id: donut
                width: 128
                height: 128
                x: panel.wide ? 0 : (parent.width - width) / 2
                Canvas {
                    id: ring
                    objectName: "deskPv3Donut"
                    anchors.fill: parent
                    readonly property var values: panel.book ? panel.book.sectorShares : []
                    readonly property var colours: (panel.book ? panel.book.sectorColours : []).map(c => panel.palette[c])
                    readonly property color track: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0.06, 0.09, 0.16, 0.05)
                    onValuesChanged: requestPaint()
                    onColoursChanged: requestPaint()
                    onTrackChanged: requestPaint()
                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        const r = Math.min(width, height) / 2 - 7
                        ctx.lineWidth = 14
                        ctx.lineCap = "butt"
                        ctx.strokeStyle = track
                        ctx.beginPath()
                        ctx.arc(width / 2, height / 2, r, 0, 2 * Math.PI)
                        ctx.stroke()
                        const sum = values.reduce((a, b) => a + b, 0)
                        if (sum <= 0)
                            return
                        let angle = -Math.PI / 2
                        for (let i = 0; i < values.length; ++i) {
                            const sweep = values[i] / sum * 2 * Math.PI
                            const drawn = values.length === 1 ? sweep : Math.max(0.001, sweep - 0.025)
                            ctx.strokeStyle = colours[i]
                            ctx.beginPath()
                            ctx.arc(width / 2, height / 2, r, angle, angle + drawn)
                            ctx.stroke()
                            angle += sweep
                        }
                    }
                }
                Column {
                    anchors.centerIn: parent
                    AppText { objectName: "deskPv3SectorTotal"; anchors.horizontalCenter: parent.horizontalCenter; text: panel.book ? panel.book.sectorTotalText : ""; style: DeskText.number.size(13.5) }
                    AppText { anchors.horizontalCenter: parent.horizontalCenter; text: panel.book ? panel.book.sectorCaption : ""; style: DeskText.caption }
                }
            }
            Column {
                id: legend
                x: panel.wide ? donut.width + 20 : 0
                y: panel.wide ? Math.max(0, (parent.height - height) / 2) : donut.height + 14
                width: panel.wide ? parent.width - donut.width - 20 : parent.width
                // By counts, so new figures update the lines in place.
                Repeater {
                    model: panel.rowCount
                    delegate: Item {
                        id: lrow
                        required property int index
                        // Written by the line itself.
                        property alias name: nameLabel.text
                        property alias valueText: valueLabel.text
                        property alias shareText: shareLabel.text
                        readonly property double value: line.value
                        objectName: "deskPv3Legend"
                        width: legend.width
                        height: 25
                        DeskPv3SectorLine {
                            id: line
                            book: panel.book
                            index: lrow.index
                            line: lrow
                        }
                        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 8; height: 8; radius: 2; color: panel.palette[line.colour] }
                        AppText {
                            id: nameLabel
                            x: 17
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 17 - 8 - 116
                            textFormat: Text.PlainText
                            style: DeskText.label.color(DeskPalette.text)
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        AppText {
                            id: valueLabel
                            objectName: "deskPv3LegendValue"
                            anchors.right: parent.right
                            anchors.rightMargin: 52
                            width: 64
                            horizontalAlignment: Text.AlignRight
                            anchors.verticalCenter: parent.verticalCenter
                            style: DeskText.numberSmall.color(DeskPalette.textMuted)
                        }
                        AppText {
                            id: shareLabel
                            objectName: "deskPv3LegendShare"
                            anchors.right: parent.right
                            width: 52
                            horizontalAlignment: Text.AlignRight
                            anchors.verticalCenter: parent.verticalCenter
                            style: DeskText.numberSmall.weight(Font.DemiBold).color(DeskPalette.text)
                        }
                        HoverHandler { id: lhover }
                        ToolTip.visible: lhover.hovered
                        ToolTip.delay: 400
                        // Read on hover: a tick rewords every line's tooltip.
                        ToolTip.text: lhover.hovered ? line.tooltip : ""
                    }
                }
            }
        }
    }
}
