import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Kit

// A page of tiles with pointer handlers under an open sheet: taps and the
// wheel on the sheet or its barrier reach nothing of the page, and the
// sheet's own taps, drags and scrolling still work.
TestCase {
    id: testCase
    name: "SheetOverPage"
    when: windowShown
    visible: true // items under test take input
    width: 390
    height: 800

    Rectangle {
        id: page
        anchors.fill: parent
        color: "#eee"
        property int taps: 0
        property int drags: 0
        property int wheels: 0
        TapHandler { onTapped: ++page.taps }
        DragHandler { target: null; onActiveChanged: if (active) ++page.drags }
        WheelHandler { onWheel: ++page.wheels }
    }

    Component {
        id: sheetComponent
        AppBottomSheet {
            objectName: "sheetOverPage"
            destroyOnClose: true
            property int taps: 0
            property int rowCount: 1
            Repeater {
                model: rowCount
                Rectangle {
                    objectName: "card" + index
                    width: 390
                    height: 120
                    color: index % 2 ? "#ddd" : "#bbb"
                    TapHandler { onTapped: ++taps }
                }
            }
        }
    }

    function init() {
        page.taps = 0
        page.drags = 0
        page.wheels = 0
    }

    function cleanup() {
        const sheet = findChild(testCase.Overlay.overlay, "sheetOverPage")
        if (sheet)
            sheet.close()
        tryVerify(() => findChild(testCase.Overlay.overlay, "sheetOverPage") === null, 2000, "the sheet is gone")
    }

    function open(properties) {
        const sheet = sheetComponent.createObject(testCase, properties)
        sheet.open()
        tryVerify(() => sheet.opened, 2000, "the sheet rises")
        return sheet
    }

    // Where on the window a place of the open sheet is.
    function spot(sheet, where) {
        if (where === "barrier")
            return Qt.point(testCase.width / 2, 20)
        if (where === "card") {
            const card = findChild(sheet.contentItem, "card0")
            return card.mapToItem(testCase, card.width / 2, card.height / 2)
        }
        // Beside the drag handle, above the content.
        return sheet.contentItem.mapToItem(testCase, 20, 5)
    }

    function test_tapsAndTheWheelOnASheetMissThePage_data() {
        const kinds = [
            { kind: "fitted sheet", properties: {} },
            { kind: "sized sheet", properties: { initialSize: 0.6, minSize: 0.4, maxSize: 0.9 } },
        ]
        const places = ["card", "bare sheet", "barrier"]
        const rows = []
        for (const k of kinds)
            for (const where of places)
                rows.push({ tag: k.kind + ", " + where, properties: k.properties, where: where })
        return rows
    }
    function test_tapsAndTheWheelOnASheetMissThePage(data) {
        // The barrier closes a dismissible sheet; this one stays to be tapped again.
        const sheet = open(Object.assign({ dismissible: data.where !== "barrier" }, data.properties))
        const at = spot(sheet, data.where)
        mouseClick(testCase, at.x, at.y)
        mouseWheel(testCase, at.x, at.y, 0, -120)
        compare(page.taps, 0, "no tap reaches the page")
        compare(page.wheels, 0, "no wheel reaches the page")
        compare(sheet.taps, data.where === "card" ? 1 : 0, "the card under the finger has the tap")
        verify(sheet.opened)
    }

    // A drag that starts on a card scrolls a fitted sheet's content, one on
    // its handle pulls it down; neither taps the card nor drags the page.
    function test_aDragFromACardStillScrollsAndPullsTheSheet() {
        const sheet = open({ rowCount: 20, destroyOnClose: false })
        const body = findChild(sheet.contentItem, "bottomSheetBody")
        verify(body.interactive, "the content is taller than the sheet")
        const start = spot(sheet, "card")
        mouseDrag(testCase, start.x, start.y + 200, 0, -150, Qt.LeftButton, Qt.NoModifier, 10)
        tryVerify(() => body.contentY > 50, 2000, "the content scrolls: " + body.contentY)
        tryVerify(() => !body.moving, 3000)
        body.contentY = 0
        const handle = sheet.contentItem.mapToItem(testCase, sheet.contentItem.width / 2, 5)
        mouseDrag(testCase, handle.x, handle.y, 0, 300, Qt.LeftButton, Qt.NoModifier, 10)
        tryVerify(() => !sheet.visible, 2000, "pulled down, the sheet closes")
        compare(sheet.taps, 0)
        compare(page.taps, 0)
        compare(page.drags, 0)
        sheet.destroy()
    }
}
