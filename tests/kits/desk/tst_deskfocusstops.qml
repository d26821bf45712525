import QtQuick
import QtTest
import Tessaron.Desk

// A stop that empties while it holds the focus (a page being left clears its
// lists) keeps its stop until the focus moves on, with no warning from Qt.
TestCase {
    id: testCase
    name: "DeskFocusStops"
    when: windowShown
    visible: true
    width: 520
    height: 420

    ListModel {
        id: symbols
        ListElement { symbol: "NABIL" }
        ListElement { symbol: "NICA" }
    }

    Component {
        id: tableComponent
        DeskTable {
            width: 400
            height: 200
            model: symbols
            rowHeight: 40
            shrinkWrap: false
            rowTap: row => {}
            columns: [ DeskColumn { label: "Symbol"; role: "symbol" } ]
        }
    }
    Component {
        id: segmentedComponent
        DeskSegmented { values: ["1D", "1W"]; selected: "1D"; changeAction: v => {} }
    }
    Component {
        id: optionsComponent
        DeskOptionList {
            options: [{ value: "a", label: "All" }, { value: "b", label: "Banks" }]
            selected: "a"
            changeAction: v => {}
        }
    }
    Component {
        id: chipsComponent
        DeskChipWrap {
            options: [{ value: "a", label: "Hydro" }, { value: "b", label: "Banks" }]
            toggleAction: v => {}
        }
    }
    Component {
        id: afterComponent
        DeskButton { y: 300; label: "After"; pressAction: () => {} }
    }

    function test_aStopEmptiedWhileFocused_data() {
        return [
            { tag: "table", component: tableComponent, stop: t => findChild(t, "tableRowKeys"), empty: t => symbols.clear() },
            { tag: "segmented", component: segmentedComponent, stop: t => t, empty: t => t.values = [] },
            { tag: "option list", component: optionsComponent, stop: t => t, empty: t => t.options = [] },
            { tag: "chips", component: chipsComponent, stop: t => t, empty: t => t.options = [] },
        ]
    }

    function test_aStopEmptiedWhileFocused(data) {
        failOnWarning(/activeFocusOnTab/)
        symbols.clear()
        symbols.append({ symbol: "NABIL" })
        symbols.append({ symbol: "NICA" })
        const control = createTemporaryObject(data.component, testCase)
        const after = createTemporaryObject(afterComponent, testCase)
        const stop = data.stop(control)
        tryVerify(() => stop.activeFocusOnTab, 2000, "a stop once filled")
        stop.forceActiveFocus(Qt.TabFocusReason)
        verify(stop.activeFocus)
        data.empty(control)
        verify(stop.activeFocusOnTab, "kept while it holds the focus")
        after.forceActiveFocus(Qt.TabFocusReason)
        verify(!stop.activeFocusOnTab, "dropped once the focus has moved on")
    }
}
