import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Routing
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.Admin
import Tessaron.AdminTesting
import Tessaron.MarketTools

// The console's gate and dashboard as the router opens them: the page asked
// for is built only for the boolean claim, the refusal otherwise; the
// dashboard's cards each open their page.
TestCase {
    id: testCase
    name: "Admin"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    AppRouterWatch { id: appRouter }

    Component {
        id: scopeComponent
        DeskScope {
            property alias loader: loader
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    function openGate(screen, desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1200 : 412 })
        scope.loader.setSource(pages.url("AdminGate"), { screen: screen, router: appRouter.value })
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }

    function shown(root, name) {
        const found = []
        const seen = new Set()
        const walk = item => {
            // A list's content item is among its children too.
            if (!item || item.visible === false || seen.has(item))
                return
            seen.add(item)
            if (item.objectName === name)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
            if (item.contentItem && item.contentItem !== item)
                walk(item.contentItem)
        }
        walk(root)
        return found
    }

    // Scrolls the card into the window, then taps it.
    function tap(flick, card) {
        const y = card.mapToItem(flick.contentItem, 0, 0).y
        flick.contentY = Math.max(0, Math.min(y - 20, flick.contentHeight - flick.height))
        mouseClick(card)
    }

    function cleanup() {
        AdminFixture.signIn("")
        appRouter.value.go("/home")
    }

    function test_refused_data() {
        return [
            { tag: "signed out", who: "" },
            { tag: "no claim", who: "plain" },
            { tag: "the text true", who: "textClaim" },
        ]
    }
    function test_refused(data) {
        for (const desktop of [false, true]) {
            AdminFixture.signIn(data.who)
            // Under the bar of the page asked for, not the dashboard's.
            const titles = { AdminDashboardPage: "Admin Panel", AdminUsersPage: "User Management",
                             AdminWeeklySummaryPage: "Weekly Summaries", AdminHoldingInfoPage: "Stock Holdings" }
            for (const screen in titles) {
                const gate = openGate(screen, desktop)
                tryCompare(gate, "access", "denied", 3000)
                compare(findChild(gate, "adminGateBar").title, titles[screen], screen)
                const denied = findChild(gate, "adminDenied")
                verify(denied.visible)
                compare(denied.children[1].text, "Access Denied")
                compare(denied.children[2].text, "You do not have admin privileges")
                compare(findChild(gate, "adminContent").item, null, "the page is never built")
                compare(shown(gate, "adminCard").length, 0)
            }
        }
    }

    function test_admin_seesEveryCardInOrder_andEachOpensItsPage() {
        AdminFixture.signIn("admin")
        const gate = openGate("AdminDashboardPage", false)
        tryCompare(gate, "access", "admin", 3000)
        const content = findChild(gate, "adminContent")
        tryVerify(() => content.item !== null, 2000)
        compare(content.item.objectName, "adminDashboardPage")
        verify(!findChild(gate, "adminDenied").visible)

        const cards = []
        for (const section of content.item.sections)
            for (const card of section.cards)
                cards.push(card)
        compare(cards.map(c => c.title), [
            "Weekly Market Summary", "Stocks Near Support", "Breakable Resistance", "Strong Consolidation",
            "Breakout Stock", "Weekly Trade Setups", "SIP Stocks", "Investment Stocks", "Education Articles",
            "Users & Analytics", "Promoter Unlock", "IPO Pipeline", "Holding Information", "Tradable Stocks",
            "Brokers", "Promo Banners", "Broadcast Notification", "App Reviews", "Feedback Queue", "App Settings"])
        compare(content.item.sections.map(s => s.heading), ["Premium Content Management", "Learn & Grow",
            "User Management", "Data Management", "Other Admin Features"])

        const drawn = shown(content.item, "adminCard")
        compare(drawn.length, cards.length)
        for (const card of [drawn[9], drawn[13], drawn[19]]) {
            appRouter.value.go("/admin")
            const depth = appRouter.value.depth
            tap(findChild(content.item, "adminCards"), card)
            compare(appRouter.value.depth, depth + 1, card.title + " pushes, not replaces")
            compare(appRouter.value.currentLocation, card.path)
            appRouter.value.pop()
        }
        compare([drawn[9].path, drawn[13].path, drawn[19].path], ["/admin/users", "/tradeable-stocks", "/admin/app-settings"])
    }

    function test_admin_signsOut_thePageGoes() {
        AdminFixture.signIn("admin")
        const gate = openGate("AdminDashboardPage", true)
        tryCompare(gate, "access", "admin", 3000)
        const content = findChild(gate, "adminContent")
        tryVerify(() => content.item !== null, 2000)
        AdminFixture.signIn("")
        tryCompare(gate, "access", "denied", 3000)
        compare(content.item, null)
    }

    // Stands for the profile page or the account window, which keep the
    // answer alive between two visits to the console.
    Component {
        id: keeperComponent
        IsAdminWatch { }
    }

    function test_aClaimChangedSinceTheLastVisit_showsWhenTheConsoleOpensAgain_data() {
        return [
            { tag: "granted", before: false, after: true },
            { tag: "withdrawn", before: true, after: false },
        ]
    }
    function test_aClaimChangedSinceTheLastVisit_showsWhenTheConsoleOpensAgain(data) {
        AdminFixture.setAdminClaim("changing", data.before)
        AdminFixture.signIn("changing")
        const keeper = createTemporaryObject(keeperComponent, testCase)
        tryVerify(() => keeper.value !== null && !keeper.value.loading, 3000)
        compare(keeper.value.isAdmin, data.before)
        for (const desktop of [false, true]) {
            AdminFixture.setAdminClaim("changing", data.before)
            const first = openGate("AdminDashboardPage", desktop)
            tryCompare(first, "access", data.before ? "admin" : "denied", 3000)
            first.parent.parent.destroy() // leaves the console

            AdminFixture.setAdminClaim("changing", data.after)
            const again = openGate("AdminDashboardPage", desktop)
            tryCompare(again, "access", data.after ? "admin" : "denied", 3000)
            const content = findChild(again, "adminContent")
            tryVerify(() => (content.item !== null) === data.after, 2000)
            compare(keeper.value.isAdmin, data.after, "the kept answer follows too")
        }
        AdminFixture.setAdminClaim("changing", false)
    }

    function test_cardsTakeTheKeyboard() {
        AdminFixture.signIn("admin")
        const gate = openGate("AdminDashboardPage", true)
        tryCompare(gate, "access", "admin", 3000)
        const content = findChild(gate, "adminContent")
        tryVerify(() => content.item !== null, 2000)
        const card = shown(content.item, "adminCard")[0]
        compare(card.Accessible.role, Accessible.Button)
        compare(card.Accessible.name, "Weekly Market Summary")
        card.forceActiveFocus(Qt.TabFocusReason)
        appRouter.value.go("/admin")
        const depth = appRouter.value.depth
        keyClick(Qt.Key_Return)
        compare(appRouter.value.currentLocation, "/admin/weekly-summary")
        compare(appRouter.value.depth, depth + 1)
    }

    function test_users_countsRowsSearchAndDetails_data() {
        return [{ tag: "phone", desktop: false }, { tag: "desktop", desktop: true }]
    }
    function test_users_countsRowsSearchAndDetails(data) {
        AdminFixture.signIn("admin")
        const gate = openGate("AdminUsersPage", data.desktop)
        const content = findChild(gate, "adminContent")
        tryVerify(() => content.item !== null, 3000)
        const page = content.item
        tryVerify(() => page.state !== null && page.state.countsLoaded && !page.state.loading, 3000)
        compare(findChild(page, "totalUsers").value, "22")
        compare(findChild(page, "newUsers").value, "+7") // created 0 to 6 days ago
        verify(Qt.colorEqual(findChild(page, "totalUsers").accent, AppColors.brandGreen))
        verify(Qt.colorEqual(findChild(page, "newUsers").accent, AppColors.gain), "the week's newcomers in gain green")
        tryCompare(findChild(page, "userRows"), "count", 20)
        tryVerify(() => shown(page, "userName").length >= 5, 3000)
        const names = shown(page, "userName")
        const bold = names.filter(n => n.text === "<b>Bold</b> Name")
        compare(bold.length, 1, "outside text drawn as it is")
        compare(bold[0].textFormat, Text.PlainText)

        // A search in capitals.
        const search = findChild(page, "userSearch")
        search.text = "USER 1"
        search.changed("USER 1")
        tryVerify(() => page.state.searchActive && !page.state.searching, 3000)
        compare(findChild(page, "userRows").count, 10) // User 10 ... User 19
        search.text = ""
        search.changed("")
        tryCompare(findChild(page, "userRows"), "count", 20)

        // Details of the phone-number user, and of one without.
        for (const row of [4, 5]) {
            const user = page.state.users.get(row)
            const details = createTemporaryObject(detailsComponent, testCase, { user: user, width: 400 })
            const values = shown(details, "detailRow").map(r => r.children[1].text + "=" + r.children[2].text)
            compare(values.length, row === 4 ? 5 : 4)
            verify(values[0].startsWith("Joined="))
            if (row === 4)
                compare(values[2], "Phone=+9779800000004")
            compare(values[values.length - 2], "Email Verified=" + (row % 2 === 0 ? "Yes" : "No"))
            compare(values[values.length - 1], "UID=u0" + row)
        }
    }

    Component { id: detailsComponent; AdminUserDetails {} }

    function test_settings_fillFromTheStoredValues_checkAddresses_andSave_data() {
        return [{ tag: "phone", desktop: false }, { tag: "desktop", desktop: true }]
    }
    function test_settings_fillFromTheStoredValues_checkAddresses_andSave(data) {
        AdminFixture.signIn("admin")
        const gate = openGate("AdminAppSettingsPage", data.desktop)
        const content = findChild(gate, "adminContent")
        tryVerify(() => content.item !== null, 3000)
        const page = content.item
        tryVerify(() => page.form !== null && page.form.ready, 3000)
        const name = findChild(page, "setting:appName")
        // What is stored now (the rows before this one saved theirs).
        compare(name.text, AdminFixture.stored("app_config/settings", "appName"))
        verify(name.text.startsWith("Tessaron"))
        compare(findChild(page, "setting:privacyPolicyUrl").text, "https://tessaron.app/privacy")
        compare(findChild(page, "setting:contactEmail").text, "")

        const terms = findChild(page, "setting:termsAndConditionsUrl")
        terms.forceActiveFocus()
        keyClick(Qt.Key_T)
        keyClick(Qt.Key_X)
        tryVerify(() => findChild(page, "problem:termsAndConditionsUrl").visible, 1000)
        terms.selectAll()
        keyClick(Qt.Key_Backspace)
        tryVerify(() => !findChild(page, "problem:termsAndConditionsUrl").visible, 1000)

        name.forceActiveFocus()
        name.selectAll()
        for (const ch of "Tessaron " + (data.desktop ? "Desk" : "Phone"))
            keyClick(ch)
        compare(page.form.values.appName, "Tessaron " + (data.desktop ? "Desk" : "Phone"))
        tap(findChild(page, "settingsForm"), findChild(page, "saveSettings"))
        tryVerify(() => !page.form.saving && AdminFixture.stored("app_config/settings", "appName")
            === "Tessaron " + (data.desktop ? "Desk" : "Phone"), 3000)
        compare(AdminFixture.stored("app_config/settings", "appVersion"), "0.1.0")
    }

    Component { id: pickerComponent; FeaturePickerSheet {} }
    QtObject {
        id: fakeDialog
        property var closedWith: "open"
        function closeWith(value) { closedWith = value }
    }

    function test_featurePicker_nothingFound_isAnEmptyListWithoutAMessage() {
        const picker = createTemporaryObject(pickerComponent, testCase, { dialog: fakeDialog, width: 400 })
        const search = findChild(picker, "featureSearch")
        search.text = "no such tool at all"
        search.changed("no such tool at all")
        tryCompare(findChild(picker, "featureRows"), "count", 0)
        const texts = []
        const walk = item => {
            if (item.visible === false)
                return
            // Words only: an icon is a glyph of the icon font.
            const glyph = item.font !== undefined && String(item.font.family).startsWith("Lucide")
            if (typeof item.text === "string" && item.text !== "" && !glyph && item.objectName !== "featureSearch")
                texts.push(item.text)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(picker)
        compare(texts.filter(t => t !== "no such tool at all"), [])
    }

    function test_featurePicker_searchesAndClosesWithTheTappedKey() {
        const picker = createTemporaryObject(pickerComponent, testCase, { dialog: fakeDialog, width: 400 })
        const rows = findChild(picker, "featureRows")
        const all = rows.count
        verify(all > 10)
        const search = findChild(picker, "featureSearch")
        search.text = "Dominance"
        search.changed("Dominance")
        tryVerify(() => rows.count > 0 && rows.count < all, 1000)
        const row = shown(picker, "featureRow").filter(r => r.text === "Broker Dominance")[0]
        verify(row !== undefined)
        compare(findChild(row, "featureKey").text, "broker_dominance", "each row shows its key under the title")
        mouseClick(row)
        compare(fakeDialog.closedWith, "broker_dominance")
    }

    function test_broadcast_rowPreviewAndSend_data() {
        return [{ tag: "phone", desktop: false }, { tag: "desktop", desktop: true }]
    }
    function test_broadcast_rowPreviewAndSend(data) {
        AdminFixture.signIn("admin")
        const gate = openGate("AdminBroadcastNotificationPage", data.desktop)
        const content = findChild(gate, "adminContent")
        tryVerify(() => content.item !== null, 3000)
        const page = content.item
        const row = findChild(page, "featureRowText")
        compare(row.text, "No button")
        verify(!findChild(page, "broadcastPreview").visible, "no preview while both are empty")

        findChild(page, "broadcastMessage").text = "Who leads today? broker_dominance"
        compare(row.text, "Broker Dominance (from text)")
        verify(findChild(page, "broadcastPreview").visible)
        verify(findChild(page, "previewPill").visible)
        compare(findChild(page, "previewPill").children[0].text, "Open Broker Dominance")
        page.pickedKey = "rsi_filter"
        compare(row.text, "RSI Filter")
        mouseClick(findChild(page, "clearFeature"))
        compare(row.text, "Broker Dominance (from text)")

        // A blank title is refused, nothing sent.
        findChild(page, "broadcastTitle").text = "   "
        page.send()
        tryVerify(() => findChild(page, "titleError").visible, 2000)
        compare(findChild(page, "titleError").text, "Title is required")

        findChild(page, "broadcastTitle").text = "Market note"
        page.send()
        tryVerify(() => findChild(page, "broadcastMessage").text === "", 3000)
        compare(findChild(page, "broadcastTitle").text, "")
        compare(row.text, "No button")
        verify(findChild(page, "saveToNotifications").value, "the switch keeps its place")

        // Sent while the page is hidden, the form still empties: coming back
        // to it does not invite a second send.
        findChild(page, "broadcastTitle").text = "Second note"
        findChild(page, "broadcastMessage").text = "Sent from another page"
        page.pickedKey = "rsi_filter"
        page.visible = false
        page.send()
        tryVerify(() => findChild(page, "broadcastMessage").text === "", 3000)
        compare(findChild(page, "broadcastTitle").text, "")
        compare(page.pickedKey, "")
        page.visible = true
    }
}
