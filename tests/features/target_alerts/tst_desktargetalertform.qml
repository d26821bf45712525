import QtQuick
import QtQuick.Templates as T
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.TargetAlerts

// The desktop target alert dialog's body: up to 10 levels and its messages.
TestCase {
    id: testCase
    name: "DeskTargetAlertForm"
    when: windowShown
    visible: true
    width: 900
    height: 800

    ThemeWatch { id: theme }

    Component {
        id: formComponent
        DeskTargetAlertForm { width: 480; height: 760 }
    }
    Component {
        id: openerComponent
        DeskTargetAlertDialog { host: testCase }
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }
    function visibleAll(root, name) {
        const found = []
        const walk = item => {
            if (item.objectName === name && item.visible)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(root)
        return found
    }
    function openForm(existing, save) {
        const form = createTemporaryObject(formComponent, testCase, { existing: existing, saveAction: save })
        waitForRendering(form)
        return form
    }
    function levelInput(form, index) {
        return findChild(form.levelRows.itemAt(index), "deskAlertValueInput")
    }
    function typeLevel(form, index, text) {
        const field = levelInput(form, index)
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (const ch of text)
            keyClick(ch)
    }
    function stopLoss() {
        return { id: "s1", symbol: "HBL", stockName: "Himalayan Bank", alertType: "stoploss", typeWord: "Stop loss",
                 levels: [{ editText: "90.00", price: 90, triggered: true }, { editText: "80.00", price: 80, triggered: false }] }
    }
    function cleanup() {
        theme.value.setThemeMode(1)
    }

    function test_rendersInBothThemes() {
        for (const mode of [2, 1]) {
            theme.value.setThemeMode(mode)
            const form = openForm(stopLoss(), null)
            compare(child(form, "deskTargetAlertTitle").text, "Edit stop loss")
            verify(!child(form, "deskTargetAlertType").visible, "an existing alert keeps its type")
            compare([levelInput(form, 0).text, levelInput(form, 1).text], ["90.00", "80.00"])
            tryVerify(() => levelInput(form, 1).activeFocus, 1000, "the last level takes the focus")
            compare(findChild(form.levelRows.itemAt(0), "deskTargetLevelNote").text, "Hit")
            waitForRendering(form)
        }
    }

    function test_upToTenLevels() {
        const form = openForm(null, null)
        compare(child(form, "deskTargetAlertCount").text, "1 of 10")
        compare(visibleAll(form, "deskTargetLevelRemove").length, 0, "one level cannot be removed")
        for (let i = 0; i < 9; ++i)
            mouseClick(child(form, "deskTargetAlertAddLevel"))
        compare(child(form, "deskTargetAlertCount").text, "10 of 10")
        verify(!child(form, "deskTargetAlertAddLevel").visible)
        form.addLevel()
        compare(form.fields.length, 10, "no eleventh level")
        compare(visibleAll(form, "deskTargetLevelRemove").length, 10)
        mouseClick(visibleAll(form, "deskTargetLevelRemove")[0])
        compare(child(form, "deskTargetAlertCount").text, "9 of 10")
        verify(child(form, "deskTargetAlertAddLevel").visible)
    }

    function test_messagesInOrder() {
        const saved = []
        const form = openForm(null, (symbol, name, type, prices) => { saved.push(prices) })
        mouseClick(child(form, "deskTargetAlertSave"))
        compare(child(form, "deskTargetAlertError").text, "Add at least one price level")
        verify(form.stockError, "a new alert without a stock is marked whatever the message")
        form.addLevel()
        tryVerify(() => levelInput(form, 1).activeFocus, 1000, "a new level takes the focus")
        typeLevel(form, 0, "250")
        typeLevel(form, 1, "250.00")
        mouseClick(child(form, "deskTargetAlertSave"))
        compare(child(form, "deskTargetAlertError").text, "Remove duplicate price levels")
        typeLevel(form, 1, "260.125")
        compare(levelInput(form, 1).text, "260.12", "two decimals at most")
        mouseClick(child(form, "deskTargetAlertSave"))
        compare(child(form, "deskTargetAlertError").text, "Pick a stock first")
        typeLevel(form, 1, "0")
        mouseClick(child(form, "deskTargetAlertSave"))
        compare(findChild(form.levelRows.itemAt(1), "deskTargetLevelNote").text, "Invalid price")
        compare(findChild(form.levelRows.itemAt(0), "deskTargetLevelNote").text, "", "only that field")
        compare(levelInput(form, 0).text, "250", "the others keep their text")
        typeLevel(form, 1, "5")
        compare(findChild(form.levelRows.itemAt(1), "deskTargetLevelNote").text, "", "typing removes its mark")
        compare(saved.length, 0)
    }

    function test_editSavesThePricesInFieldOrder_aFailureStaysOpen() {
        let answer = null
        const saved = []
        const form = openForm(stopLoss(), (symbol, name, type, prices) => {
            saved.push({ symbol: symbol, type: type, prices: prices })
            return new Promise((resolve, reject) => { answer = { resolve: resolve, reject: reject } })
        })
        typeLevel(form, 1, "85")
        keyClick(Qt.Key_Return)
        compare(saved.length, 1)
        compare(saved[0].symbol, "HBL")
        compare(saved[0].type, "stoploss")
        compare(saved[0].prices, ["90", "85"])
        verify(form.saving)
        answer.reject("Failed to update target alert: busy")
        tryCompare(form, "saving", false)
        compare(child(form, "deskTargetAlertError").text, "Failed to update target alert: busy")
    }

    function test_dialogSitsOverAHalfBlackBarrier() {
        const opener = createTemporaryObject(openerComponent, testCase)
        opener.open(() => Promise.resolve(), null)
        let form = null
        tryVerify(() => (form = findChild(T.Overlay.overlay, "deskTargetAlertForm")) !== null && form.dialog !== null, 2000)
        const barrier = form.dialog.barrierOpacity
        form.close()
        tryVerify(() => findChild(T.Overlay.overlay, "deskTargetAlertForm") === null, 2000)
        compare(barrier, 0.5)
    }
}
