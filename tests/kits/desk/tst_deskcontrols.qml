import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

TestCase {
    id: testCase
    name: "DeskControls"
    when: windowShown
    visible: true
    width: 520
    height: 420

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    property var calls: []
    function record(value) { calls = calls.concat([value]) }

    Component {
        id: buttonComponent
        DeskButton { label: "Save watchlist"; icon: "check" }
    }
    Component {
        id: iconButtonComponent
        DeskIconButton { icon: "settings"; tooltip: "Settings" }
    }
    Component {
        id: linkComponent
        DeskLinkButton { label: "View all"; icon: "arrow-right"; clickAction: () => testCase.record("link") }
    }
    Component {
        id: segmentedComponent
        DeskSegmented {
            values: ["1D", "1W", "1M", "1Y"]
            selected: "1W"
            changeAction: (value) => testCase.record(value)
        }
    }
    Component {
        id: searchComponent
        DeskSearchField {
            width: 240
            hint: "Search symbols"
            changeAction: (text) => testCase.record("edit:" + text)
            submitAction: (text) => testCase.record("submit:" + text)
        }
    }
    Component {
        id: switchComponent
        DeskSwitch { tooltip: "Alerts" }
    }
    // A start item to tab from, then the control.
    Component {
        id: focusChain
        Column {
            property alias start: start
            property Item control: null
            Item { id: start; width: 10; height: 10; activeFocusOnTab: true }
        }
    }

    function init() {
        calls = []
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
        tryCompare(DeskPalette, "isDark", true)
    }

    function test_button_clicksAndEnterPressOnce() {
        const chain = createTemporaryObject(focusChain, testCase.parent)
        const button = createTemporaryObject(buttonComponent, chain, { pressAction: () => testCase.record("save") })
        mouseClick(button)
        compare(calls, ["save"])
        chain.start.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(button.activeFocus, "an enabled button takes focus")
        verify(button.focusShown)
        keyClick(Qt.Key_Return)
        compare(calls, ["save", "save"])
    }

    function test_button_looks_data() {
        return [
            { tag: "primary", primary: true, enabled: true, base: DeskPalette.brandGreen, label: "white", opacity: 1 },
            { tag: "secondary", primary: false, enabled: true, base: DeskControls.neutralFill, label: DeskPalette.text, opacity: 1 },
            { tag: "disabled primary", primary: true, enabled: false, base: DeskControls.neutralFill, label: DeskPalette.textMuted, opacity: 1 },
            { tag: "disabled secondary", primary: false, enabled: false, base: DeskControls.neutralFill, label: DeskPalette.textMuted, opacity: 0.7 },
        ]
    }

    function test_button_looks(data) {
        const button = createTemporaryObject(buttonComponent, testCase.parent, {
            primary: data.primary, pressAction: data.enabled ? () => testCase.record("press") : null })
        compare(button.backgroundColor, data.base)
        compare(button.labelColor, Qt.color(data.label))
        compare(button.opacity, data.opacity)
        mouseMove(button, 10, 10)
        tryVerify(() => button.hovering)
        if (data.enabled) {
            compare(button.backgroundColor, data.primary ? DeskControls.darkened(DeskPalette.brandGreen)
                                                         : DeskControls.neutralHover)
        } else {
            compare(button.backgroundColor, data.base, "a disabled button shows no hover")
            compare(button.focusPolicy, Qt.NoFocus)
            mouseClick(button)
            button.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(calls, [], "a disabled button ignores click and Enter")
        }
        mouseMove(testCase.parent, 510, 410)
    }

    function test_button_compactAndOwnColour() {
        const button = createTemporaryObject(buttonComponent, testCase.parent, {
            compact: true, primary: true, accent: "#cc3344", pressAction: () => {} })
        compare(button.radius, 7)
        compare(button.leftPadding, 11)
        compare(button.topPadding, 5)
        compare(button.backgroundColor, Qt.color("#cc3344"))
        const label = findChild(button, "deskButtonLabel")
        // Too narrow for its label: the label ends in an ellipsis inside the button.
        button.width = 80
        verify(label.truncated)
        verify(label.width + 20 <= 80 - 22)
    }

    function test_iconButton_colourAndActive() {
        const button = createTemporaryObject(iconButtonComponent, testCase.parent, { pressAction: () => testCase.record("icon") })
        compare(button.iconColor, DeskPalette.textSecondary)
        compare(button.width, 32)
        button.active = true
        compare(button.iconColor, DeskPalette.brandGreen)
        compare(button.surface.backgroundColor, DeskPalette.selected)
        button.color = "#123456"
        compare(button.iconColor, Qt.color("#123456"))
        mouseClick(button)
        compare(calls, ["icon"])
    }

    function test_iconButton_badgeSitsTopRight() {
        const button = createTemporaryObject(iconButtonComponent, testCase.parent, { boxSize: 40 })
        button.badge = dotComponent
        const dot = findChild(button, "badgeDot")
        verify(dot)
        const at = dot.mapToItem(button, 0, 0)
        compare(at.x + dot.width, 40 - 4)
        compare(at.y, 4)
    }

    Component {
        id: dotComponent
        Rectangle { objectName: "badgeDot"; width: 8; height: 8; radius: 4; color: DeskPalette.loss }
    }

    // Ctrl+R reaches a refresh button with an action; not one without, nor another icon.
    function test_iconButton_refreshRegistration_data() {
        return [
            { tag: "refresh-cw", icon: "refresh-cw", action: true, refreshed: 1 },
            { tag: "rotate-cw", icon: "rotate-cw", action: true, refreshed: 1 },
            { tag: "no action", icon: "refresh-cw", action: false, refreshed: 0 },
            { tag: "other icon", icon: "download", action: true, refreshed: 0 },
        ]
    }

    function test_iconButton_refreshRegistration(data) {
        const button = createTemporaryObject(iconButtonComponent, testCase.parent, {
            icon: data.icon, pressAction: data.action ? () => testCase.record("refresh") : null })
        compare(button.refreshes, data.refreshed === 1)
        DeskRefreshTargets.refreshVisible()
        compare(calls.length, data.refreshed)
    }

    function test_linkButton() {
        const link = createTemporaryObject(linkComponent, testCase.parent)
        compare(link.linkColor, DeskPalette.brandGreen)
        mouseClick(link)
        compare(calls, ["link"])
        link.forceActiveFocus()
        keyClick(Qt.Key_Enter)
        compare(calls, ["link", "link"])
        theme.value.setThemeMode(testCase.lightMode)
        tryCompare(DeskPalette, "isDark", false)
        compare(link.linkColor, Qt.color("#007a58"))
    }

    function test_segmented_clicks() {
        const control = createTemporaryObject(segmentedComponent, testCase.parent)
        const w = control.segmentWidth
        mouseClick(control, 2 + w * 1.5, control.height / 2)
        compare(calls, [], "clicking the selected segment does nothing")
        mouseClick(control, 2 + w * 3.5, control.height / 2)
        compare(calls, ["1Y"])
        compare(control.selected, "1W", "the owner decides the selection")
    }

    function test_segmented_thumb_data() {
        return [
            { tag: "first", values: ["A", "Bb", "Ccc"], selected: "A", thumbX: 0, visible: true },
            { tag: "last", values: ["A", "Bb", "Ccc"], selected: "Ccc", thumbX: 2, visible: true },
            { tag: "single", values: ["Only"], selected: "Only", thumbX: 0, visible: true },
            { tag: "none selected", values: ["A", "Bb"], selected: "Z", thumbX: -1, visible: false },
        ]
    }

    function test_segmented_thumb(data) {
        const control = createTemporaryObject(segmentedComponent, testCase.parent,
                                              { values: data.values, selected: data.selected })
        const thumb = findChild(control, "deskSegmentedThumb")
        compare(thumb.visible, data.visible)
        compare(control.width, data.values.length * control.segmentWidth + 4, "equal segments, as wide as the widest")
        if (data.visible)
            compare(thumb.x, 2 + data.thumbX * control.segmentWidth)
    }

    function test_segmented_noSelectionLeavesEverySegmentClickable() {
        const control = createTemporaryObject(segmentedComponent, testCase.parent, { selected: "5Y" })
        const w = control.segmentWidth
        for (let i = 0; i < 4; ++i)
            mouseClick(control, 2 + w * (i + 0.5), control.height / 2)
        compare(calls, ["1D", "1W", "1M", "1Y"])
    }

    function test_segmented_thumbSlides() {
        const control = createTemporaryObject(segmentedComponent, testCase.parent)
        const thumb = findChild(control, "deskSegmentedThumb")
        control.selected = "1Y"
        verify(thumb.x < 2 + 3 * control.segmentWidth, "the thumb slides rather than jumps")
        tryCompare(thumb, "x", 2 + 3 * control.segmentWidth, 1000)
    }

    // The label's cut eases with its colour: a newly chosen segment is still
    // medium the moment it is chosen and semi-bold once the change has run.
    function test_segmented_weightEases() {
        const control = createTemporaryObject(segmentedComponent, testCase.parent)
        const was = findChild(findChild(control, "deskSegment-1"), "deskSegmentLabel")
        const now = findChild(findChild(control, "deskSegment-3"), "deskSegmentLabel")
        compare(was.font.weight, Font.DemiBold)
        compare(now.font.weight, Font.Medium)
        control.selected = "1Y"
        compare(now.font.weight, Font.Medium, "not at once")
        compare(was.font.weight, Font.DemiBold, "not at once")
        tryCompare(now.font, "weight", Font.DemiBold, 1000)
        tryCompare(was.font, "weight", Font.Medium, 1000)
    }

    function test_segmented_hoverOnlyNoFocus() {
        const chain = createTemporaryObject(focusChain, testCase.parent)
        const control = createTemporaryObject(segmentedComponent, chain)
        const first = findChild(control, "deskSegment-0")
        const selected = findChild(control, "deskSegment-1")
        compare(first.labelColor, DeskPalette.textSecondary)
        compare(selected.labelColor, DeskPalette.text)
        verify(first.clickable && !selected.clickable)
        mouseMove(first, first.width / 2, first.height / 2)
        tryVerify(() => first.hovered)
        compare(first.labelColor, DeskPalette.text)
        chain.start.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        for (let i = 0; i < 4; ++i)
            verify(!findChild(control, "deskSegment-" + i).activeFocus, "segments take no focus")
        mouseMove(testCase.parent, 510, 410)
    }

    function test_segmented_shrinksOnlyWhenTooNarrow() {
        const control = createTemporaryObject(segmentedComponent, testCase.parent)
        const natural = control.implicitWidth
        compare(control.fitScale, 1, "unbounded: natural size")
        control.width = natural / 2
        verify(Math.abs(control.fitScale - (natural / 2) / natural) < 0.02, control.fitScale)
        control.width = natural + 100
        compare(control.fitScale, 1, "wider than needed: natural size")
    }

    function test_searchField_editAndSubmit() {
        const field = createTemporaryObject(searchComponent, testCase.parent)
        field.input.forceActiveFocus()
        keyClick(Qt.Key_N)
        keyClick(Qt.Key_I)
        keyClick(Qt.Key_Return)
        compare(calls, ["edit:n", "edit:ni", "submit:ni"])
        field.text = "set from code"
        compare(calls.length, 3, "only edits report")
    }

    function test_searchField_readOnlyAndAutofocus() {
        const field = createTemporaryObject(searchComponent, testCase.parent, { readOnly: true, autofocus: true })
        verify(field.input.activeFocus)
        keyClick(Qt.Key_A)
        compare(field.text, "")
        compare(calls, [])
    }

    function test_switch_data() {
        return [ { tag: "off", value: false }, { tag: "on", value: true } ]
    }

    function test_switch(data) {
        const toggle = createTemporaryObject(switchComponent, testCase.parent,
                                             { value: data.value, changeAction: (on) => testCase.record(on) })
        compare(toggle.width, 36)
        compare(toggle.height, 21)
        const knob = findChild(toggle, "deskSwitchKnob")
        compare(knob.x, data.value ? 17 : 2)
        mouseClick(toggle)
        compare(calls, [!data.value])
        toggle.forceActiveFocus()
        keyClick(Qt.Key_Space)
        compare(calls, [!data.value, !data.value])
    }

    function test_switch_withoutActionIgnoresClicks() {
        const toggle = createTemporaryObject(switchComponent, testCase.parent, { value: true })
        mouseClick(toggle)
        verify(!toggle.interactive)
        compare(findChild(toggle, "deskSwitchTrack").color, DeskPalette.brandGreen)
    }

    Component {
        id: gallery
        Rectangle {
            width: 500
            height: column.implicitHeight + 32
            color: DeskPalette.background
            Column {
                id: column
                x: 16; y: 16
                spacing: 12
                Row {
                    spacing: 8
                    DeskButton { label: "Save"; icon: "check"; primary: true; pressAction: () => {} }
                    DeskButton { label: "Cancel"; pressAction: () => {} }
                    DeskButton { label: "Off"; primary: true }
                    DeskButton { label: "Off"; }
                    DeskButton { label: "Compact"; compact: true; primary: true; pressAction: () => {} }
                }
                Row {
                    spacing: 8
                    DeskIconButton { icon: "refresh-cw"; tooltip: "Refresh" }
                    DeskIconButton { icon: "star"; active: true; pressAction: () => {} }
                    DeskIconButton { icon: "bell"; pressAction: () => {}; badge: dotComponent }
                    DeskLinkButton { label: "View all"; icon: "arrow-right"; clickAction: () => {} }
                    DeskSwitch { value: true; changeAction: () => {} }
                    DeskSwitch { value: false; changeAction: () => {} }
                }
                DeskSegmented { values: ["1D", "1W", "1M", "1Y", "All"]; selected: "1M"; changeAction: () => {} }
                DeskSegmented { values: ["Gainers", "Losers"]; selected: "Gainers"; dense: true; changeAction: () => {} }
                DeskSegmented { width: 120; values: ["Turnover", "Volume", "Trades"]; selected: "Volume"; changeAction: () => {} }
                DeskSearchField { width: 300; hint: "Search symbols" }
                DeskSearchField { width: 300; text: "NABIL"; trailing: Component { AppText { text: "Ctrl K"; style: DeskText.caption } } }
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
        verify(kitRenders.save(item, "DeskControls-gallery-" + data.tag))
    }
}
