import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.ScannerKitTesting

// The desk stock search box with its suggestions, over the quick view's
// three stocks (NABIL, UNL and XYZ).
TestCase {
    id: testCase
    name: "DeskStockAutocomplete"
    when: windowShown
    visible: true
    width: 700
    height: 500

    ThemeWatch { id: theme }

    Component {
        id: boxComponent
        DeskStockAutocomplete {
            property var picked: []
            x: 20; y: 20
            width: 280
            hint: "Symbol or company"
            added: ["UNL"]
            pickAction: stock => picked.push(stock.symbol)
        }
    }

    function openBox(properties) {
        DeskQuickViewFixture.reset()
        const box = createTemporaryObject(boxComponent, testCase, properties ?? {})
        box.stockRows = DeskQuickViewFixture.stocks
        return box
    }

    function type(box, text) {
        const input = findChild(box, "deskSearchInput")
        input.forceActiveFocus()
        for (const c of text)
            keyClick(c)
    }

    function cleanup() {
        theme.value.setThemeMode(1)
    }

    function test_typingOpensTheSuggestions_andEnterPicksTheHighlight_thenClears() {
        for (const mode of [2, 1]) {
            theme.value.setThemeMode(mode)
            const box = openBox()
            verify(!box.suggestions.opened, "nothing shows before typing")
            type(box, "n")
            tryVerify(() => box.suggestions.opened)
            const rows = box.suggestions.contentItem
            tryVerify(() => rows.count > 0)
            let nabil = null
            tryVerify(() => (nabil = findChild(rows, "deskStockSuggestion_NABIL")) !== null)
            verify(nabil.selected, "the first match is highlighted")
            waitForRendering(box)
            keyClick(Qt.Key_Return)
            compare(box.picked, ["NABIL"])
            verify(!box.suggestions.opened)
            compare(findChild(box, "deskSearchInput").text, "", "cleared after the pick")
        }
    }

    function hasText(root, text) {
        if (root.text === text && root.visible)
            return true
        for (let i = 0; i < root.children.length; ++i) {
            if (hasText(root.children[i], text))
                return true
        }
        return false
    }

    function test_takenSymbolsAreMarked_escapeCloses_andAClickPicks() {
        const box = openBox({ clearAfterPick: false })
        type(box, "u")
        tryVerify(() => box.suggestions.opened)
        let unl = null
        tryVerify(() => (unl = findChild(box.suggestions.contentItem, "deskStockSuggestion_UNL")) !== null)
        verify(hasText(unl, "Added"), "an added symbol says so")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !box.suggestions.opened)
        type(box, "n")
        tryVerify(() => box.suggestions.opened)
        tryVerify(() => (unl = findChild(box.suggestions.contentItem, "deskStockSuggestion_UNL")) !== null)
        mouseClick(unl)
        compare(box.picked, ["UNL"])
        compare(findChild(box, "deskSearchInput").text, "un", "kept when asked")
    }
}
