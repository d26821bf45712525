import QtQuick
import QtQuick.Templates as T
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskAlerts

// The price alert dialog's body and the alert kit's cells, in both themes.
TestCase {
    id: testCase
    name: "DeskAlerts"
    when: windowShown
    visible: true
    width: 900
    height: 700

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: formComponent
        DeskPriceAlertForm { width: 460; height: 520 }
    }
    Component {
        id: distanceComponent
        DeskDistanceCell { width: 104; height: 44 }
    }
    Component {
        id: tagComponent
        DeskAlertStatusTag { width: 104 }
    }

    Component {
        id: pageComponent
        DesktopStockAlertsPage { width: 1200; height: 600 }
    }
    Component {
        id: tableComponent
        DeskStockAlertsTable { height: 300 }
    }
    Component {
        id: openerComponent
        DeskPriceAlertDialog { host: testCase }
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }
    function openForm(item, save) {
        const form = createTemporaryObject(formComponent, testCase, { item: item, saveAction: save })
        waitForRendering(form)
        return form
    }
    function type(form, text) {
        const input = child(form, "deskAlertValueInput")
        input.forceActiveFocus()
        input.selectAll()
        keyClick(Qt.Key_Delete)
        for (const ch of text)
            keyClick(ch)
    }
    function item(fields) {
        return Object.assign({ watchlistId: "w1", symbol: "NABIL", stockName: "Nabil Bank", alertEnabled: false,
                               alertType: "none", alertValue: null }, fields)
    }
    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function test_rendersInBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const form = openForm(item({ alertEnabled: true, alertType: "priceAbove", alertValue: 500 }), null)
            compare(child(form, "deskPriceAlertTitle").text, "Edit alert")
            verify(child(form, "deskPriceAlertRemove").visible)
            compare(child(form, "deskAlertValueInput").text, "500", "a whole value without decimals")
            waitForRendering(form)
        }
    }

    function test_titlesAndOpeningValues_data() {
        return [
            { tag: "new", item: null, title: "New alert", remove: false, text: "" },
            { tag: "off", item: item({ alertEnabled: false, alertType: "priceBelow", alertValue: 12.5 }), title: "Set alert", remove: false, text: "12.5" },
            { tag: "none", item: item({ alertEnabled: true, alertType: "none" }), title: "Set alert", remove: false, text: "" },
            { tag: "on", item: item({ alertEnabled: true, alertType: "volumeChange", alertValue: 10000 }), title: "Edit alert", remove: true, text: "10000" },
        ]
    }
    function test_titlesAndOpeningValues(data) {
        const form = openForm(data.item, null)
        compare(child(form, "deskPriceAlertTitle").text, data.title)
        compare(child(form, "deskPriceAlertRemove").visible, data.remove)
        compare(child(form, "deskAlertValueInput").text, data.text)
        compare(child(form, "deskPriceAlertStock").visible, data.item === null)
    }

    function test_messagesInOrder_andLettersCannotBeTyped() {
        const saved = []
        const form = openForm(null, result => { saved.push(result) })
        mouseClick(child(form, "deskPriceAlertSave"))
        compare(form.error, "Pick a stock first")
        verify(form.stockError)
        verify(!child(form, "deskAlertValueField").error, "the value field is not marked for the stock")
        form.item = item({})
        mouseClick(child(form, "deskPriceAlertSave"))
        compare(form.error, "Enter an alert value")
        verify(child(form, "deskAlertValueField").error)
        type(form, "abc")
        compare(child(form, "deskAlertValueInput").text, "", "letters are not kept")
        compare(form.error, "", "typing clears the message")
        type(form, ".")
        mouseClick(child(form, "deskPriceAlertSave"))
        compare(form.error, "Enter a valid number")
        type(form, "0")
        mouseClick(child(form, "deskPriceAlertSave"))
        compare(form.error, "Enter a number above 0")
        type(form, "1.2.3x")
        compare(child(form, "deskAlertValueInput").text, "1.23", "one point at most")
        compare(saved.length, 0)
    }

    function test_saveHandsTheResult_aFailureStaysOpenWithItsMessage() {
        let answer = null
        const results = []
        const form = openForm(item({ alertEnabled: true, alertType: "priceAbove", alertValue: 500 }), result => {
            results.push(result)
            return new Promise((resolve, reject) => { answer = { resolve: resolve, reject: reject } })
        })
        type(form, "512.5")
        keyClick(Qt.Key_Return)
        compare(results.length, 1)
        compare(results[0].enabled, true)
        compare(results[0].type, "priceAbove")
        compare(results[0].value, 512.5)
        verify(form.saving)
        compare(child(form, "deskPriceAlertSave").label, "Saving")
        keyClick(Qt.Key_Return)
        compare(results.length, 1, "no second save while one runs")
        answer.reject("Failed to set alert: busy")
        tryCompare(form, "saving", false)
        compare(child(form, "deskPriceAlertError").text, "Failed to set alert: busy")
        mouseClick(child(form, "deskPriceAlertRemove"))
        compare(results.length, 2)
        compare(results[1].enabled, false)
        compare(results[1].type, "none")
        compare(results[1].value, null)
    }

    function test_changingTheKindClearsTheMessage_andRelabelsTheField() {
        const form = openForm(item({}), null)
        mouseClick(child(form, "deskPriceAlertSave"))
        compare(form.error, "Enter an alert value")
        form.type = "volumeChange"
        compare(child(form, "deskAlertValueField").suffix, "shares")
        compare(child(form, "deskAlertValueField").hint, "10000")
        form.type = "percentageChange"
        compare(child(form, "deskAlertValueField").suffix, "%")
        form.type = "priceBelow"
        compare(child(form, "deskAlertValueField").prefix, "Rs")
        compare(child(form, "deskAlertValueField").hint, "450")
        // The kind strip is heard by its heading whatever it holds.
        compare(child(form, "deskPriceAlertType").Accessible.name, "Alert when")
    }

    function test_distanceCell_data() {
        return [
            { tag: "unknown", price: 0, level: 110, above: true, text: "-", near: false },
            { tag: "reached", price: 110, level: 110, above: true, text: "Reached", near: false },
            { tag: "near", price: 100, level: 101.99, above: true, text: "2.0%", near: true },
            { tag: "far", price: 100, level: 112.4, above: true, text: "12%", near: false },
            { tag: "below", price: 100, level: 95, above: false, text: "5.0%", near: false },
        ]
    }
    function test_distanceCell(data) {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const d = data.above ? DeskAlertKit.distanceAbove(data.price, data.level) : DeskAlertKit.distanceBelow(data.price, data.level)
            const cell = createTemporaryObject(distanceComponent, testCase, { distance: d })
            compare(child(cell, "deskDistanceText").text, data.text)
            compare(cell.near, data.near)
            waitForRendering(cell)
        }
    }

    function test_statusTagWords() {
        const words = { all: "", active: "Watching", triggered: "Hit 2:15 PM", off: "Off" }
        for (const status of Object.keys(words)) {
            const tag = createTemporaryObject(tagComponent, testCase, { status: status, note: status === "triggered" ? "2:15 PM" : "" })
            compare(tag.text, words[status], status)
        }
    }

    function test_tableColumnsFollowTheWidth_data() {
        return [
            { tag: "639", width: 639, labels: ["Stock", "Alert when", "LTP", "Distance", "On"], extra: 0 },
            { tag: "640", width: 640, labels: ["Stock", "Alert when", "LTP", "Change", "Distance", "On"], extra: 0 },
            { tag: "819", width: 819, labels: ["Stock", "Alert when", "LTP", "Change", "Distance", "On"], extra: 0 },
            { tag: "820", width: 820, labels: ["Stock", "Alert when", "LTP", "Change", "Distance", "On", ""], extra: 0 },
            { tag: "1100", width: 1100, labels: ["Stock", "Alert when", "LTP", "Change", "Distance", "On", ""], extra: 24 },
        ]
    }
    function test_tableColumnsFollowTheWidth(data) {
        const table = createTemporaryObject(tableComponent, testCase, { width: data.width })
        const columns = table.columnList()
        compare(columns.map(c => c.label), data.labels)
        compare(table.columnCount, data.labels.length)
        compare(columns[1].width, 160 + data.extra)
        compare(columns.find(c => c.label === "Distance").tooltip, "From LTP to the alert price")
        // Each column set starts sorted by the distance, nearest first.
        const shown = child(table, "deskStockAlertsTable")
        compare(columns[shown.initialSortColumn].label, "Distance")
        verify(shown.initialAscending)
    }

    function test_stockAlertsPage_listsEveryKind_andAnAlertSwitchedOffStaysListed() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = createTemporaryObject(pageComponent, testCase)
            tryVerify(() => page.rows.hasList && page.rows.total === 4, 3000)
            compare(page.rows.counts, { all: 4, active: 3, triggered: 1, off: 0 })
            compare(child(page, "deskStockAlertsHeader").title, "4 alerts")
            waitForRendering(page)
        }
        const page = createTemporaryObject(pageComponent, testCase)
        tryVerify(() => page.rows.hasList && page.rows.total === 4, 3000)
        const row = page.rows.rows.get(0)
        compare(row.symbol, "NABIL")
        page.toggle(row, false)
        tryVerify(() => page.alerts.alerts.count === 3, 3000, "the server lists only alerts that are on")
        tryCompare(page.rows, "total", 4)
        compare(page.rows.counts.off, 1)
        page.rows.status = "off"
        compare(page.rows.shown, 1)
        compare(child(page, "deskStockAlertsHeader").title, "1 of 4 alerts")
        page.clearFilters()
        page.toggle(page.rows.rows.get(3), true)
        tryVerify(() => page.alerts.alerts.count === 4, 3000)
        tryCompare(page.rows, "total", 4)
        compare(page.rows.counts.off, 0, "switched on again, listed once")
    }

    function test_priceAlertDialog_sitsOverAHalfBlackBarrier() {
        const opener = createTemporaryObject(openerComponent, testCase)
        opener.open(() => Promise.resolve(), null)
        let form = null
        tryVerify(() => (form = findChild(T.Overlay.overlay, "deskPriceAlertForm")) !== null && form.dialog !== null, 2000)
        const barrier = form.dialog.barrierOpacity
        form.close()
        tryVerify(() => findChild(T.Overlay.overlay, "deskPriceAlertForm") === null, 2000)
        compare(barrier, 0.5)
    }

    function test_stockAlertsPage_emptyListStandsAloneInItsBox() {
        const page = createTemporaryObject(pageComponent, testCase)
        tryVerify(() => page.rows.hasList && page.rows.total === 4, 3000)
        verify(child(page, "deskStockAlertsHeader").visible)
        for (const symbol of ["NABIL", "HBL", "NICA", "SCB"])
            page.alerts.removeAlertOf("w1", symbol)
        tryVerify(() => page.rows.hasList && page.rows.total === 0 && !page.alerts.loading, 3000)
        const emptyShown = child(page, "deskStockAlertsEmpty").visible
        const headerShown = child(page, "deskStockAlertsHeader").visible

        // The store is shared with the other cases: put the four alerts back.
        for (const [symbol, type, value] of [["NABIL", "priceAbove", 550], ["HBL", "priceBelow", 400],
                                             ["NICA", "percentageChange", 5], ["SCB", "volumeChange", 10000]])
            page.alerts.saveAlert("w1", symbol, true, type, value)
        tryVerify(() => page.rows.total === 4 && !page.alerts.loading, 3000)
        verify(emptyShown)
        verify(!headerShown, "no \"0 alerts\" header over the empty view")
        verify(child(page, "deskStockAlertsHeader").visible)
    }
}
