import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Routing
import Tessaron.ScannerKit
import Tessaron.DeskFrame
import Tessaron.Seasonality

// "/seasonality" (and "?symbol=S"): how the index and the sectors have moved
// in each Bikram Sambat month. A handed-over symbol is first turned into its
// sector. The desktop layout shows its own view over the same page state.
Item {
    id: seasonPage
    objectName: "seasonalityPage"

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

    Loader {
        anchors.fill: parent
        sourceComponent: seasonPage.DesktopLayout.isActive ? desk : phone
    }
    Component {
        id: desk
        DeskSeasonalityView { pageState: seasonPage.pageState }
    }
    Component {
        id: phone
        SeasonPhone {
            page: seasonPage
            pageState: seasonPage.pageState
        }
    }
}
