import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.TargetAlerts
import Tessaron.TargetAlertsTesting

// The target alerts page as its route opens it, over an in-memory alert
// store (targetalerts_qmltest.cpp), in both layouts and themes.
TestCase {
    id: testCase
    name: "TargetAlertPage"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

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

    function openPage(desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1200 : 412 })
        scope.loader.setSource(pages.url("TargetAlertPage"))
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        const page = scope.loader.item
        // The alerts may outlive a page: load them over the store this test set.
        tryVerify(() => page.alerts !== null, 2000)
        page.alerts.refresh()
        tryVerify(() => !page.alerts.loading, 3000)
        return page
    }
    function deskTool(page) {
        const body = child(page, "deskBody")
        tryVerify(() => body.item !== null, 2000)
        const tool = body.item
        tryVerify(() => tool.alerts !== null && !tool.alerts.loading, 3000)
        return tool
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }
    function all(root, name) {
        const found = []
        const seen = new Set()
        const walk = item => {
            if (seen.has(item))
                return
            seen.add(item)
            if (item.objectName === name && item.visible)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
            if (item.contentItem && item.contentItem !== item && item.contentItem.children)
                walk(item.contentItem)
        }
        walk(root)
        return found
    }
    function overlay() { return testCase.Window.window.contentItem }
    // A part of the open dialog once it has finished moving in.
    function dialogPart(name) {
        let content = null
        tryVerify(() => {
            content = findChild(overlay(), "appDialogContent")
            return content !== null && content.parent.opacity === 1 && content.parent.scale === 1
        }, 2000, "the dialog is open")
        return findChild(content, name)
    }
    function openSheet() {
        tryVerify(() => all(overlay(), "addTargetAlertSheet").length === 1, 2000)
        const sheet = all(overlay(), "addTargetAlertSheet")[0]
        tryVerify(() => sheet.height > 0, 2000)
        waitForRendering(sheet)
        return sheet
    }
    function rowOf(page, symbol, type) {
        const groups = all(page, "alertGroup").filter(g => g.group.symbol === symbol)
        verify(groups.length === 1, symbol)
        const row = all(groups[0], "alertRow").find(r => r.alert.alertType === type)
        verify(row !== undefined, symbol + " " + type)
        return row
    }
    function guardAnswering(answer) {
        const asked = []
        return { asked: asked, guard: path => { asked.push(path); return Promise.resolve(answer) } }
    }

    function init() {
        TargetAlertsFixture.reset("")
    }
    function cleanup() {
        theme.value.setThemeMode(lightMode)
        keyClick(Qt.Key_Escape)
        keyClick(Qt.Key_Escape)
    }

    function test_rendersInBothLayoutsAndThemes_data() {
        return [{ tag: "phone", desktop: false }, { tag: "desk", desktop: true }]
    }
    function test_rendersInBothLayoutsAndThemes(data) {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(data.desktop)
            if (data.desktop) {
                const tool = deskTool(page)
                tryVerify(() => child(tool, "deskAlertsTable").visible, 2000)
                compare(tool.rows.total, 4)
                waitForRendering(tool)
            } else {
                tryVerify(() => all(page, "alertGroup").length === 3, 2000)
                waitForRendering(page)
            }
        }
    }

    function test_groupsKeepListOrder_headedByTheFirstName_chipsSortedPlainText() {
        const page = openPage(false)
        tryVerify(() => all(page, "alertGroup").length === 3, 2000)
        compare(all(page, "groupSymbol").map(t => t.text), ["NABIL", "HBL", "NICA"])
        const names = all(page, "groupName")
        compare(names[0].text, "Nabil Bank <b>Limited</b>")
        compare(names[0].textFormat, Text.PlainText)
        const nabil = all(page, "alertGroup")[0]
        compare(all(nabil, "alertType").map(t => t.text), ["Target", "Stoploss"])
        const target = rowOf(page, "NABIL", "target")
        compare(all(target, "levelChip").map(c => c.label),
                ["1st Target Rs 1,200.00", "2nd Target Rs 1,250.00", "3rd Target Rs 1,300.00"])
        compare(child(target, "hitCounter").text, "2/3 hit")
        const stop = rowOf(page, "HBL", "stoploss")
        compare(all(stop, "levelChip").map(c => c.label),
                ["1st SL Rs 1,000.00", "2nd SL Rs 950.00", "3rd SL Rs 900.00"])
        const bare = rowOf(page, "NICA", "target")
        compare(all(bare, "hitCounter").length, 0, "no levels: no counter")
        compare(all(bare, "levelChip").length, 0)
    }

    function test_switchingOnAsksTheGuard_switchingOffNever() {
        const page = openPage(false)
        tryVerify(() => all(page, "alertGroup").length === 3, 2000)
        const refusing = guardAnswering(false)
        page.permissionGuard = refusing.guard
        mouseClick(child(rowOf(page, "HBL", "stoploss"), "alertBell"))
        tryCompare(refusing.asked, "length", 1)
        compare(refusing.asked[0], "/target-alerts")
        wait(50)
        compare(TargetAlertsFixture.posts, [], "refused: nothing sent")

        mouseClick(child(rowOf(page, "NABIL", "target"), "alertBell"))
        tryVerify(() => TargetAlertsFixture.posts.length === 1, 2000)
        compare(refusing.asked.length, 1, "switching off does not ask")
        compare(JSON.parse(TargetAlertsFixture.posts[0]).enabled, false)
        compare(JSON.parse(TargetAlertsFixture.posts[0]).priceLevels.length, 3)

        page.permissionGuard = guardAnswering(true).guard
        mouseClick(child(rowOf(page, "HBL", "stoploss"), "alertBell"))
        tryVerify(() => TargetAlertsFixture.posts.length === 2, 2000)
        compare(JSON.parse(TargetAlertsFixture.posts[1]).enabled, true)
        tryVerify(() => !page.alerts.loading && rowOf(page, "HBL", "stoploss").alert.enabled, 2000, "reloaded")
    }

    function test_deleteAsksFirst_cancelSendsNothing() {
        const page = openPage(false)
        tryVerify(() => all(page, "alertGroup").length === 3, 2000)
        mouseClick(child(rowOf(page, "HBL", "stoploss"), "alertDelete"))
        compare(dialogPart("appDialogMessage").text, "Remove stoploss alert for HBL?")
        compare(dialogPart("appDialogTitle").text, "Delete Alert")
        compare(dialogPart("appDialogPrimary").label, "Delete")
        mouseClick(dialogPart("appDialogSecondary"))
        tryVerify(() => findChild(overlay(), "appDialogContent") === null, 2000)
        compare(TargetAlertsFixture.deleted, [])

        mouseClick(child(rowOf(page, "HBL", "stoploss"), "alertDelete"))
        mouseClick(dialogPart("appDialogPrimary"))
        tryCompare(TargetAlertsFixture, "deleted", ["2"])
        tryVerify(() => all(page, "alertGroup").length === 2, 2000)
    }

    function test_editOpensTheSortedLevels_andKeepsTheTypeFixed() {
        const page = openPage(false)
        tryVerify(() => all(page, "alertGroup").length === 3, 2000)
        page.permissionGuard = guardAnswering(true).guard
        mouseClick(child(rowOf(page, "HBL", "stoploss"), "alertRowTap"), 5, 5)
        const sheet = openSheet()
        compare(child(sheet, "sheetTitle").text, "Edit Alert")
        compare(all(sheet, "levelField").map(f => f.text), ["1000.00", "950.00", "900.00"])
        verify(child(sheet, "editChip").visible)
        verify(!child(sheet, "stockSelector").visible)
        compare(all(sheet, "typeTile_target").length, 0, "no type tiles")
        compare(child(sheet, "saveAlert").label, "UPDATE ALERT")
        mouseClick(all(sheet, "removeLevel")[2])
        tryCompare(sheet, "levelCount", 2)
        mouseClick(child(sheet, "saveAlert"))
        tryVerify(() => TargetAlertsFixture.posts.length === 1, 2000)
        compare(JSON.parse(TargetAlertsFixture.posts[0]).priceLevels.map(l => l.price), [1000, 950])
        compare(JSON.parse(TargetAlertsFixture.posts[0]).alertType, "stoploss")
        tryVerify(() => all(overlay(), "addTargetAlertSheet").length === 0, 2000)
    }

    function test_newAlertChecksTheFieldsBeforeTheStock() {
        const page = openPage(false)
        tryVerify(() => all(page, "alertGroup").length === 3, 2000)
        compare([child(page, "addAlert").label, child(page, "addAlert").icon], ["ADD ALERT", "plus"])
        mouseClick(child(page, "addAlert"))
        const sheet = openSheet()
        compare(child(sheet, "sheetTitle").text, "New Target Alert")
        compare([child(sheet, "addLevel").label, child(sheet, "addLevel").icon], ["Add Level", "plus"])
        compare(child(sheet, "stockSelectorText").text, "Search and select a stock")
        compare(all(sheet, "levelField").length, 1)
        compare(all(sheet, "removeLevel").length, 0, "one field: no remove button")
        compare(child(sheet, "saveAlert").label, "CREATE ALERT")

        const field = all(sheet, "levelField")[0]
        field.field.forceActiveFocus()
        keyClick(Qt.Key_0)
        mouseClick(child(sheet, "saveAlert"))
        tryCompare(field, "errorText", "Invalid price")
        compare(TargetAlertsFixture.posts, [])

        for (let i = 0; i < 9; ++i)
            mouseClick(child(sheet, "addLevel"))
        tryCompare(sheet, "levelCount", 10)
        verify(!child(sheet, "addLevel").visible, "at most ten levels")
        mouseClick(all(sheet, "removeLevel")[9])
        tryVerify(() => child(sheet, "addLevel").visible, 2000)

        mouseClick(child(sheet, "typeTile_stoploss"))
        compare(child(sheet, "levelHeading").text, "Stoploss Price Levels")
        compare(child(sheet, "levelHint").text, "Get notified when price falls below these levels")
        compare(all(sheet, "levelField")[0].hint, "Stoploss 1")
        compare(all(sheet, "levelField")[0].text, "0", "the prices stay")
    }

    function test_aFailedSaveKeepsTheSheetOpen_aGuardRefusalClosesIt() {
        const page = openPage(false)
        tryVerify(() => all(page, "alertGroup").length === 3, 2000)
        page.permissionGuard = guardAnswering(true).guard
        TargetAlertsFixture.failWrites = true
        mouseClick(child(rowOf(page, "NABIL", "target"), "alertRowTap"), 5, 5)
        let sheet = openSheet()
        mouseClick(child(sheet, "saveAlert"))
        tryVerify(() => TargetAlertsFixture.posts.length === 1, 2000)
        wait(100)
        compare(all(overlay(), "addTargetAlertSheet").length, 1, "stays open")
        tryCompare(sheet, "saving", false)
        keyClick(Qt.Key_Escape)
        tryVerify(() => all(overlay(), "addTargetAlertSheet").length === 0, 2000)

        TargetAlertsFixture.failWrites = false
        page.permissionGuard = guardAnswering(false).guard
        mouseClick(child(rowOf(page, "NABIL", "target"), "alertRowTap"), 5, 5)
        sheet = openSheet()
        mouseClick(child(sheet, "saveAlert"))
        tryVerify(() => all(overlay(), "addTargetAlertSheet").length === 0, 2000)
        compare(TargetAlertsFixture.posts.length, 1, "refused: nothing stored")
    }

    function test_emptyAndFailedLists_data() {
        return [
            { tag: "empty phone", mode: "empty", desktop: false, view: "alertsEmpty" },
            { tag: "failed phone", mode: "failing", desktop: false, view: "alertsError" },
            { tag: "empty desk", mode: "empty", desktop: true, view: "deskAlertsEmpty" },
            { tag: "failed desk", mode: "failing", desktop: true, view: "deskAlertsError" },
        ]
    }
    function test_emptyAndFailedLists(data) {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            TargetAlertsFixture.reset(data.mode)
            const page = openPage(data.desktop)
            const root = data.desktop ? deskTool(page) : page
            page.alerts.refresh()
            tryVerify(() => !page.alerts.loading && child(root, data.view).visible, 3000)
            if (data.desktop)
                verify(!child(root, "deskTargetAlertsHeader").visible, "no results header over " + data.view)
            waitForRendering(root)
        }
        if (data.mode === "failing" && !data.desktop) {
            const page = openPage(false)
            TargetAlertsFixture.reset("")
            mouseClick(child(page, "alertsRetry"))
            tryVerify(() => all(page, "alertGroup").length === 3, 3000)
        }
    }

    function test_deskCommands_filterAndDelete() {
        const page = openPage(true)
        const tool = deskTool(page)
        tryVerify(() => child(tool, "deskAlertsTable").visible, 2000)
        compare(tool.rows.counts, { all: 4, active: 3, triggered: 0, off: 1 })
        tool.rows.status = "off"
        tryCompare(tool.rows, "shown", 1)
        compare(child(tool, "deskTargetAlertsHeader").title, "1 of 4 alerts")
        tool.clearFilters()
        tryCompare(tool.rows, "shown", 4)
        compare(child(tool, "deskTargetAlertsHeader").title, "4 alerts")
        waitForRendering(tool)
        // The first row of the Distance sort: NABIL's target, 1300 still to reach.
        mouseClick(all(tool, "deskAlertDelete")[0])
        let message = null
        tryVerify(() => (message = findChild(overlay(), "deskConfirmMessage")) !== null && message.visible, 2000)
        verify(/^Remove the (target|stop loss) alert for [A-Z]+\?$/.test(message.text), message.text)
        wait(300) // the dialog moves in
        mouseClick(findChild(overlay(), "deskConfirmCancel"))
        tryVerify(() => findChild(overlay(), "deskConfirmMessage") === null || !findChild(overlay(), "deskConfirmMessage").visible, 2000)
        compare(TargetAlertsFixture.deleted, [])
        mouseClick(all(tool, "deskAlertDelete")[0])
        tryVerify(() => (message = findChild(overlay(), "deskConfirmMessage")) !== null && message.visible, 2000)
        wait(300)
        mouseClick(findChild(overlay(), "deskConfirmAccept"))
        tryCompare(TargetAlertsFixture.deleted, "length", 1)
        tryCompare(tool.rows, "total", 3)
    }

    Component {
        id: stockPageComponent
        Item {
            property alias priceAlert: priceAlert
            width: 412
            height: testCase.height
            TargetAlertQuickAddHost { id: priceAlert }
        }
    }

    function test_aStockPagesPriceAlertOpensTheSheetOnTheStock() {
        const page = createTemporaryObject(stockPageComponent, testCase)
        page.priceAlert.open("Nabil Bank <b>Ltd</b>", "NABIL", 500)
        const sheet = openSheet()
        compare(child(sheet, "stockSelectorText").text, "NABIL")
        compare(child(sheet, "stockSelectorName").text, "Nabil Bank <b>Ltd</b>")
        compare(child(sheet, "stockSelectorName").textFormat, Text.PlainText)
        compare(all(sheet, "levelField").map(f => f.text), ["525.00"], "5 % above the price")
        mouseClick(child(sheet, "saveAlert"))
        tryVerify(() => TargetAlertsFixture.posts.length === 1, 2000)
        const body = JSON.parse(TargetAlertsFixture.posts[0])
        compare(body.symbol, "NABIL")
        compare(body.alertType, "target")
        compare(body.priceLevels.map(l => l.price), [525])
        tryVerify(() => all(overlay(), "addTargetAlertSheet").length === 0, 2000)
    }
}
