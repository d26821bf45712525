import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.Swing

// "/swing-trades/detail": one stock's swing analysis over its candles, why
// it is on the list it came from, and the Room, Pattern and Moves tabs. The
// phone and desktop bodies read the same loads and share the open tab.
Item {
    id: page
    objectName: "swingDetailPage"

    // From the route: the symbol, the company name and the list opened from.
    property string symbol
    property string companyName
    property string listName
    property Router router: appRouter.value

    // The open tab (0 Room, 1 Pattern, 2 Moves), kept across layouts.
    property int tab: 0

    readonly property string code: symbol.trim().toUpperCase()
    readonly property SwingNotifier swing: swingWatch.value
    readonly property SwingAnalysisNotifier analysisSource: analysisWatch.value
    readonly property SwingCandlesNotifier candlesSource: candlesWatch.value
    readonly property var analysis: analysisSource && analysisSource.analysis !== undefined ? analysisSource.analysis : null
    readonly property bool hasAnalysis: analysis !== null && analysis !== undefined
    readonly property string analysisState: {
        if (hasAnalysis)
            return "data"
        if (analysisSource && analysisSource.error.length > 0 && !analysisSource.loading)
            return "error"
        return "loading"
    }
    readonly property string setup: SwingKit.setupSection(listName).length > 0 ? listName : ""
    readonly property var row: swing && setup.length > 0 && swing.hasResult ? swing.rowFor(setup, code) : null
    readonly property bool hasRow: row !== null && row !== undefined
    readonly property var series: feed.series
    readonly property var change: SwingWords.dayChange(feed.series, hasRow ? row.changePct : null)

    signal selectionClick()
    signal lightImpact()

    onTabChanged: selectionClick()

    AppRouterWatch { id: appRouter }
    SwingWatch { id: swingWatch }
    SwingAnalysisWatch {
        id: analysisWatch
        symbol: page.code
        thresholdPct: page.swing ? page.swing.thresholdPct : 8
        maxBarsSince: page.swing ? page.swing.maxBarsSince : 10
    }
    SwingCandlesWatch { id: candlesWatch; symbol: page.code }
    SwingChartFeed { id: feed; source: page.candlesSource }
    Component { id: learnSheet; SwingLearnSheet { onSelectionClick: page.selectionClick() } }

    function openStock() {
        page.lightImpact()
        if (router)
            router.pushLocation(RouteLocations.stockDetail(page.code))
    }
    function showLearn() {
        page.selectionClick()
        return learnSheet.createObject(page).present()
    }
    function retryAnalysis() {
        if (analysisSource)
            analysisSource.refresh()
    }
    function retryCandles() {
        if (candlesSource)
            candlesSource.refresh()
    }

    Loader {
        objectName: "swingDetailBody"
        anchors.fill: parent
        sourceComponent: page.DesktopLayout.isActive ? desk : phone
    }

    Component {
        id: phone
        SwingDetailPhone { detail: page }
    }
    Component {
        id: desk
        SwingDetailDesktop { detail: page }
    }
}
