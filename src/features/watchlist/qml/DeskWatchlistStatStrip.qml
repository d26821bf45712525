import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The figures over the whole list above the table: stocks, up / down,
// average change and, from 720 wide, the best and worst movers.
DeskPanel {
    id: strip
    objectName: "deskWatchlistStats"

    required property var stats
    readonly property bool roomy: width >= 720
    readonly property bool hasBest: roomy && stats.best !== undefined
    readonly property bool hasWorst: roomy && stats.worst !== undefined
    readonly property string stocksCaption: {
        const parts = []
        if (stats.starred > 0)
            parts.push(stats.starred + " starred")
        if (stats.withAlert > 0)
            parts.push(stats.withAlert + (stats.withAlert === 1 ? " alert" : " alerts"))
        return parts.join(" · ")
    }

    height: 72
    padding: 0

    Item {
        id: figures
        readonly property int count: 3 + (strip.hasBest ? 1 : 0) + (strip.hasWorst ? 1 : 0)
        readonly property real cellWidth: width / count
        implicitHeight: 72

        Item {
            x: 0
            width: figures.cellWidth; height: 72
            DeskStat {
                objectName: "deskWatchlistStatStocks"
                anchors.verticalCenter: parent.verticalCenter
                x: 16
                width: Math.max(1, parent.width - 32)
                label: "Stocks"
                value: String(strip.stats.total)
                sub: strip.stocksCaption
            }
        }
        Item {
            x: figures.cellWidth
            width: figures.cellWidth; height: 72
            Rectangle { y: 16; width: 1; height: 40; color: DeskPalette.hairline }
            DeskWatchlistBreadth {
                anchors.verticalCenter: parent.verticalCenter
                x: 16
                up: strip.stats.up
                down: strip.stats.down
                unchanged: strip.stats.unchanged
            }
        }
        Item {
            x: 2 * figures.cellWidth
            width: figures.cellWidth; height: 72
            Rectangle { y: 16; width: 1; height: 40; color: DeskPalette.hairline }
            DeskStat {
                objectName: "deskWatchlistStatAverage"
                anchors.verticalCenter: parent.verticalCenter
                x: 16
                width: Math.max(1, parent.width - 32)
                label: "Avg change"
                value: strip.stats.average === undefined ? "-" : DeskFormat.percent(strip.stats.average)
                valueColor: DeskPalette.tones.change(strip.stats.average ?? null)
            }
        }
        Item {
            x: 3 * figures.cellWidth
            visible: strip.hasBest
            width: figures.cellWidth; height: 72
            Rectangle { y: 16; width: 1; height: 40; color: DeskPalette.hairline }
            DeskStat {
                objectName: "deskWatchlistStatBest"
                anchors.verticalCenter: parent.verticalCenter
                x: 16
                width: Math.max(1, parent.width - 32)
                label: "Best"
                value: strip.stats.best ?? ""
                sub: strip.hasBest ? DeskFormat.percent(strip.stats.bestChange) : ""
                subColor: DeskPalette.tones.change(strip.hasBest ? strip.stats.bestChange : null)
            }
        }
        Item {
            x: (strip.hasBest ? 4 : 3) * figures.cellWidth
            visible: strip.hasWorst
            width: figures.cellWidth; height: 72
            Rectangle { y: 16; width: 1; height: 40; color: DeskPalette.hairline }
            DeskStat {
                objectName: "deskWatchlistStatWorst"
                anchors.verticalCenter: parent.verticalCenter
                x: 16
                width: Math.max(1, parent.width - 32)
                label: "Worst"
                value: strip.stats.worst ?? ""
                sub: strip.hasWorst ? DeskFormat.percent(strip.stats.worstChange) : ""
                subColor: DeskPalette.tones.change(strip.hasWorst ? strip.stats.worstChange : null)
            }
        }
    }
}
