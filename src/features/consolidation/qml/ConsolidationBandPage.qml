import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.Consolidation

// One band's page: its blurb, the three filters, the count line, then the
// error, the list skeleton, the empty prompt or the cards, and the sectors
// with most coiling stocks. It scrolls under the page's header, which covers
// `topInset` at the top; a pull refreshes.
AppRefreshIndicator {
    id: bandPage
    objectName: "coilBandPage_" + band

    required property string band
    required property Item host
    property real topInset: 0

    readonly property var n: host.n
    readonly property Flickable flick: scroller
    readonly property real scrolled: scroller.contentY
    // Read again on every new state (hasResponse notifies with it).
    readonly property var rows: n && n.hasResponse && n.scanError.length === 0 ? n.rowsOf(band) : []
    readonly property int rowCount: rows.length
    readonly property real side: DesignMetrics.w(16)

    refreshAction: () => bandPage.n ? bandPage.n.refresh() : undefined
    onMediumImpact: bandPage.host.page.mediumImpact()
    onLightImpact: bandPage.host.page.lightImpact()

    Flickable {
        id: scroller
        objectName: "coilBandList_" + bandPage.band
        anchors.fill: parent
        contentHeight: body.y + body.implicitHeight + DesignMetrics.w(20)
        boundsBehavior: Flickable.DragOverBounds
        flickableDirection: Flickable.VerticalFlick

        Column {
            id: body
            x: bandPage.side
            y: bandPage.topInset + DesignMetrics.w(12)
            width: scroller.width - 2 * bandPage.side
            spacing: DesignMetrics.w(12)

            ScannerBandBlurb {
                objectName: "coilBandBlurb"
                width: parent.width
                tone: bandPage.host.page.bandColor(bandPage.band)
                icon: bandPage.host.page.bandIcon(bandPage.band)
                text: ConsolidationKit.bandSentence(bandPage.band)
            }
            Row {
                objectName: "coilFilters"
                width: parent.width
                spacing: DesignMetrics.w(8)
                readonly property real chipWidth: (width - 2 * spacing) / 3
                ConsolidationFilterChip {
                    objectName: "coilTight"
                    width: parent.chipWidth
                    icon: "arrows-from-axis-dashed-horizontal"
                    label: "How tight"
                    face: bandPage.n ? ConsolidationKit.tightFace(bandPage.n.maxWidthPct) : ""
                    options: [["Very tight (within 5%)", 5.0], ["Tight (within 15%)", 15.0], ["Loose (within 20%)", 20.0],
                              ["Very loose (within 30%)", 30.0]].map(o => ({ label: o[0], value: o[1] }))
                    current: bandPage.n ? bandPage.n.maxWidthPct : null
                    chooseAction: v => {
                        bandPage.host.page.selectionClick()
                        bandPage.n.setMaxWidthPct(v)
                    }
                }
                ConsolidationFilterChip {
                    objectName: "coilLength"
                    width: parent.chipWidth
                    icon: "calendar-range"
                    label: "How long"
                    face: bandPage.n ? ConsolidationKit.lengthFace(bandPage.n.window) : ""
                    options: [["Last 2 weeks", 10], ["Last 1 month", 20], ["Last 2 months", 45], ["Last 3 months", 75]]
                        .map(o => ({ label: o[0], value: o[1] }))
                    current: bandPage.n ? bandPage.n.window : null
                    chooseAction: v => {
                        bandPage.host.page.selectionClick()
                        bandPage.n.setWindow(v)
                    }
                }
                ConsolidationFilterChip {
                    objectName: "coilSort"
                    width: parent.chipWidth
                    icon: "arrow-up-down"
                    label: "Sort by"
                    face: bandPage.n ? ConsolidationKit.sortFace(bandPage.n.sort) : ""
                    options: ["score", "width", "indecision", "position"].map(k => ({ label: ConsolidationKit.sortLabel(k), value: k }))
                    current: bandPage.n ? bandPage.n.sort : null
                    chooseAction: k => {
                        bandPage.host.page.selectionClick()
                        bandPage.n.setSort(k)
                    }
                }
            }
            Item {
                objectName: "coilCountLine"
                width: parent.width
                height: Math.max(countText.implicitHeight, DesignMetrics.w(18))
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: DesignMetrics.w(8)
                    AppText {
                        id: countText
                        objectName: "coilCount"
                        text: bandPage.n && bandPage.n.isScanning ? "Scanning\u2026" : bandPage.rowCount + " stocks"
                        style: AppTextStyle.text13SemiBold.textPrimary
                    }
                    BusyIndicator {
                        anchors.verticalCenter: parent.verticalCenter
                        width: DesignMetrics.w(16); height: width
                        running: bandPage.n !== null && bandPage.n.isScanning
                        visible: running
                    }
                }
                AppText {
                    objectName: "coilCountBand"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: bandPage.n ? ConsolidationKit.bandLabel(bandPage.n.activeSignal).toLowerCase() : ""
                    style: AppTextStyle.text12Regular.textTertiary
                }
            }
            ScannerRetryCard {
                objectName: "coilScanError"
                width: parent.width
                visible: bandPage.n !== null && bandPage.n.scanError.length > 0
                title: "Could not load the scanner"
                message: bandPage.n ? bandPage.n.scanError : ""
                onRetry: bandPage.n.scan()
            }
            ConsolidationSkeleton {
                width: parent.width
                list: true
                visible: bandPage.n !== null && bandPage.n.scanError.length === 0 && bandPage.n.isScanning && bandPage.rowCount === 0
            }
            ScannerEmptyCard {
                objectName: "coilEmpty"
                width: parent.width
                visible: bandPage.n !== null && bandPage.n.scanError.length === 0 && !bandPage.n.isScanning && bandPage.rowCount === 0
                icon: "box-select"
                title: "No coils here right now"
                message: "No stocks are coiling " + ConsolidationKit.bandWord(bandPage.band).toLowerCase()
                         + " of their box. Try a looser tightness or a different box length."
            }
            Column {
                width: parent.width
                spacing: DesignMetrics.w(10)
                Repeater {
                    id: cards
                    objectName: "coilCards"
                    model: bandPage.rows
                    delegate: ConsolidationCard {
                        required property var modelData
                        width: parent ? parent.width : 0
                        row: modelData
                        tone: bandPage.host.page.bandColor(row ? row.position : "")
                        tapAction: r => bandPage.host.openDetail(r)
                    }
                }
            }
            ConsolidationSectorStrip {
                x: -bandPage.side
                width: parent.width + 2 * bandPage.side
                sectors: bandPage.n && bandPage.n.hasResponse ? bandPage.n.sectorStrip : []
            }
        }
    }
}
