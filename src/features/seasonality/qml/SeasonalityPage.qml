import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Routing
import Tessaron.ScannerKit
import Tessaron.Seasonality

// "/seasonality" (and "?symbol=S"): how the index and the sectors have moved
// in each Bikram Sambat month. A handed-over symbol is first turned into its
// sector. The desktop frame shows this page centred until it has a view of its own.
Item {
    id: seasonPage
    objectName: "seasonalityPage"
    // No desktop view yet: the desktop frame centres the phone page.
    readonly property bool deskFramed: true

    property var router: null
    property string symbol: ""

    readonly property var pageState: pageWatch.value
    readonly property bool ready: pageState !== null && pageState.ready

    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    SeasonalityPageWatch { id: pageWatch }

    function openLearn() {
        seasonPage.selectionClick()
        return ScannerLearn.showScannerLearnSheet(seasonPage, SeasonKit.education())
    }

    onPageStateChanged: if (pageState) pageState.start(seasonPage.symbol)

    SeasonPhone {
        anchors.fill: parent
        page: seasonPage
        pageState: seasonPage.pageState
    }
}
