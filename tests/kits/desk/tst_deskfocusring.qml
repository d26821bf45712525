import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

// The keyboard ring of the kit's controls as drawn: in both themes, on the
// page's surfaces, its pixels stand out by 3:1 (as WCAG computes contrast)
// from the page around the control and from what the same pixels showed
// before the control had the focus.
TestCase {
    id: testCase
    name: "DeskFocusRing"
    when: windowShown
    visible: true
    width: 320
    height: 160

    readonly property int lightMode: 1
    readonly property int darkMode: 2
    // Where the control sits on its stage.
    readonly property int stageLeft: 24
    readonly property int stageTop: 24

    ThemeWatch { id: theme }

    Component {
        id: stage
        Rectangle {
            property string backdrop: "surface"
            width: 260
            height: 100
            color: DeskPalette[backdrop]
        }
    }
    Component {
        id: primaryButton
        DeskButton { label: "Save"; primary: true; pressAction: () => {} }
    }
    Component {
        id: sellButton
        DeskButton { label: "Sell"; primary: true; accent: DeskPalette.loss; pressAction: () => {} }
    }
    Component {
        id: plainButton
        DeskButton { label: "Cancel"; pressAction: () => {} }
    }
    Component {
        id: switchOff
        DeskSwitch { tooltip: "Alerts"; changeAction: (on) => {} }
    }
    Component {
        id: switchOn
        DeskSwitch { tooltip: "Alerts"; value: true; changeAction: (on) => {} }
    }
    Component {
        id: chip
        DeskHover {
            radius: 6
            color: DeskControls.neutralFill
            tapAction: () => {}
            Item { implicitWidth: 80; implicitHeight: 26 }
        }
    }
    Component {
        id: numberBox
        DeskToolFormField { value: 1200; decimal: true }
    }

    Component {
        id: dropdown
        DeskDropdown {
            options: [{ value: 1, label: "Gainers" }, { value: 2, label: "Losers" }]
            selected: 1
            changeAction: (v) => {}
        }
    }

    Component {
        id: wideTab
        DeskHover {
            width: 120
            height: 40
            tapAction: () => {}
            ringShown: true
            AppText { anchors.centerIn: parent; text: "Technicals"; style: DeskText.label }
        }
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
        tryCompare(DeskPalette, "isDark", true)
    }

    function luminance(c) {
        const channel = v => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
    }
    function contrast(a, b) {
        const la = luminance(a)
        const lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }
    function describe(c) {
        return Qt.rgba(c.r, c.g, c.b, 1).toString()
    }

    function test_ringStandsOutFromTheControlAndThePage_data() {
        const rows = []
        const controls = [
            { tag: "primary button", component: primaryButton },
            { tag: "loss-filled button", component: sellButton },
            { tag: "plain button", component: plainButton },
            { tag: "switch off", component: switchOff },
            { tag: "switch on", component: switchOn },
            { tag: "chip", component: chip },
            { tag: "number box", component: numberBox, field: true },
        ]
        for (const mode of [lightMode, darkMode]) {
            for (const backdrop of ["surface", "background"]) {
                for (const c of controls) {
                    rows.push({ tag: c.tag + ", " + (mode === lightMode ? "light" : "dark") + " on " + backdrop,
                                component: c.component, field: c.field === true, mode: mode, backdrop: backdrop })
                }
            }
        }
        return rows
    }

    function test_ringStandsOutFromTheControlAndThePage(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(DeskPalette, "isDark", data.mode === darkMode)
        const page = createTemporaryObject(stage, testCase, { backdrop: data.backdrop })
        const control = createTemporaryObject(data.component, page, { x: stageLeft, y: stageTop })
        verify(control)
        // Colours settle after the theme switch.
        wait(300)
        const y = stageTop + Math.floor(control.height / 2)
        // The ring's inner pixel at the control's left edge, and the page
        // two pixels out.
        const x = stageLeft + 1
        const before = grabImage(page).pixel(x, y)
        const target = data.field ? control.input : control
        target.forceActiveFocus(Qt.TabFocusReason)
        verify(target.activeFocus)
        wait(300)
        const focused = grabImage(page)
        const ring = focused.pixel(x, y)
        const around = focused.pixel(stageLeft - 2, y)
        verify(contrast(ring, around) >= 3, "ring " + describe(ring) + " against the page " + describe(around)
               + ": " + contrast(ring, around).toFixed(2))
        verify(contrast(ring, before) >= 3, "ring " + describe(ring) + " against the control " + describe(before)
               + ": " + contrast(ring, before).toFixed(2))
    }

    // A menu closed from the keyboard hands the focus back to its trigger
    // with the ring; one closed by a click, without it.
    function test_dropdownTriggerShowsItsRingAfterAKey_data() {
        return [
            { tag: "Enter on a choice", keyboard: true, close: () => keyClick(Qt.Key_Return) },
            { tag: "Escape", keyboard: true, close: () => keyClick(Qt.Key_Escape) },
            { tag: "a click on a choice", keyboard: false, close: (menu) => mouseClick(findChild(menu.contentItem, "item0")) },
        ]
    }
    function test_dropdownTriggerShowsItsRingAfterAKey(data) {
        const chooser = createTemporaryObject(dropdown, testCase, { x: stageLeft, y: stageTop })
        if (data.keyboard) {
            chooser.trigger.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
        } else {
            mouseClick(chooser.trigger)
        }
        tryCompare(chooser.menu, "opened", true)
        data.close(chooser.menu)
        tryCompare(chooser.menu, "visible", false)
        verify(chooser.trigger.activeFocus, "the trigger has the focus back")
        compare(chooser.trigger.focusShown, data.keyboard)
    }

    // A surface wider than its content (a tab of a strip) rings its whole
    // box with the content that centres itself in the middle, not stretched
    // to the box's left.
    function test_aCentredContentStaysInTheMiddleOfItsRing() {
        const tab = createTemporaryObject(wideTab, testCase, { x: stageLeft, y: stageTop })
        const label = tab.contentItem.children[0]
        compare(label.width, label.implicitWidth)
        const middle = label.mapToItem(tab, label.width / 2, label.height / 2)
        fuzzyCompare(middle.x, 60, 0.5)
        fuzzyCompare(middle.y, 20, 0.5)
        compare(tab.ring.width, 120)
        compare(tab.ring.height, 40)
    }
}
