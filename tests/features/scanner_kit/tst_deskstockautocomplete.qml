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

    function test_takenSymbolsAreMarked_escapeEmpties_andAClickPicksKeepingTheSymbol() {
        const box = openBox({ clearAfterPick: false })
        type(box, "u")
        tryVerify(() => box.suggestions.opened)
        let unl = null
        tryVerify(() => (unl = findChild(box.suggestions.contentItem, "deskStockSuggestion_UNL")) !== null)
        verify(hasText(unl, "Added"), "an added symbol says so")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !box.suggestions.opened)
        compare(findChild(box, "deskSearchInput").text, "", "Escape empties a non-empty field")
        type(box, "n")
        tryVerify(() => box.suggestions.opened)
        tryVerify(() => (unl = findChild(box.suggestions.contentItem, "deskStockSuggestion_UNL")) !== null)
        mouseClick(unl)
        compare(box.picked, ["UNL"], "a marked row can still be picked")
        const input = findChild(box, "deskSearchInput")
        compare(input.text, "UNL", "the field shows the picked symbol")
        verify(!box.suggestions.opened)
        verify(input.activeFocus, "the field keeps the focus")
        keyClick(Qt.Key_Down)
        tryVerify(() => box.suggestions.opened, 2000, "Down opens the list again")
    }

    function test_arrowsWrapAround_andTypingPutsTheHighlightBack() {
        const box = openBox()
        type(box, "n")
        tryVerify(() => box.suggestions.opened)
        tryVerify(() => box.suggestions.contentItem.count === 2)
        compare(box.highlight, 0)
        keyClick(Qt.Key_Up)
        compare(box.highlight, 1, "Up on the first goes to the last")
        keyClick(Qt.Key_Down)
        compare(box.highlight, 0, "Down on the last goes to the first")
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_L)
        compare(box.highlight, 0, "typing goes back to the first match")
        keyClick(Qt.Key_Return)
        compare(box.picked, ["UNL"], "'nl' finds UNL alone")
    }

    Component {
        id: escapeWatcher
        Item {
            property int escapes: 0
            width: 320; height: 200
            focus: true
            Keys.onEscapePressed: escapes += 1
            DeskStockAutocomplete { objectName: "inner"; x: 10; y: 10; width: 280 }
        }
    }

    function test_escapeInAnEmptyFieldPassesOn_andEmptyListsSaySo() {
        DeskQuickViewFixture.reset()
        const watcher = createTemporaryObject(escapeWatcher, testCase)
        const box = findChild(watcher, "inner")
        box.stockRows = DeskQuickViewFixture.stocks
        findChild(box, "deskSearchInput").forceActiveFocus()
        keyClick(Qt.Key_Escape)
        compare(watcher.escapes, 1, "an empty field leaves Escape to the page (a dialog closes)")
        type(box, "zzz")
        tryVerify(() => box.suggestions.opened)
        const empty = findChild(box.suggestions.contentItem, "deskStockSuggestionsEmpty")
        tryCompare(empty, "text", "No match")
        keyClick(Qt.Key_Return)
        compare(findChild(box, "deskSearchInput").text, "zzz", "Enter does nothing without matches")
        keyClick(Qt.Key_Escape)
        compare(watcher.escapes, 1, "a non-empty field takes Escape")
        type(box, "   ")
        verify(!box.suggestions.opened, "blanks show no list")
    }
}
