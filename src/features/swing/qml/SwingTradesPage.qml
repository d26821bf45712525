import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.Swing

// "/swing-trades": stocks by their latest swing setup. The phone layout is
// built here; the desktop layout is SwingTradesDesktop over the same
// notifier, so a choice made in one holds in the other.
Item {
    id: page
    objectName: "swingTradesPage"

    property Router router: appRouter.value

    readonly property SwingNotifier swing: swingWatch.value
    readonly property bool desktop: DesktopLayout.isActive

    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    AppRouterWatch { id: appRouter }
    SwingWatch { id: swingWatch }

    function openDetail(symbol, companyName, from) {
        if (router)
            router.pushLocation(SwingWords.detailLocation(symbol, companyName ?? "", from ?? ""))
    }
    function showLearn(focus) {
        page.selectionClick()
        return learnSheet.createObject(page, { focusSection: focus ?? "" }).present()
    }
    function showSettings() {
        page.selectionClick()
        return settingsSheet.createObject(page, { swing: page.swing }).present()
    }
    function showSort() {
        page.selectionClick()
        return sortSheet.createObject(page, { swing: page.swing }).present()
    }
    // A stock from the search: its swing detail, under its company name.
    function checkStock() {
        page.selectionClick()
        return stockSearch.createObject(page).present().then(stock => {
            if (stock && page.router)
                page.openDetail(stock.symbol, stock.companyName || stock.securityName || "", "")
        })
    }

    Component { id: settingsSheet; SwingSettingsSheet { onSelectionClick: page.selectionClick(); onLightImpact: page.lightImpact() } }
    Component { id: sortSheet; SwingSortSheet {} }
    Component { id: stockSearch; SwingStockSearch {} }
    Component { id: learnSheet; SwingLearnSheet { onSelectionClick: page.selectionClick() } }

    Loader {
        id: body
        objectName: "swingTradesBody"
        anchors.fill: parent
        sourceComponent: page.desktop ? desk : phone
    }

    Component {
        id: desk
        SwingTradesDesktop {
            swing: page.swing
            onOpenDetail: (symbol, companyName, from) => page.openDetail(symbol, companyName, from)
        }
    }

    Component {
        id: phone
        SwingTradesPhone {
            swing: page.swing
            onOpenDetail: (symbol, companyName, from) => page.openDetail(symbol, companyName, from)
            onLearnRequested: focus => page.showLearn(focus)
            onSettingsRequested: page.showSettings()
            onSortRequested: page.showSort()
            onCheckRequested: page.checkStock()
            onSelectionClick: page.selectionClick()
            onLightImpact: page.lightImpact()
            onMediumImpact: page.mediumImpact()
        }
    }
}
