import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

// What assistive technology reads from the kit's controls: each one sets its
// role, name and state once, from its label, else its tooltip, else its
// explicit accessibleName.
TestCase {
    id: testCase
    name: "DeskAccessible"
    when: windowShown
    visible: true
    width: 560
    height: 420

    ListModel {
        id: stocks
        ListElement { symbol: "NABIL"; ltp: 510 }
        ListElement { symbol: "NICA"; ltp: 812 }
    }

    Component {
        id: priceCell
        AppText { required property var row; text: row.ltp.toFixed(2) }
    }

    Component { id: button; DeskButton { label: "Save"; tooltip: "Save the watchlist"; pressAction: () => {} } }
    Component { id: iconButton; DeskIconButton { icon: "settings"; tooltip: "Settings"; pressAction: () => {} } }
    Component { id: namedIconButton; DeskIconButton { icon: "x"; accessibleName: "Close"; pressAction: () => {} } }
    Component { id: link; DeskLinkButton { label: "View all"; icon: "arrow-right"; clickAction: () => {} } }
    Component { id: switchOn; DeskSwitch { value: true; tooltip: "Alerts"; changeAction: on => {} } }
    Component { id: toggle; DeskFormToggle { icon: "bell"; value: true; tooltip: "Remind me"; tapAction: () => {} } }
    Component { id: addButton; DeskFormAddButton { label: "Add leg"; tapAction: () => {} } }
    Component {
        id: segmented
        DeskSegmented { values: ["1D", "1W"]; selected: "1W"; changeAction: value => {} }
    }
    Component {
        id: chips
        DeskChipWrap {
            width: 300
            options: [{ value: "bank", label: "Banks", caption: "Commercial banks" }, { value: "hydro", label: "Hydro" }]
            selected: ["bank"]
            toggleAction: value => {}
        }
    }
    Component {
        id: dropdown
        DeskDropdown {
            options: [{ value: "1D", label: "One day" }, { value: "1W", label: "One week" }]
            selected: "1W"
            changeAction: value => {}
        }
    }
    Component { id: numberField; DeskNumberField { label: "Min"; hint: "Any"; changeAction: value => {} } }
    Component { id: hintField; DeskNumberField { hint: "Price"; changeAction: value => {} } }
    Component { id: formField; DeskFormField { hint: "Title" } }
    Component {
        id: toolRow
        DeskToolFormRow { width: 400; label: "Capital"; DeskToolFormField { suffix: "Rs" } }
    }
    Component {
        id: table
        DeskTable {
            width: 400
            height: 200
            model: stocks
            rowTap: (row, sourceRow) => {}
            isSelected: row => row.symbol === "NICA"
            columns: [
                DeskColumn { label: "Symbol"; sortKey: row => row.symbol },
                DeskColumn { label: "LTP"; numeric: true; cell: priceCell; sortRole: "ltp" }
            ]
        }
    }

    function item(root, name) {
        const found = name === "" ? root : findChild(root, name)
        verify(found !== null, "no " + name)
        return found
    }

    // Each row: the control, the item that speaks for it (by object name,
    // "" for the control itself), and what it reads.
    function test_controlsSayWhatTheyAre_data() {
        return [
            { tag: "button: its label, the tooltip as description", component: button, part: "",
              role: Accessible.Button, name: "Save", description: "Save the watchlist" },
            { tag: "icon button: its tooltip", component: iconButton, part: "", surface: true,
              role: Accessible.Button, name: "Settings" },
            { tag: "icon button without a tooltip: its own name", component: namedIconButton, part: "", surface: true,
              role: Accessible.Button, name: "Close" },
            { tag: "link", component: link, part: "", role: Accessible.Button, name: "View all" },
            { tag: "switch: a check box, checked when on", component: switchOn, part: "",
              role: Accessible.CheckBox, name: "Alerts", checked: true },
            { tag: "form toggle", component: toggle, part: "", role: Accessible.Button, name: "Remind me", checked: true },
            { tag: "add button", component: addButton, part: "", role: Accessible.Button, name: "Add leg" },
            { tag: "segment: the selected one checked", component: segmented, part: "deskSegment-1",
              role: Accessible.Button, name: "1W", checked: true },
            { tag: "segment: another one", component: segmented, part: "deskSegment-0",
              role: Accessible.Button, name: "1D", checked: false },
            { tag: "chip: its label, the caption as description", component: chips, part: "chip0",
              role: Accessible.ListItem, name: "Banks", description: "Commercial banks", checked: true },
            { tag: "drop-down: the chosen option", component: dropdown, part: "trigger",
              role: Accessible.ComboBox, name: "One week" },
            { tag: "number field: its label", component: numberField, part: "", input: true,
              role: Accessible.EditableText, name: "Min" },
            { tag: "number field without a label: its hint", component: hintField, part: "", input: true,
              role: Accessible.EditableText, name: "Price" },
            { tag: "form field: its hint", component: formField, part: "deskFormFieldInput",
              role: Accessible.EditableText, name: "Title" },
            { tag: "tool form field: its row's label", component: toolRow, part: "deskToolFormFieldInput",
              role: Accessible.EditableText, name: "Capital" },
            // The Symbol column shows no text of its own: its value leads.
            { tag: "table row: its first column's value, then its cells after their titles, selected",
              component: table, row: 1, role: Accessible.Row, name: "NICA, LTP: 812.00", selected: true },
            { tag: "table header: the column's label", component: table, part: "headerCellSurface",
              role: Accessible.ColumnHeader, name: "Symbol" },
        ]
    }

    function test_controlsSayWhatTheyAre(data) {
        const control = createTemporaryObject(data.component, testCase)
        let speaker = item(control, data.part)
        if (data.surface)
            speaker = control.surface
        if (data.input)
            speaker = control.input
        if (data.row !== undefined) {
            tryVerify(() => control.list.itemAtIndex(data.row) !== null)
            speaker = findChild(control.list.itemAtIndex(data.row), "rowSurface")
        }
        compare(speaker.Accessible.role, data.role)
        compare(speaker.Accessible.name, data.name)
        if (data.description !== undefined)
            compare(speaker.Accessible.description, data.description)
        if (data.checked !== undefined) {
            verify(speaker.Accessible.checkable)
            compare(speaker.Accessible.checked, data.checked)
        }
        if (data.selected !== undefined)
            compare(speaker.Accessible.selected, data.selected)
    }

    Component {
        id: tableInPanel
        DeskPanel {
            property alias table: panelTable
            width: 420
            title: "Dividend history"
            DeskTable {
                id: panelTable
                width: 400
                height: 200
                model: stocks
                rowTap: (row, sourceRow) => {}
                columns: [DeskColumn { label: "Symbol"; sortKey: row => row.symbol }]
            }
        }
    }

    // The table's stop is heard by the heading the page gives it, else the
    // title of the panel it sits in, never by its size; then the row the keys
    // ring, as Down and Up move the ring.
    function test_tableStopTellsTheRingedRow() {
        const panel = createTemporaryObject(tableInPanel, testCase)
        compare(findChild(panel.table, "tableRowKeys").Accessible.name, "Dividend history")
        const control = createTemporaryObject(table, testCase)
        const stop = findChild(control, "tableRowKeys")
        tryVerify(() => control.list.itemAtIndex(1) !== null)
        compare(stop.Accessible.name, "Table")
        control.Accessible.name = "Top gainers"
        compare(stop.Accessible.name, "Top gainers")
        control.focusRows(Qt.TabFocusReason)
        compare(stop.Accessible.name, "Top gainers, NICA, LTP: 812.00", "focus comes in on the selected row")
        keyClick(Qt.Key_Up)
        compare(stop.Accessible.name, "Top gainers, NABIL, LTP: 510.00")
        keyClick(Qt.Key_Down)
        compare(stop.Accessible.name, "Top gainers, NICA, LTP: 812.00")
    }

    // A list is heard by the heading just above it, not by its count or its
    // choice; a section's title stands in where there is none, and a name
    // the page gives comes first.
    Component {
        id: headedLists
        Column {
            property alias window: window
            property alias chips: chips
            property alias named: named
            Item { property string headingText: "Fine-tune" }
            Item { property string headingText: "Window" }
            DeskOptionList {
                id: window
                options: [{ value: 0, label: "Live" }, { value: 1, label: "Daily" }]
                selected: 1
                changeAction: v => {}
            }
            Item { property string headingText: "Average" }
            DeskChipWrap { id: chips; options: [{ value: 7, label: "7 days" }]; selected: [7]; toggleAction: v => {} }
            DeskChipWrap { id: named; accessibleName: "Sector"; options: [{ value: 1, label: "All" }]; toggleAction: v => {} }
        }
    }
    function test_listsAreHeardByTheirHeading() {
        const column = createTemporaryObject(headedLists, testCase)
        compare(column.window.Accessible.name, "Window")
        compare(column.chips.Accessible.name, "Average")
        compare(column.named.Accessible.name, "Sector")
    }

    function test_stateFollowsTheControl() {
        const control = createTemporaryObject(switchOn, testCase)
        control.value = false
        compare(control.Accessible.checked, false)
        const picker = createTemporaryObject(dropdown, testCase)
        picker.selected = "1D"
        compare(item(picker, "trigger").Accessible.name, "One day")
    }

    function test_rangeBarReadsItsPlace() {
        const bar = createTemporaryObject(rangeBar, testCase)
        compare(bar.Accessible.role, Accessible.Indicator)
        compare(bar.Accessible.name, "52W range: 540.00, from 410.00 to 612.50")
    }

    Component {
        id: rangeBar
        DeskRangeBar { width: 260; label: "52W range"; low: 410; high: 612.5; current: 540 }
    }
}
