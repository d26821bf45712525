import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.Ipo
import Tessaron.Kit
import Tessaron.IpoTesting

// The IPO pages as their routes open them, over canned issues, logins and
// result site (ipo_qmltest.cpp), in both layouts.
TestCase {
    id: testCase
    name: "IpoPages"
    when: windowShown
    visible: true
    width: 1280
    height: 900

    Component {
        id: scopeComponent
        DeskScope {
            id: scope
            property alias loader: loader
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }
    Component {
        id: sheetComponent
        ApplySheet { width: 412 }
    }

    // The apply sheet as "Apply Now" opens it: in a sheet dragged to its sizes,
    // given its issue once it is made.
    Component {
        id: sizedHost
        AppBottomSheet { initialSize: 0.85; minSize: 0.5; maxSize: 0.95; maxWidth: 720; destroyOnClose: true }
    }
    property var applyIssue: ({})
    Component {
        id: sizedApplyBody
        ApplySheet { Component.onCompleted: issue = testCase.applyIssue }
    }

    Component {
        id: detailComponent
        IpoResultDetailSheet { width: 412 }
    }
    Component {
        id: shareCardComponent
        IpoShareCard { }
    }

    function test_detailSheet_withoutOutcomeOrCheckTime_data() {
        return [
            { tag: "error", detail: { outcome: "error", chip: "Error", heroTitle: "Couldn't check", units: 0, label: "Mine", masked: "•••• 0123",
                company: { tag: "IPO", name: "Beta", scrip: "" }, checked: "" }, pill: false, rows: 2 },
            { tag: "allotted", detail: { outcome: "allotted", chip: "Allotted", heroTitle: "Allotted 🎉", units: 10, label: "Mine", masked: "•••• 0123",
                company: { tag: "ALH", name: "Alpha", scrip: "ALH" }, checked: "Dec 20, 2:05 PM" }, pill: true, rows: 3 },
            { tag: "allotted without units", detail: { outcome: "allotted", chip: "Allotted", heroTitle: "Allotted 🎉", units: 0, label: "Mine", masked: "•••• 0123",
                company: { tag: "ALH", name: "Alpha", scrip: "ALH" }, checked: "Dec 20, 2:05 PM" }, pill: false, rows: 3 }
        ]
    }
    function test_detailSheet_withoutOutcomeOrCheckTime(data) {
        const sheet = createTemporaryObject(detailComponent, testCase, { detail: data.detail })
        compare(child(sheet, "outcomeChip").text, data.detail.chip)
        compare(child(sheet, "heroTitle").text, data.detail.heroTitle)
        compare(child(sheet, "scripTag").text, data.detail.company.tag)
        compare(child(sheet, "unitsPill").visible, data.pill)
        compare(findChild(sheet, "row_Checked") !== null, data.rows === 3)
        compare(child(child(sheet, "shareResult"), "ctaLabel").text, "Share this result")
    }

    function test_shareCard_singleHeadlineAndBatchRows() {
        const single = createTemporaryObject(shareCardComponent, testCase,
            { single: true, name: "Beta", scrip: "", entry: { label: "Mine", masked: "•••• 0123", outcome: "allotted", units: 0, headline: "ALLOTTED 🎉" } })
        compare(child(single, "scripTag").text, "IPO")
        verify(!child(single, "unitsPill").visible)
        compare(single.height, single.width * 5 / 4)
        const batch = createTemporaryObject(shareCardComponent, testCase,
            { single: false, name: "Alpha", scrip: "ALH", batch: { rows: [], moreLine: "+ 1 more account", allotted: 0, total: 7 } })
        verify(!batch.win)
        compare(child(batch, "moreLine").text, "+ 1 more account")
    }

    // The medallion fades outwards from its centre; the win glow sits behind
    // a card with a win only.
    function test_shareCard_radialFills() {
        const card = createTemporaryObject(shareCardComponent, testCase,
            { single: true, name: "Beta", scrip: "BET", entry: { label: "Mine", masked: "•••• 0123", outcome: "allotted", units: 10, headline: "ALLOTTED 🎉" } })
        const medallion = child(card, "medallionFill")
        waitForRendering(medallion, 2000)
        const image = grabImage(medallion)
        // How far a pixel is from the background in a corner the fill leaves bare.
        const bare = image.pixel(1, 1)
        const tint = p => Math.abs(p.r - bare.r) + Math.abs(p.g - bare.g) + Math.abs(p.b - bare.b)
        const centre = tint(image.pixel(48, 48)), edge = tint(image.pixel(48, 6))
        verify(centre > edge + 0.05, centre + " at the centre, " + edge + " near the edge")
        verify(child(card, "winGlow").visible)
        const lost = createTemporaryObject(shareCardComponent, testCase,
            { single: true, name: "Beta", scrip: "BET", entry: { label: "Mine", masked: "•••• 0123", outcome: "notAllotted", units: 0, headline: "NOT ALLOTTED" } })
        verify(!child(lost, "winGlow").visible)
    }

    // A test that stops half-way leaves no failing vault to the next.
    function init() {
        IpoFixture.reset()
    }

    function openPage(name, desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1200 : 412 })
        scope.loader.setSource(pages.url(name))
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }
    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    // On a 412 px phone the figures and the opening date stay whole; only a
    // long company name may end in "…".
    function test_pipelinePage_showsItsFiguresAndDatesWholeOnAPhone() {
        const page = openPage("IpoPipelinePage", false)
        const table = child(page, "pipelineRows")
        table.model = [
            { symbol: "PKHRA", company: "Pokhara Lakeside Hydropower Ltd.", unitsText: "24.81 L", priceText: "Rs 100",
              openText: "Wed, 23 Dec 2026" },
            { symbol: "BTWL", company: "Butwal Hydro Works Ltd.", unitsText: "10.00 L", priceText: "Rs 1,000",
              openText: "Mon, 28 Dec 2026" }]
        tryCompare(table, "count", 2)
        waitForRendering(page)
        for (let r = 0; r < table.count; ++r) {
            const row = table.itemAtIndex(r)
            for (const c of [2, 3, 4]) {
                const cell = findChild(row, "pipelineCell" + c)
                verify(!cell.truncated, cell.text + " is cut")
                verify(cell.contentWidth <= cell.width - cell.rightPadding + 0.5, cell.text + " overflows")
            }
        }
        verify(findChild(table.itemAtIndex(0), "pipelineCell1").truncated, "the long name gives way")
    }

    function test_alertPage_splitsTheTypesIssuesIntoThreeTabs_data() {
        return [{ tag: "phone", desktop: false }, { tag: "desktop", desktop: true }]
    }
    function test_alertPage_splitsTheTypesIssuesIntoThreeTabs(data) {
        const page = openPage("IpoAlertPage", data.desktop)
        tryVerify(() => page.alerts !== null && !page.alerts.loading, 3000)
        page.alerts.typeIndex = 0
        const open = findChild(child(page, "openList"), "cards")
        tryCompare(open, "count", 1)
        compare(findChild(child(page, "upcomingList"), "cards").count, 2)
        compare(findChild(child(page, "closedList"), "cards").count, 1)
        tryVerify(() => open.itemAtIndex(0) !== null, 2000)
        const card = open.itemAtIndex(0)
        compare(child(card, "badge").children[0].text, "Open")
        verify(child(card, "subscription").visible)
        verify(child(card, "applyNow").visible)
        page.alerts.typeIndex = 6
        tryCompare(open, "count", 0)
        const empty = child(child(page, "openList"), "emptyState")
        tryVerify(() => empty.visible, 2000)
    }

    function test_applySheet_totalsThenOneBatchThenResults() {
        IpoFixture.reset()
        const issue = { symbol: "OPENA", company: "Opena Hydro Ltd.", priceText: "Rs 100", issuePrice: "100", minApplyUnits: 10, maxApplyUnits: 100 }
        const sheet = createTemporaryObject(sheetComponent, testCase, { issue: issue })
        const accounts = child(sheet, "sheetModel")
        tryVerify(() => !accounts.loading && accounts.accounts.length === 2, 3000)
        compare(child(sheet, "priceLine").text, "Issue Price Rs 100  ·  Min 10 units")
        compare(accounts.accounts[1].chip, "Add CRN to use")
        compare(child(sheet, "applyLabel").text, "Select an account")
        accounts.setSelected("a1", true)
        compare(child(sheet, "totalText").text, "1 account · 10 units")
        compare(child(sheet, "amountText").text, "Rs 1,000")
        accounts.setUnitsText("a1", "150")
        compare(accounts.accounts[0].unitsError, "Max 100")
        verify(!accounts.canSubmit(false))
        accounts.setUnitsText("a1", "20")
        mouseClick(child(sheet, "applyButton"))
        tryVerify(() => child(sheet, "results").visible, 3000)
        compare(IpoFixture.applied, ["a1:20"])
        compare(child(sheet, "resultsSummary").children[0].children[1].text, "Applied to all 1 accounts")
    }

    function test_applySheet_inItsDraggableSheet_appliesOnAClick() {
        IpoFixture.reset()
        applyIssue = { symbol: "OPENA", company: "Opena Hydro Ltd.", priceText: "Rs 100", issuePrice: "100", minApplyUnits: 10, maxApplyUnits: 100 }
        const host = sizedHost.createObject(testCase.Window.window.contentItem)
        host.presentWith(sizedApplyBody)
        tryVerify(() => host.opened, 3000, "the sheet is up")
        const body = host.contentItem
        const accounts = child(body, "sheetModel")
        tryVerify(() => !accounts.loading && accounts.accounts.length === 2, 3000)
        accounts.setSelected("a1", true)
        mouseClick(child(body, "applyButton"))
        tryVerify(() => child(body, "results").visible, 3000)
        compare(IpoFixture.applied, ["a1:10"])
        host.close()
        tryVerify(() => !host.visible, 3000)
    }

    // The picker's rows (in a sheet that can be dragged to its sizes) take a
    // click, as a mouse gives it, in both layouts.
    function test_resultPage_aClickedCompanyIsChosen_data() {
        return [{ tag: "phone", desktop: false }, { tag: "desktop", desktop: true }]
    }
    function test_resultPage_aClickedCompanyIsChosen(data) {
        const page = openPage("IpoResultPage", data.desktop)
        tryVerify(() => page.page !== null && page.page.bootState === "ready", 3000)
        page.openPicker()
        let picker = null
        tryVerify(() => {
            picker = findChild(Overlay.overlay, "companyPicker")
            return picker !== null && picker.companies.length > 0
        }, 3000, "the picker is open")
        let body = picker
        while (body && body.objectName !== "bottomSheetBody")
            body = body.parent
        tryVerify(() => body.sheet.opened, 3000, "the sheet is up")
        const wanted = picker.companies[picker.companies.length - 1].id
        let row = null
        for (let i = 0; i < picker.children.length; ++i) {
            const item = picker.children[i]
            if (item.company !== undefined && item.company.id === wanted)
                row = item
        }
        verify(row, "the last company row")
        mouseClick(row)
        tryCompare(page.page, "selectedCompanyId", wanted, 2000)
        tryVerify(() => findChild(Overlay.overlay, "companyPicker") === null, 3000, "the picker closes")
    }

    function test_resultPage_bootsChecksEveryBoidAndOpensADetail() {
        const page = openPage("IpoResultPage", false)
        tryVerify(() => page.page !== null && page.page.bootState === "ready", 3000)
        tryVerify(() => page.page.tiles.length === 2, 3000)
        page.page.selectCompany(101)
        page.page.checkAll()
        tryVerify(() => !page.page.checking && page.page.tiles[1].status === "done", 3000)
        compare(page.page.tiles[0].outcome, "allotted")
        compare(page.page.tiles[1].outcome, "notAllotted")
        verify(page.page.canShareBatch)
        const card = page.page.batchCard()
        compare(card.allotted, 1)
        compare(card.rows[0].label, "Mine")
        const detail = page.page.detailOf("a1", "https://tessaron.app")
        compare(detail.contentKey, "101|a1|allotted")
        compare(detail.heroTitle, "Allotted 🎉")
        verify(detail.checked !== "")
    }

    ThemeWatch { id: theme }

    // WCAG's contrast ratio of two opaque colours.
    function contrast(a, b) {
        const lum = c => {
            const lin = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
            return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
        }
        const x = lum(a), y = lum(b)
        return (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05)
    }

    Component {
        id: ctaComponent
        Rectangle {
            property alias button: cta
            width: 380
            height: 80
            color: AppColors.background
            BigCtaButton { id: cta; y: 13; width: parent.width; label: "Check all"; icon: "search-check" }
        }
    }

    // "Check all" before a company is chosen (inactive) and a button without
    // an action cannot run, and still read: the label stands out from the fill
    // it is drawn on, in either theme.
    function test_inactiveBigCtaButton_isReadable_data() {
        return [
            { tag: "inactive, light", mode: 1, active: false, tap: true },
            { tag: "inactive, dark", mode: 2, active: false, tap: true },
            { tag: "no action, light", mode: 1, active: true, tap: false },
            { tag: "no action, dark", mode: 2, active: true, tap: false }
        ]
    }
    function test_inactiveBigCtaButton_isReadable(data) {
        const before = theme.value.mode
        theme.value.setThemeMode(data.mode)
        tryCompare(AppColors, "isDark", data.mode === 2)
        const host = createTemporaryObject(ctaComponent, testCase)
        const button = host.button
        button.active = data.active
        button.onTap = data.tap ? () => {} : null
        verify(!button.usable)
        const label = findChild(button, "ctaLabel")
        waitForRendering(host)
        const image = grabImage(host)
        const fill = image.pixel(10, button.y + button.height / 2)
        const ratio = contrast(label.color, fill)
        theme.value.setThemeMode(before)
        verify(ratio >= 4.5, "label " + label.color + " on " + fill + ": " + ratio.toFixed(2))
        // The label's own colour is the one drawn.
        for (let item = label; item !== host; item = item.parent)
            compare(item.opacity, 1, "nothing fades the button")
    }

    function test_meroSharePage_replyErrorThenRetryThenShown() {
        const page = openPage("MeroSharePage", true)
        const view = child(page, "webView")
        tryVerify(() => view.surface !== null, 2000)
        const surface = view.surface
        const text = child(page, "errorText")
        surface.start()
        verify(child(page, "spinner").visible)
        surface.answer(503)
        compare(text.text, "MeroShare is not responding right now. Please try again in a moment.")
        verify(!child(page, "spinner").visible)
        mouseClick(child(page, "retry"))
        compare(surface.reloads, 1)
        surface.start()
        compare(text.text, "")
        verify(child(page, "spinner").visible)
        surface.fail("host unreachable")
        compare(text.text, "We couldn't open MeroShare right now. Please check your internet and try again.")
    }

    function test_credentialsPage_listsTheSavedLogins() {
        const page = openPage("CredentialsPage", false)
        tryVerify(() => page.logins !== null && page.logins.loaded, 3000)
        compare(page.logins.logins.length, 2)
        compare(page.logins.logins[1].missingApplyFields, ["CRN"])
        verify(findChild(page, "login_a1") !== null)
    }

    // A vault that cannot be read says so where the logins show, with Retry,
    // and never reads as having none (nor invites adding one over it).
    readonly property string unreadable: "The saved logins on this device cannot be read"

    function test_credentialsPage_anUnreadableVaultIsAFailure_andRetryLists() {
        IpoFixture.reset()
        IpoFixture.failVault(unreadable)
        const page = openPage("CredentialsPage", false)
        const failure = child(page, "loginsError")
        tryVerify(() => failure.visible, 3000)
        compare(page.logins.phase, "failed")
        compare(child(failure, "message").text, unreadable)
        verify(!child(page, "noLogins").visible)
        verify(!child(page, "addLogin").visible)
        IpoFixture.failVault("")
        mouseClick(child(failure, "actionButton"))
        tryVerify(() => findChild(page, "login_a1") !== null, 3000)
        verify(!failure.visible)
        verify(child(page, "addLogin").visible)

        // A later read that fails keeps the logins shown, the failure beside them.
        IpoFixture.failVault(unreadable, false)
        page.logins.refresh()
        tryVerify(() => child(page, "loginsStale").visible, 3000)
        compare(child(page, "loginsStale").text, unreadable)
        verify(findChild(page, "login_a1") !== null)
        verify(!failure.visible)
        IpoFixture.reset()
    }

    function test_applySheet_anUnreadableVaultIsAFailure_andRetryLists() {
        IpoFixture.reset()
        IpoFixture.failVault(unreadable)
        const issue = { symbol: "OPENA", company: "Opena Hydro Ltd.", priceText: "Rs 100", issuePrice: "100", minApplyUnits: 10, maxApplyUnits: 100 }
        const sheet = createTemporaryObject(sheetComponent, testCase, { issue: issue })
        const failure = child(sheet, "loginsFailed")
        tryVerify(() => failure.visible, 3000)
        verify(!child(sheet, "emptyAccounts").visible, "not \"No MeroShare accounts saved\"")
        IpoFixture.failVault("")
        mouseClick(child(failure, "actionButton"))
        const accounts = child(sheet, "sheetModel")
        tryVerify(() => !accounts.loading && accounts.accounts.length === 2, 3000)
        verify(!failure.visible)
    }

    // A history that cannot be read says so, never "No applications yet".
    function test_applyHistoryPage_anUnreadableHistoryIsAFailure_andRetryReads() {
        IpoFixture.damageHistory(true)
        const page = openPage("ApplyHistoryPage", false)
        const failure = child(page, "historyError")
        tryVerify(() => failure.visible, 3000)
        compare(child(failure, "message").text, "Your apply history on this device cannot be read")
        verify(!child(page, "noApplications").visible)
        IpoFixture.damageHistory(false)
        mouseClick(child(failure, "actionButton"))
        tryVerify(() => child(page, "noApplications").visible, 3000)
        verify(!failure.visible)
    }
}
