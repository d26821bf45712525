import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.StrongTrend

// "/strong-trend": stocks whose swing highs and swing lows keep stepping the
// same way. The notifier outlives the page, so a page opened again shows the
// last filters and answer at once.
Item {
    id: strongPage
    objectName: "strongTrendPage"

    property var router: null

    readonly property var notifier: strong.value
    readonly property var activeRouter: router ? router : appRouter.value

    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    StrongTrendWatch { id: strong }
    AppRouterWatch { id: appRouter }

    function openStock(symbol) {
        if (activeRouter)
            activeRouter.pushLocation(RouteLocations.stockDetail(symbol))
    }

    Loader {
        objectName: "strongLayout"
        anchors.fill: parent
        active: strongPage.notifier !== null
        sourceComponent: strongPage.DesktopLayout.isActive ? desk : phone
    }
    Component {
        id: desk
        StrongDesk { page: strongPage; notifier: strongPage.notifier }
    }
    Component {
        id: phone
        StrongPhone { page: strongPage; notifier: strongPage.notifier }
    }
}
