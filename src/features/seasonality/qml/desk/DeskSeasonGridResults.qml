import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.Seasonality

// The Grid and Ahead views: every sector and index against the months as a
// heatmap (the last grid kept while a new one loads or fails), and ahead,
// the top sector of each month beside it (under it below 860 px).
Flickable {
    id: results
    objectName: "seasonGridResults"

    property var notifier: null
    property string title
    property bool ahead: false

    readonly property bool hasGrid: notifier !== null && notifier.hasGrid
    readonly property var grid: hasGrid ? notifier.grid : null
    readonly property bool loading: notifier === null || notifier.loading
    readonly property bool emptyGrid: hasGrid && (grid.months.length === 0 || grid.rows.length === 0)
    readonly property real columnWidth: Math.min(width - 40, 1200)
    readonly property bool besides: ahead && columnWidth >= 860

    function showCell(row, cell) {
        const name = row.kind === "index" ? row.name : DeskFormat.deskSectorName(row.name)
        results.shownRow = row
        results.shownCell = cell
        DeskDialogs.showDeskDialog(results, cellBody, name + " in " + cell.monthName, { subtitle: row.bsYears + " years" })
    }
    property var shownRow: null
    property var shownCell: null

    clip: true
    contentWidth: width
    contentHeight: layout.height + 40
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    DeskSeasonLoading { x: 20; y: 20; width: results.columnWidth; visible: results.loading && !results.hasGrid }
    DeskPanel {
        visible: !results.loading && !results.hasGrid || results.emptyGrid
        x: 20; y: 20
        width: results.columnWidth
        height: results.height - 40
        DeskError { visible: !results.hasGrid; anchors.centerIn: parent; retryAction: () => { if (results.notifier) results.notifier.invalidate() } }
        DeskEmpty { visible: results.emptyGrid; anchors.centerIn: parent; icon: "calendar-x"; title: "No history" }
    }

    Item {
        id: layout
        visible: results.hasGrid && !results.emptyGrid
        x: (results.width - results.columnWidth) / 2
        y: 20
        width: results.columnWidth
        height: results.besides ? Math.max(heat.height, leaders.height) : heat.height + (results.ahead ? 16 + leaders.height : 0)

        DeskPanel {
            id: heat
            objectName: "seasonHeatPanel"
            width: results.besides ? parent.width - 280 - 16 : parent.width
            title: results.title
            actions: [DeskSeasonHeatLegend { }]
            DeskSeasonHeatView {
                width: parent ? parent.width : 0
                grid: results.grid
                maxCellWidth: results.ahead ? 120 : 92
                cellAction: (row, cell) => results.showCell(row, cell)
            }
        }
        DeskPanel {
            id: leaders
            objectName: "seasonLeaders"
            visible: results.ahead
            x: results.besides ? parent.width - 280 : 0
            y: results.besides ? 0 : heat.height + 16
            width: results.besides ? 280 : parent.width
            title: "Top sector"
            Column {
                width: parent ? parent.width : 0
                Repeater {
                    model: results.grid ? results.grid.leaders : []
                    Item {
                        required property var modelData
                        required property int index
                        width: parent.width
                        height: 40
                        Rectangle { visible: parent.index > 0; width: parent.width; height: 1; color: DeskPalette.hairline }
                        AppText { width: 70; anchors.verticalCenter: parent.verticalCenter; text: modelData.monthName; style: DeskText.title }
                        AppText {
                            x: 70; width: parent.width - 70 - 64
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.kind === "index" ? modelData.name : DeskFormat.deskSectorName(modelData.name)
                            elide: Text.ElideRight
                            style: DeskText.label
                        }
                        AppText { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: SeasonKit.deskSigned(modelData.avgPct); style: DeskText.number.color(DeskPalette.tones.change(modelData.avgPct)) }
                    }
                }
            }
        }
    }

    Component {
        id: cellBody
        Column {
            spacing: 14
            width: 400
            Row {
                spacing: 28
                DeskStat { large: true; label: "Average"; value: results.shownCell ? SeasonKit.deskSigned(results.shownCell.avgPct) : "-"
                           valueColor: DeskPalette.tones.change(results.shownCell ? results.shownCell.avgPct : null) }
                DeskStat { large: true; label: "Hit rate"; value: results.shownCell ? SeasonKit.deskPlain(results.shownCell.hitRatePct) : "-" }
                DeskStat { large: true; label: "Years"; value: results.shownRow ? String(results.shownRow.bsYears) : "-" }
            }
            DeskScanTag {
                readonly property bool sig: results.shownCell !== null && results.shownCell.significant
                text: sig ? "Significant" : "Not significant"
                icon: sig ? "check-circle" : "circle"
                color: sig ? DeskControls.brandText : DeskPalette.textMuted
            }
        }
    }
}
