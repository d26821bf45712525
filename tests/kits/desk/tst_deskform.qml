import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

TestCase {
    id: testCase
    name: "DeskForm"
    when: windowShown
    visible: true
    width: 640
    height: 560

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    property var calls: []
    function record(value) { calls = calls.concat([value]) }

    function init() {
        calls = []
        theme.value.setThemeMode(testCase.darkMode)
        tryCompare(DeskPalette, "isDark", true)
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
        tryCompare(DeskPalette, "isDark", true)
        mouseMove(testCase.parent, 630, 550)
    }

    function type(text) {
        for (const c of text)
            keyClick(c)
    }

    function hairline() {
        return DeskPalette.hairline
    }

    // ---- Group ------------------------------------------------------------

    Component {
        id: groupComponent
        DeskFormGroup {
            id: group
            property alias second: second
            width: 400
            DeskFormRow { label: "Symbol"; DeskFormValue { text: "NABIL" } }
            DeskFormRow { id: second; label: "Quantity"; DeskFormValue { text: "10" } }
            DeskFormRow { label: "Price"; DeskFormValue { text: "512.00" } }
        }
    }
    Component {
        id: oneRowGroup
        DeskFormGroup {
            width: 400
            DeskFormRow { label: "Symbol"; DeskFormValue { text: "NABIL" } }
        }
    }
    Component {
        id: addComponent
        DeskFormAddButton { label: "Add leg" }
    }

    function test_group_header_data() {
        return [
            { tag: "nothing", title: "", caption: "", add: false, header: false },
            { tag: "caption alone", title: "", caption: "in Rs", add: false, header: false },
            { tag: "title", title: "Trade", caption: "", add: false, header: true },
            { tag: "title and caption", title: "Trade", caption: "in Rs", add: false, header: true },
            { tag: "add button alone", title: "", caption: "", add: true, header: true },
        ]
    }

    function test_group_header(data) {
        const group = createTemporaryObject(groupComponent, testCase.parent, { title: data.title, caption: data.caption })
        if (data.add)
            group.addButton = createTemporaryObject(addComponent, testCase, { tapAction: () => testCase.record("add") })
        const header = findChild(group, "deskFormGroupHeader")
        const card = findChild(group, "deskFormGroupCard")
        compare(header.visible, data.header)
        compare(card.y, data.header ? 26 + 8 : 0, "the card sits 8 under a 26-pixel header")
        compare(group.height, card.y + card.height)
        if (data.header) {
            compare(header.x, 4)
            compare(header.height, 26)
        }
        if (data.caption.length > 0 && data.header) {
            const title = findChild(group, "deskFormGroupTitle")
            const caption = findChild(group, "deskFormGroupCaption")
            compare(caption.mapToItem(group, 0, 0).x, title.mapToItem(group, title.width, 0).x + 8)
        }
        if (data.add) {
            const button = group.addButton
            compare(button.mapToItem(group, button.width, 0).x, group.width, "the add button ends the header")
            mouseClick(button)
            compare(calls, ["add"])
        }
    }

    function test_group_rowsFillTheCardWithDividersBetween() {
        const group = createTemporaryObject(groupComponent, testCase.parent)
        const card = findChild(group, "deskFormGroupCard")
        let dividers = findChildren(card, "deskFormGroupDivider")
        compare(dividers.length, 2, "three rows, two dividers")
        const rows = group.shownRows
        for (let i = 0; i < rows.length; ++i) {
            compare(rows[i].width, 398, "rows span the card inside its outline")
            compare(rows[i].height, 50)
        }
        for (let i = 0; i < dividers.length; ++i) {
            const d = dividers[i]
            compare(d.x, 15)
            compare(d.width, 400 - 2 - 28, "indented 14 from both sides")
            compare(d.height, 1)
            compare(d.color, hairline())
            // Right under the row before and right over the row after.
            const after = rows[i + 1].mapToItem(card, 0, 0).y
            compare(d.y, after - 1)
            compare(rows[i].mapToItem(card, 0, rows[i].height).y, d.y)
        }
        compare(card.height, 3 * 50 + 2 + 2)

        group.second.visible = false
        tryCompare(group.shownRows, "length", 2)
        tryCompare(card, "height", 2 * 50 + 1 + 2)
        dividers = findChildren(card, "deskFormGroupDivider").filter((d) => d.visible)
        compare(dividers.length, 1, "a hidden row takes its divider with it")
    }

    function findChildren(item, name) {
        const found = []
        const walk = (node) => {
            for (let i = 0; i < node.children.length; ++i) {
                const child = node.children[i]
                if (child.objectName === name)
                    found.push(child)
                walk(child)
            }
        }
        walk(item)
        return found
    }

    // Rows made by a Repeater, as for a list of legs: the Repeater itself is
    // no row.
    Component {
        id: repeatedGroup
        DeskFormGroup {
            property int legs: 3
            width: 400
            DeskFormRow { label: "Symbol"; DeskFormValue { text: "NABIL" } }
            Repeater {
                model: legs
                DeskFormRow { label: "Buy " + (index + 1); DeskFormValue { text: "10" } }
            }
        }
    }

    function test_group_repeatedRows() {
        const group = createTemporaryObject(repeatedGroup, testCase.parent)
        const card = findChild(group, "deskFormGroupCard")
        tryCompare(card, "height", 4 * 50 + 3 + 2)
        compare(group.shownRows.length, 4)
        compare(findChildren(card, "deskFormGroupDivider").length, 3)
        for (const row of group.shownRows)
            compare(row.width, 398)
        group.legs = 1
        tryCompare(card, "height", 2 * 50 + 1 + 2)
        compare(findChildren(card, "deskFormGroupDivider").length, 1)
    }

    function test_group_oneRowHasNoDivider() {
        const group = createTemporaryObject(oneRowGroup, testCase.parent)
        compare(findChildren(group, "deskFormGroupDivider").length, 0)
    }

    function test_group_shadowOnlyInLightTheme() {
        const group = createTemporaryObject(groupComponent, testCase.parent)
        const stats = createTemporaryObject(statsComponent, testCase.parent)
        const card = findChild(group, "deskFormGroupCard")
        compare(card.shadowStrength, 0)
        compare(stats.shadowStrength, 0)
        theme.value.setThemeMode(testCase.lightMode)
        tryCompare(DeskPalette, "isDark", false)
        compare(card.shadowStrength, 0.5)
        compare(stats.shadowStrength, 0.5)
        compare(card.radius, 12)
        compare(card.borderWidth, 1)
    }

    // ---- Row --------------------------------------------------------------

    Component {
        id: rowComponent
        DeskFormRow {
            width: 400
            label: "Entry"
            DeskFormField { hint: "0" }
        }
    }
    Component {
        id: toggleComponent
        DeskFormToggle { icon: "bell"; activeIcon: "bell-ring"; tooltip: "Remind me" }
    }

    function test_row_layout_data() {
        return [
            { tag: "plain", labelWidth: 112, toggle: false },
            { tag: "narrow label", labelWidth: 84, toggle: false },
            { tag: "with toggle", labelWidth: 112, toggle: true },
        ]
    }

    function test_row_layout(data) {
        const row = createTemporaryObject(rowComponent, testCase.parent, { labelWidth: data.labelWidth })
        if (data.toggle)
            row.toggle = createTemporaryObject(toggleComponent, testCase)
        const field = row.fieldItem
        const label = findChild(row, "deskFormRowLabel")
        compare(label.x, 14)
        compare(label.width, data.labelWidth)
        const left = field.mapToItem(row, 0, 0).x
        compare(left, 14 + data.labelWidth)
        const right = data.toggle ? 400 - 14 - 30 - 10 : 400 - 14
        compare(left + field.width, right, "the field fills the rest of the row")
        compare(row.height, 50, "a one-line row is 50 high")
        // Centred: the field and the label share a middle.
        const fieldMiddle = field.mapToItem(row, 0, field.height / 2).y
        compare(fieldMiddle, 25)
        compare(label.y + label.height / 2, 25)
        if (data.toggle) {
            const toggle = row.toggle
            compare(toggle.mapToItem(row, 0, 0).x, right + 10)
            compare(toggle.mapToItem(row, 0, toggle.height / 2).y, 25)
        }
    }

    Component {
        id: tallRow
        DeskFormRow {
            width: 400
            label: "Note"
            topAligned: true
            DeskFormField { minimumLines: 4; hint: "Note" }
        }
    }

    function test_row_topAlignedFollowsATallField() {
        const row = createTemporaryObject(tallRow, testCase.parent)
        const field = row.fieldItem
        const label = findChild(row, "deskFormRowLabel")
        compare(field.mapToItem(row, 0, 0).y, 8, "items start at the top inset")
        compare(label.y, 16, "the label moves 8 down to the field's first line")
        compare(row.height, field.height + 16)
        verify(row.height > 50)
    }

    // ---- Value, toggle, add button ------------------------------------------

    Component {
        id: valueComponent
        DeskFormValue { width: 200; text: "1,234.50" }
    }

    function test_value() {
        const value = createTemporaryObject(valueComponent, testCase.parent)
        compare(value.color, DeskPalette.textSecondary)
        compare(value.font.weight, Font.Medium)
        compare(value.horizontalAlignment, Text.AlignLeft)
        value.valueColor = DeskPalette.gain
        value.rightAligned = true
        compare(value.color, DeskPalette.gain)
        compare(value.horizontalAlignment, Text.AlignRight)
        value.text = "9,99,99,99,999.00 and some more text that is long"
        verify(value.truncated, "one line with an ellipsis")
        compare(value.lineCount, 1)
    }

    function test_toggle_data() {
        return [
            { tag: "off", value: false, enabled: true, on: false, glyph: "bell", opacity: 1, clicks: 1 },
            { tag: "on", value: true, enabled: true, on: true, glyph: "bell-ring", opacity: 1, clicks: 1 },
            { tag: "disabled on shows off", value: true, enabled: false, on: false, glyph: "bell", opacity: 0.4, clicks: 0 },
            { tag: "disabled off", value: false, enabled: false, on: false, glyph: "bell", opacity: 0.4, clicks: 0 },
        ]
    }

    function test_toggle(data) {
        const toggle = createTemporaryObject(toggleComponent, testCase.parent, {
            value: data.value, enabled: data.enabled, tapAction: () => testCase.record("tap") })
        compare(toggle.width, 30)
        compare(toggle.height, 30)
        compare(toggle.radius, 7)
        compare(toggle.on, data.on)
        compare(toggle.opacity, data.opacity)
        const glyph = findChild(toggle, "deskFormToggleGlyph")
        compare(glyph.name, data.glyph)
        compare(glyph.size, 15)
        compare(glyph.color, data.on ? DeskControls.brandText : DeskPalette.textMuted)
        compare(toggle.backgroundColor, DeskFormLook.toggleFill(data.on, false, true))
        mouseMove(toggle, 15, 15)
        if (data.enabled)
            tryCompare(toggle, "backgroundColor", DeskFormLook.toggleFill(data.on, true, true))
        mouseClick(toggle)
        compare(calls.length, data.clicks)
    }

    function test_toggle_withoutActiveIconKeepsItsIcon() {
        const toggle = createTemporaryObject(toggleComponent, testCase.parent, { value: true, activeIcon: "" })
        compare(findChild(toggle, "deskFormToggleGlyph").name, "bell")
        theme.value.setThemeMode(testCase.lightMode)
        tryCompare(DeskPalette, "isDark", false)
        compare(toggle.backgroundColor, DeskFormLook.toggleFill(true, false, false))
        compare(findChild(toggle, "deskFormToggleGlyph").color, Qt.color("#007a58"))
    }

    function test_addButton_data() {
        return [
            { tag: "with action", action: true },
            { tag: "without action", action: false },
        ]
    }

    function test_addButton(data) {
        const button = createTemporaryObject(addComponent, testCase.parent, {
            tapAction: data.action ? () => testCase.record("add") : null })
        const label = findChild(button, "deskFormAddLabel")
        const colour = data.action ? DeskControls.brandText : DeskPalette.textMuted
        compare(button.linkColor, colour)
        compare(label.color, colour)
        compare(label.font.weight, Font.DemiBold)
        compare(button.radius, 6)
        compare(button.leftPadding, 8)
        compare(button.topPadding, 4)
        mouseClick(button)
        button.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(calls, data.action ? ["add", "add"] : [])
    }

    // ---- Figures ----------------------------------------------------------

    Component {
        id: statsComponent
        DeskFormStats {
            width: 480
            figures: [
                { label: "Risk", value: "Rs 1,200.00", color: DeskPalette.loss },
                { label: "Reward", value: "Rs 2,880.00", note: "+4.8%" },
                { label: "R:R", value: "2.40" },
            ]
        }
    }

    function test_stats_equalSharesAndDividers() {
        const stats = createTemporaryObject(statsComponent, testCase.parent)
        compare(stats.height, 70)
        const slots = findChildren(stats, "deskFormStatsFigure")
        compare(slots.length, 3)
        for (let i = 0; i < 3; ++i) {
            compare(slots[i].x, i * 160)
            compare(slots[i].width, 160)
        }
        const dividers = findChildren(stats, "deskFormStatsDivider").filter((d) => d.visible)
        compare(dividers.length, 2, "a line between two figures")
        for (const d of dividers) {
            compare(d.y, 16)
            compare(d.height, 70 - 32)
            compare(d.width, 1)
        }
        const label = findChild(slots[0], "deskFormStatsLabel")
        compare(label.mapToItem(slots[0], 0, 0).x, 14)
        compare(label.color, DeskPalette.textMuted)
    }

    function test_stats_colours() {
        const stats = createTemporaryObject(statsComponent, testCase.parent)
        const slots = findChildren(stats, "deskFormStatsFigure")
        const texts = (slot) => findChildren(slot.line, "").filter((t) => t.text !== undefined)
        const risk = texts(slots[0])
        compare(risk[0].color, DeskPalette.loss, "the figure's colour")
        verify(!risk[1].visible, "no note, no note text")
        const reward = texts(slots[1])
        compare(reward[0].color, DeskPalette.text)
        compare(reward[1].text, "  +4.8%", "two spaces and the note")
        compare(reward[1].color, DeskPalette.textSecondary)
        compare(reward[1].y + reward[1].baselineOffset, reward[0].y + reward[0].baselineOffset)
    }

    function test_stats_longValueShrinksToFit() {
        const stats = createTemporaryObject(statsComponent, testCase.parent, { width: 240 })
        stats.figures = [{ label: "Capital", value: "Rs 12,34,56,78,901.00", note: "100%" },
                         { label: "Fees", value: "Rs 1.00" }]
        const slots = findChildren(stats, "deskFormStatsFigure")
        const wide = slots[0].line
        const narrow = slots[1].line
        verify(wide.scale < 1)
        compare(wide.implicitWidth * wide.scale, 120 - 28, "scaled to the figure's width")
        compare(wide.transformOrigin, Item.Left)
        compare(narrow.scale, 1, "a short value never grows")
    }

    Component {
        id: figureComponent
        DeskFormFigure { width: 320; label: "Net P/L"; value: "Rs 1,234.00" }
    }

    function test_figure() {
        const figure = createTemporaryObject(figureComponent, testCase.parent)
        const label = findChild(figure, "deskFormFigureLabel")
        const value = findChild(figure, "deskFormFigureValue")
        const note = findChild(figure, "deskFormFigureNote")
        compare(label.color, DeskPalette.textSecondary)
        compare(label.x, 14)
        compare(label.y, 10)
        compare(value.color, DeskPalette.text)
        compare(value.mapToItem(figure, value.width, 0).x, 320 - 14)
        compare(value.mapToItem(figure, 0, 0).y, 10, "tops aligned")
        verify(!note.visible)
        compare(figure.height, 10 + Math.max(label.height, value.height) + 10)
        figure.note = "12 trades"
        compare(note.color, DeskPalette.textMuted)
        compare(note.font.pixelSize, 11)
        compare(note.mapToItem(figure, note.width, 0).x, 320 - 14)
        figure.valueColor = DeskPalette.gain
        compare(value.color, DeskPalette.gain)
        compare(note.color, DeskPalette.gain)
    }

    // ---- Renders ------------------------------------------------------------

    Component {
        id: gallery
        Rectangle {
            width: 560
            height: column.implicitHeight + 32
            color: DeskPalette.background
            Column {
                id: column
                x: 16; y: 16
                width: parent.width - 32
                spacing: 16
                DeskFormGroup {
                    width: parent.width
                    title: "Trade"
                    caption: "Prices in Rs"
                    addButton: DeskFormAddButton { label: "Add leg"; tapAction: () => {} }
                    DeskFormRow {
                        label: "Symbol"
                        toggle: DeskFormToggle { icon: "star"; value: true; tooltip: "Watch"; tapAction: () => {} }
                        DeskFormField { text: "NABIL"; hint: "Symbol" }
                    }
                    DeskFormRow {
                        label: "Quantity"
                        toggle: DeskFormToggle { icon: "bell"; activeIcon: "bell-ring"; tapAction: () => {} }
                        DeskFormField {
                            numeric: true; hint: "0"; horizontalAlignment: Text.AlignRight
                            trailing: Component { AppText { text: "units"; style: DeskText.caption } }
                        }
                    }
                    DeskFormRow {
                        label: "Entry"
                        toggle: DeskFormToggle { icon: "lock"; value: true; enabled: false }
                        DeskFormField { numeric: true; decimal: true; prefix: "Rs"; text: "512.50" }
                    }
                    DeskFormRow { label: "Total"; DeskFormValue { text: "Rs 5,125.00"; rightAligned: true } }
                    DeskFormRow { label: "Result"; DeskFormValue { text: "+1,240.00"; valueColor: DeskPalette.gain } }
                    DeskFormRow { label: "Setup"; DeskFormField { hint: "Breakout, pullback..."; errorText: "Name the setup" } }
                    DeskFormRow {
                        label: "Note"
                        topAligned: true
                        DeskFormField { minimumLines: 3; text: "Entered on the retest of the range high.\nStop under the day's low." }
                    }
                }
                DeskFormGroup {
                    width: parent.width
                    addButton: DeskFormAddButton { label: "Add fee" }
                    DeskFormFigure { label: "Gross P/L"; value: "Rs 1,240.00"; valueColor: DeskPalette.gain; note: "+4.84%" }
                    DeskFormFigure { label: "Fees and tax"; value: "Rs 86.40"; note: "Broker, SEBON, DP" }
                    DeskFormFigure { label: "Net"; value: "Rs 1,153.60" }
                }
                DeskFormStats {
                    width: parent.width
                    figures: [
                        { label: "Risk", value: "Rs 1,200.00", color: DeskPalette.loss, note: "2.4%" },
                        { label: "Reward", value: "Rs 2,880.00", color: DeskPalette.gain },
                        { label: "Reward to risk", value: "2.40", note: "good" },
                        { label: "Capital", value: "Rs 12,34,56,789.00" },
                    ]
                }
                DeskSurface {
                    width: parent.width
                    height: tools.height + 2
                    radius: 12
                    borderWidth: 1
                    Column {
                        id: tools
                        x: 1; y: 1
                        width: parent.width - 2
                        DeskToolFormRow { width: parent.width; label: "Capital"; DeskToolFormField { value: 100000; suffix: "Rs" } }
                        DeskToolFormRow {
                            width: parent.width
                            label: "Stop loss"
                            detail: AppText { text: "3.5% under the entry"; style: DeskText.caption }
                            DeskToolFormField { decimal: true; suffix: "Rs" }
                        }
                        DeskToolFormRow { width: parent.width; label: "Shares"; DeskToolFormField { value: 25; width: 128 } }
                    }
                }
            }
        }
    }

    function test_renders_data() {
        return [ { tag: "light", mode: testCase.lightMode }, { tag: "dark", mode: testCase.darkMode } ]
    }

    function test_renders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(DeskPalette, "isDark", data.mode === testCase.darkMode)
        const item = createTemporaryObject(gallery, testCase.parent)
        verify(kitRenders.save(item, "DeskForm-gallery-" + data.tag))
    }

    // A focused field and a focused tool box.
    Component {
        id: focusGallery
        Rectangle {
            property alias field: field
            property alias box: box
            width: 420
            height: 140
            color: DeskPalette.background
            DeskFormGroup {
                x: 16; y: 16
                width: 388
                DeskFormRow { label: "Title"; DeskFormField { id: field; text: "Gap up"; hint: "Title" } }
                DeskToolFormRow { label: "Entry"; DeskToolFormField { id: box; value: 512.5; decimal: true; suffix: "Rs" } }
            }
        }
    }

    function test_renders_focus_data() {
        return test_renders_data()
    }

    function test_renders_focus(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(DeskPalette, "isDark", data.mode === testCase.darkMode)
        const item = createTemporaryObject(focusGallery, testCase.parent)
        item.field.input.forceActiveFocus()
        verify(kitRenders.save(item, "DeskForm-focusedField-" + data.tag))
        item.box.input.forceActiveFocus()
        tryCompare(findChild(item.box, "deskToolFormFieldOutline"), "borderColor",
                   DeskFormLook.outlineColor(false, true, data.mode === testCase.darkMode))
        verify(kitRenders.save(item, "DeskForm-focusedToolField-" + data.tag))
    }
}
