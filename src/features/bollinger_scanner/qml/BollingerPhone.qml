import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.ScannerKit
import Tessaron.BollingerScanner

// The phone layout: hero, sector pills, timeframes with live, quick scans,
// today's crossings and the fine-tune entry above the results.
Item {
    id: phone

    required property var page
    readonly property BollingerScannerNotifier scanner: page.scanner
    readonly property var discovery: scanner ? scanner.discovery : null
    readonly property bool loaded: discovery !== null && discovery !== undefined
    // A count, not the list: the chips stay while the scan changes.
    readonly property int crossingCount: loaded && scanner.isLive ? discovery.crossings.length : 0

    readonly property var education: ({
        title: "Bollinger Scanner",
        subtitle: "See when a stock is stretched, quiet, or breaking out.",
        icon: "chart-bell-curve",
        whatItIs: "Bollinger bands draw an upper line and a lower line around a stock's average price. Most of the time the price stays between the two lines. When it pushes to the edge, or when the lines squeeze close together, something is changing. This tool finds those stocks.",
        howToRead: "Pick the setup you want. A squeeze is when the two lines get very close, which often comes before a big move. A breakout is when the price pushes past the upper line. Each stock shows %B, which tells you where the price sits. Near 0 is the lower line, near 1 is the upper line.",
        newToThis: "Touching a line is not a buy or sell signal by itself. In a strong trend, a price can ride along the line and keep going. Use these setups to find stocks worth a closer look, then check the chart.",
        ifYouTrade: "Use \"Fine-tune\" to move the band settings and set how close to a line counts as near. %B shows where the price sits inside the bands, and width shows how wide the bands are. A small width is a squeeze.",
        glossary: [
            { term: "Middle line", meaning: "The average price over the days you chose. The bands sit around it." },
            { term: "Upper / lower line", meaning: "The normal high and low range around the average price." },
            { term: "%B", meaning: "Where the price sits in the band. 0 is the lower line, 0.5 is the middle, 1 is the upper line." },
            { term: "Squeeze", meaning: "When the two lines get close. The stock is calm, and a bigger move often follows." },
            { term: "Breakout", meaning: "When the price pushes past a line with force, often on high volume." }
        ]
    })
    property var chipObjects: []
    readonly property var presets: ["breakout", "bullish", "squeeze", "cross", "bearish", "oversold"]

    function openLearn() {
        phone.page.selectionClick()
        ScannerLearn.showScannerLearnSheet(phone, education)
    }

    // After the next frame: brings the results up when they lie below the fold.
    function scrollToResultsIfHidden() {
        Qt.callLater(() => {
            if (!resultsSection.visible || resultsSection.height <= 0)
                return
            const top = resultsSection.mapToItem(flick, 0, 0).y
            const visibleNow = top < flick.height - DesignMetrics.w(80) && top + resultsSection.height > DesignMetrics.w(56)
            if (visibleNow)
                return
            scrollTo.to = Math.max(0, Math.min(flick.contentHeight - flick.height,
                                               flick.contentY + top - flick.height * 0.08))
            scrollTo.restart()
        })
    }

    function openFineTune() {
        phone.page.selectionClick()
        const sheet = fineTuneSheet.createObject(phone.page)
        sheet.present()
        return sheet
    }

    function openPreview(row) {
        if (!scanner || !row)
            return
        phone.page.selectionClick()
        scanner.loadSnapshot(row.symbol)
        scanner.loadSeries(row.symbol)
        const sheet = previewSheet.createObject(phone.page, { row: row })
        sheet.present().then(answer => {
            if (answer === "open" && phone.page && router.value)
                router.value.pushLocation(RouteLocations.stockDetail(row.symbol))
        })
        return sheet
    }

    AppRouterWatch { id: router }
    BollingerTone { id: bollTone }

    NumberAnimation {
        id: scrollTo
        target: flick
        property: "contentY"
        duration: 520
        easing.type: Easing.OutCubic
    }

    CustomAppBar {
        id: bar
        objectName: "appBar"
        width: parent.width
        title: "Bollinger Scanner"
        subtitle: "Squeezes, breakouts & band setups"
        actions: [
            ScannerAboutButton {
                objectName: "aboutScanner"
                onTapped: phone.openLearn()
            }
        ]
    }

    AppRefreshIndicator {
        objectName: "bollingerRefresh"
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        refreshAction: () => phone.scanner ? phone.scanner.refresh() : null
        onMediumImpact: phone.page.mediumImpact()
        onLightImpact: phone.page.lightImpact()

        Flickable {
            id: flick
            objectName: "bollingerBody"
            anchors.fill: parent
            contentHeight: body.implicitHeight + DesignMetrics.w(32)
            boundsBehavior: Flickable.DragOverBounds
            clip: true

            Column {
                id: body
                y: DesignMetrics.w(12)
                width: flick.width
                spacing: DesignMetrics.w(14)

                ScannerHero {
                    x: DesignMetrics.w(16)
                    width: parent.width - 2 * x
                    icon: "chart-bell-curve"
                    title: "Find stretched & squeezed stocks"
                    subtitle: "Spot breakouts, squeezes and band setups at a glance."
                    learnAction: () => phone.openLearn()
                }

                BIAnimatedPillRow {
                    objectName: "sectorPills"
                    width: parent.width
                    visible: phone.loaded && phone.discovery.sectors.length > 0
                    options: {
                        const values = [""]
                        const sectors = phone.loaded ? phone.discovery.sectors : []
                        for (let i = 0; i < sectors.length; ++i)
                            values.push(sectors[i].value)
                        return values
                    }
                    selected: phone.scanner && phone.scanner.sector !== null ? phone.scanner.sector : ""
                    labelOf: v => {
                        if (v === "")
                            return "All sectors"
                        const sectors = phone.discovery.sectors
                        for (let i = 0; i < sectors.length; ++i) {
                            if (sectors[i].value === v || sectors[i].slug === v)
                                return sectors[i].displayName
                        }
                        return String(v)
                    }
                    onValueSelected: v => {
                    onSelectionClick: phone.page.selectionClick()
                        phone.scanner.setSector(v === "" ? null : v)
                        phone.page.applyFilter()
                    }
                }

                LiveTimeframeRail {
                    objectName: "timeframeRail"
                    x: DesignMetrics.w(16)
                    width: parent.width - 2 * x
                    visible: phone.loaded
                    timeframes: phone.loaded && phone.discovery.timeframes.length > 0 ? phone.discovery.timeframes : ["1D", "1W", "1M"]
                    isLive: phone.scanner ? phone.scanner.isLive : true
                    timeframe: phone.scanner ? phone.scanner.timeframe : "1D"
                    marketOpen: phone.page.marketOpen
                    liveAction: () => {
                        phone.page.selectionClick()
                        phone.scanner.setLive()
                        phone.page.syncLive()
                        phone.page.applyFilter()
                    }
                    timeframeAction: t => {
                        phone.page.selectionClick()
                        phone.scanner.setTimeframeSettled(t)
                        phone.page.syncLive()
                        phone.page.applyFilter()
                    }
                }

                Column {
                    width: parent.width
                    spacing: DesignMetrics.w(8)
                    visible: phone.loaded
                    ScannerBlockLabel { x: DesignMetrics.w(16); width: parent.width - 2 * x; text: "QUICK SCANS" }
                    ScannerQuickChipRow {
                        objectName: "quickScans"
                        x: DesignMetrics.w(16)
                        width: parent.width - x
                        model: phone.presets
                        delegate: ScannerQuickChip {
                            onSelectionClick: phone.page.selectionClick()
                            required property string modelData
                            objectName: "quick-" + modelData
                            label: BollingerKit.signalTitle(modelData)
                            icon: BollingerKit.signalIcon(modelData)
                            accent: bollTone.phone(BollingerKit.signalTone(modelData))
                            selected: phone.scanner !== null && phone.scanner.signalKey === modelData
                            onTapped: {
                                phone.scanner.setSignal(modelData)
                                phone.page.applyFilter()
                            }
                        }
                    }
                }

                LiveCrossingRow {
                    onSelectionClick: phone.page.selectionClick()
                    id: crossingRow
                    objectName: "crossingRow"
                    chips: phone.chipObjects
                    width: parent.width
                    showClear: phone.scanner !== null && phone.scanner.crossingKey !== null
                    clearAction: () => {
                        phone.scanner.setCrossing(null)
                        phone.page.applyFilter()
                    }
                }
                Instantiator {
                    id: crossingMaker
                    model: phone.crossingCount
                    delegate: LiveCrossingChip {
                        onSelectionClick: phone.page.selectionClick()
                        required property int index
                        readonly property var modelData: phone.discovery.crossings[index] ?? ({ key: "", label: "" })
                        readonly property var counts: phone.scanner && phone.scanner.summary ? phone.scanner.summary.crossings : null
                        label: BollingerKit.crossingLabel(modelData.key, modelData.label)
                        isUp: modelData.key === "into_breakout"
                        count: counts ? (counts[modelData.key] ?? 0) : null
                        selected: phone.scanner !== null && phone.scanner.crossingKey === modelData.key
                        tapAction: () => {
                            phone.scanner.setCrossing(selected ? null : modelData.key)
                            phone.page.applyFilter()
                        }
                    }
                    onObjectAdded: (index, object) => {
                        const chips = phone.chipObjects.slice()
                        chips.splice(index, 0, object)
                        phone.chipObjects = chips
                    }
                    onObjectRemoved: (index, object) => {
                        phone.chipObjects = phone.chipObjects.filter(chip => chip !== object)
                    }
                }

                BollingerFineTuneTrigger {
                    objectName: "fineTuneTrigger"
                    x: DesignMetrics.w(16)
                    width: parent.width - 2 * x
                    visible: phone.loaded
                    scanner: phone.scanner
                    tapAction: () => phone.openFineTune()
                }

                BollingerResults {
                    id: resultsSection
                    objectName: "bollingerResults"
                    x: DesignMetrics.w(16)
                    width: parent.width - 2 * x
                    visible: phone.loaded && phone.scanner.hasApplied
                    scanner: phone.scanner
                    marketOpen: phone.page.marketOpen
                    retryAction: () => phone.page.applyFilter()
                    openAction: row => phone.openPreview(row)
                }

                ScannerLoadingCard {
                    objectName: "discoveryLoading"
                    x: DesignMetrics.w(16)
                    width: parent.width - 2 * x
                    visible: !phone.loaded
                    message: "Loading scanner..."
                }
            }
        }
    }


    Component {
        id: fineTuneSheet
        BollingerFineTuneSheet { scanner: phone.scanner; page: phone.page; destroyOnClose: true }
    }
    Component {
        id: previewSheet
        BollingerPreviewSheet { scanner: phone.scanner; destroyOnClose: true }
    }
}
