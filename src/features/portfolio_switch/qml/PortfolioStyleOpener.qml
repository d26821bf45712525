import QtQuick
import Tessaron.SnackBar
import Tessaron.PortfolioKit
import Tessaron.PortfolioSwitch

// The ways into the portfolio style, declared by the page that offers them:
//   PortfolioStyleOpener { id: styles; context: page; router: appRouter.value }
// openPortfolio() pushes the user's portfolio screen (the notifier's style);
// showPortfolioStyleSheet(reason, fromPortfolioPage) shows the style sheet
// and promises the style in force afterwards, announcing a switch while the
// page is still shown and, from a portfolio page, replacing that page.
QtObject {
    id: opener

    property Item context: null
    property var router: null

    readonly property PortfolioStyleWatch style: PortfolioStyleWatch {}
    // The sheets' files load by address with the first one shown: named here
    // as types, they would be compiled with every page that offers the style,
    // home's portfolio panel among them, for a sheet seldom shown.
    property Component settingsSheet: null
    property Component checkInSheet: null
    function sheetFor(reason) {
        if (reason === "checkIn") {
            if (!checkInSheet)
                checkInSheet = Qt.createComponent("PortfolioCheckInSheet.qml")
            return checkInSheet
        }
        if (!settingsSheet)
            settingsSheet = Qt.createComponent("PortfolioStyleSheet.qml")
        return settingsSheet
    }

    function openPortfolio() {
        if (router && style.value)
            router.pushLocation(style.value.path)
    }

    function showPortfolioStyleSheet(reason, fromPortfolioPage) {
        const notifier = style.value
        const current = notifier ? notifier.style : "fresh"
        const page = context
        const content = sheetFor(reason)
        return Pv3Sheets.showPv3Sheet(page, content).then(result => {
            if (!notifier)
                return current
            const outcome = notifier.sheetOutcome(current, result, !!page && page.visible, !!fromPortfolioPage)
            if (outcome.message !== "")
                SnackBar.showSuccessSnackBar(page, outcome.message)
            if (outcome.replaceWith !== "" && opener.router)
                opener.router.pushReplacement(outcome.replaceWith)
            return outcome.style
        })
    }
}
