import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.SnackBar
import Tessaron.DeskFrame
import Tessaron.TradeCalculators

// "/calculator": six calculators in tabs. Each tab keeps its own form, which
// lives as long as the page: nothing is fetched, stored or remembered. The
// desktop layout shows its own calculator view instead.
Item {
    id: calcPage
    objectName: "calculatorPage"

    property var router: null

    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    // A calculation's error sentence in the snack bar; none means it showed.
    function report(error) {
        calcPage.mediumImpact()
        if (error && error.length > 0)
            SnackBar.showErrorSnackBar(calcPage, error)
        else
            calcPage.lightImpact()
    }

    Loader {
        anchors.fill: parent
        active: calcPage.DesktopLayout.isActive
        sourceComponent: DeskCalculatorView { }
    }

    Item {
        anchors.fill: parent
        visible: !calcPage.DesktopLayout.isActive

        Rectangle { anchors.fill: parent; color: AppColors.background }

        CustomAppBar {
            id: appBar
            objectName: "appBar"
            width: calcPage.width
            title: "Calculator"
            Component.onCompleted: if (calcPage.router) router = calcPage.router
        }

        CustomTabBarOnly {
            id: tabs
            objectName: "calculatorTabs"
            anchors.top: appBar.bottom
            width: calcPage.width
            labels: ["Buy", "Sell", "Adjustment", "SIP", "Graham", "Averaging"]
            isScrollable: true
            selectedColor: AppColors.brandGreen
            unselectedColor: AppColors.textSecondary
            indicatorColor: AppColors.brandGreen
            currentIndex: swipe.currentIndex
            onTabChanged: (index) => {
                if (swipe.currentIndex !== index) {
                    calcPage.selectionClick()
                    swipe.currentIndex = index
                }
            }
        }

        SwipeView {
            id: swipe
            objectName: "calculatorSwipe"
            anchors.top: tabs.bottom
            anchors.bottom: parent.bottom
            width: calcPage.width
            clip: true

            BuyTabView { page: calcPage }
            SellTabView { page: calcPage }
            AdjustmentTabView { page: calcPage }
            SipTabView { page: calcPage }
            GrahamTabView { page: calcPage }
            AveragingTabView { page: calcPage }
        }
    }
}
