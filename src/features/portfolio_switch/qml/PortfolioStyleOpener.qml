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
    readonly property Component settingsSheet: Component { PortfolioStyleSheet { reason: "settings" } }
    readonly property Component checkInSheet: Component { PortfolioStyleSheet { reason: "checkIn" } }

    function openPortfolio() {
        if (router && style.value)
            router.pushLocation(style.value.path)
    }

    function showPortfolioStyleSheet(reason, fromPortfolioPage) {
        const notifier = style.value
        const current = notifier ? notifier.style : "fresh"
        const page = context
        const content = reason === "checkIn" ? checkInSheet : settingsSheet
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
