import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Market
import Tessaron.ScannerKit

// The desktop body of the sector-wise page: side, period and sector in the
// side pane, every row of the chosen side in the table.
DeskToolLayout {
    id: view
    objectName: "smSectorwiseView"

    property bool loading: false
    property var rows: null
    property int accumulatorCount: 0
    property int distributorCount: 0
    property bool accumulation: true
    property var sideAction: null
    property int timeframe: 0
    property var timeframeAction: null
    property string sectorSlug: ""
    property var sectors: [] // [{slug, displayName}]
    property var sectorAction: null
    property var refreshAction: null
    property string dateRange: ""
    property var openAction: null

    readonly property color tint: accumulation ? DeskPalette.gain : DeskPalette.loss

    title: "Sector-Wise A/D"
    icon: DeskToolIcon { icon: "layout-grid" }
    trailing: DeskFreshness { asOf: BIFmt.dataDateRange(view.dateRange) }
    actions: [
        DeskButton { objectName: "sectorwiseRefresh"; label: "Refresh"; icon: "refresh-cw"; compact: true; pressAction: view.refreshAction }
    ]
    side: [
        DeskPaneSection {
            title: "Show"
            DeskOptionList {
                objectName: "sectorwiseSides"
                width: parent.width
                options: [{value: 1, label: "Accumulation", color: DeskPalette.gain, count: view.loading ? undefined : view.accumulatorCount},
                          {value: 0, label: "Distribution", color: DeskPalette.loss, count: view.loading ? undefined : view.distributorCount}]
                selected: view.accumulation ? 1 : 0
                changeAction: v => { if (view.sideAction) view.sideAction(v === 1) }
            }
        },
        DeskPaneSection {
            title: "Period"
            DeskOptionList {
                objectName: "sectorwisePeriods"
                width: parent.width
                options: AccDistTimeframes.options().map(o => ({value: o.value, label: o.label.toLowerCase()}))
                selected: view.timeframe
                changeAction: v => { if (view.timeframeAction) view.timeframeAction(v) }
            }
        },
        DeskPaneSection {
            title: "Sector"
            DeskOptionList {
                objectName: "sectorwiseSectors"
                width: parent.width
                options: [{value: "", label: "All sectors"}].concat(view.sectors.map(s => ({value: s.slug, label: s.displayName})))
                selected: view.sectorSlug
                changeAction: v => { if (view.sectorAction) view.sectorAction(v) }
            }
        }
    ]
    body: Item {
        DeskSkeletonRows { visible: view.loading; width: parent.width; count: 8 }
        DeskEmpty {
            objectName: "sectorwiseDeskEmpty"
            anchors.centerIn: parent
            visible: !view.loading && (view.rows === null || view.rows.count === 0)
            icon: "inbox"
            title: view.accumulation ? "0 brokers buying" : "0 brokers selling"
        }
        ListView {
            objectName: "sectorwiseDeskRows"
            anchors.fill: parent
            anchors.margins: 12
            visible: !view.loading && view.rows !== null && view.rows.count > 0
            clip: true
            model: view.rows
            delegate: Rectangle {
                id: line
                required property int index
                required property string symbol
                required property string brokerId
                required property string brokerName
                required property string percent
                required property string netAmount
                required property string netQuantity
                required property string average
                width: ListView.view.width
                height: 40
                color: hover.hovered ? DeskPalette.hover : (index % 2 === 0 ? "transparent" : DeskPalette.surfaceAlt)
                Row {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    spacing: 12
                    AppText { width: 90; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: line.symbol; style: DeskText.label }
                    AppText {
                        objectName: "deskSectorwiseBroker-" + line.index
                        width: parent.width - 90 - 70 - 130 - 110 - 100 - 5 * parent.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: line.brokerName + "  #" + line.brokerId
                        style: DeskText.body
                    }
                    AppText { width: 70; horizontalAlignment: Text.AlignRight; anchors.verticalCenter: parent.verticalCenter; text: line.percent; style: DeskText.number }
                    AppText { width: 130; horizontalAlignment: Text.AlignRight; anchors.verticalCenter: parent.verticalCenter; text: line.netAmount; style: DeskText.number.color(view.tint) }
                    AppText { width: 110; horizontalAlignment: Text.AlignRight; anchors.verticalCenter: parent.verticalCenter; text: line.netQuantity; style: DeskText.caption }
                    AppText { width: 100; horizontalAlignment: Text.AlignRight; anchors.verticalCenter: parent.verticalCenter; text: line.average; style: DeskText.caption }
                }
                HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
                TapHandler { onTapped: { if (view.openAction) view.openAction(line.symbol) } }
            }
        }
    }
}
