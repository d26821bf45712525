import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.PortfolioSwitch
import Tessaron.PortfolioSwitchTesting

TestCase {
    id: testCase
    name: "PortfolioStyleOpener"
    when: windowShown
    visible: true
    width: 390
    height: 800

    readonly property var pending: ({})

    // Records what the opener asks of the router.
    QtObject {
        id: fakeRouter
        property var pushed: []
        property var replaced: []
        function pushLocation(location) { pushed = pushed.concat([location]) }
        function pushReplacement(location) { replaced = replaced.concat([location]) }
    }
    PortfolioStyleWatch { id: style }

    Component {
        id: openerComponent
        PortfolioStyleOpener { context: testCase; router: fakeRouter }
    }

    function init() {
        fakeRouter.pushed = []
        fakeRouter.replaced = []
    }
    function cleanup() {
        PortfolioSwitchFixture.finishRebuilds()
        const host = findChild(testCase, "pv3SheetHost")
        if (host)
            host.close()
        tryVerify(() => findChild(testCase, "pv3SheetHost") === null, 2000, "the sheet is gone")
    }

    function test_openPortfolioPushesTheScreenOfTheStyle_data() {
        return [
            { tag: "new", style: "fresh", path: "/portfolio-v3" },
            { tag: "classic", style: "classic", path: "/portfolio" },
        ]
    }
    function test_openPortfolioPushesTheScreenOfTheStyle(data) {
        PortfolioSwitchFixture.useStyle(data.style)
        const opener = createTemporaryObject(openerComponent, testCase)
        opener.openPortfolio()
        compare(fakeRouter.pushed, [data.path])
    }

    // Switching to classic from settings replaces no page; from a portfolio
    // page the page becomes the classic one. Dismissing keeps the style.
    function test_sheetOutcome_data() {
        return [
            { tag: "classic from settings", fromPortfolioPage: false, choose: true, result: "classic", replaced: [] },
            { tag: "classic from a portfolio page", fromPortfolioPage: true, choose: true, result: "classic",
              replaced: ["/portfolio"] },
            { tag: "dismissed", fromPortfolioPage: true, choose: false, result: "fresh", replaced: [] },
        ]
    }
    function test_sheetOutcome(data) {
        PortfolioSwitchFixture.useStyle("fresh")
        const opener = createTemporaryObject(openerComponent, testCase)
        const outcome = { value: pending }
        opener.showPortfolioStyleSheet("settings", data.fromPortfolioPage).then(v => outcome.value = v)
        const host = findChild(testCase, "pv3SheetHost")
        tryVerify(() => host.opened, 2000, "the sheet rises")
        const sheet = findChild(host.contentItem, "portfolioStyleSheet")
        sheet.switchWaitMs = 100
        if (data.choose) {
            sheet.select("classic")
            sheet.confirm()
        } else {
            host.closeWith(undefined)
        }
        tryVerify(() => outcome.value !== pending, 2000, "the promise settles")
        compare(outcome.value, data.result)
        compare(fakeRouter.replaced, data.replaced)
        compare(style.value.style, data.result)
    }

    // Each reason shows its own sheet, its first time and again (the opener
    // keeps the sheet's component once it has made it).
    function test_theSheetShownFollowsTheReason_data() {
        return [
            { tag: "settings", reason: "settings", title: "Portfolio style" },
            { tag: "check-in", reason: "checkIn", title: "How is the new portfolio?" },
        ]
    }
    function test_theSheetShownFollowsTheReason(data) {
        PortfolioSwitchFixture.useStyle("fresh")
        const opener = createTemporaryObject(openerComponent, testCase)
        for (let time = 0; time < 2; ++time) {
            const outcome = { value: pending }
            opener.showPortfolioStyleSheet(data.reason, false).then(v => outcome.value = v)
            const host = findChild(testCase, "pv3SheetHost")
            verify(host, "a sheet is shown")
            tryVerify(() => host.opened, 2000, "the sheet rises")
            const sheet = findChild(host.contentItem, "portfolioStyleSheet")
            verify(sheet, "the style sheet is its content")
            compare(sheet.reason, data.reason)
            compare(sheet.title, data.title)
            host.closeWith(undefined)
            tryVerify(() => outcome.value !== pending, 2000, "the promise settles")
            compare(outcome.value, "fresh")
            tryVerify(() => findChild(testCase, "pv3SheetHost") === null, 2000, "the sheet is gone")
        }
    }
}
