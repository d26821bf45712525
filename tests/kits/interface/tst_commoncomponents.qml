import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Routing
import Tessaron.Theme
import Tessaron.Kit

TestCase {
    id: testCase
    name: "CommonComponents"
    when: windowShown
    width: 420
    height: 640

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    // The test case itself is not shown: components go on the window's content.
    readonly property Item stage: parent

    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }

    function useTheme(mode) {
        theme.value.setThemeMode(mode)
        tryCompare(AppColors, "isDark", mode === darkMode)
    }

    // Renders a fresh item of the component in the light theme, then in the
    // dark one; `ready` (item) waits for the moment worth showing.
    function renderInBothThemes(component, name, ready) {
        for (const mode of [lightMode, darkMode]) {
            useTheme(mode)
            const item = createTemporaryObject(component, stage)
            if (ready)
                ready(item)
            verify(frames.drawn(item))
            verify(kitRenders.save(item, name + (mode === darkMode ? "-dark" : "-light")))
            item.destroy()
        }
    }

    function overlayPopups() {
        const children = testCase.Overlay.overlay.children
        let shown = 0
        for (let i = 0; i < children.length; ++i)
            shown += children[i].visible ? 1 : 0
        return shown
    }

    // ---- CustomButton -------------------------------------------------------

    Component {
        id: buttonComponent
        CustomButton { width: 200; height: 46; label: "Continue" }
    }
    Component {
        id: plainButtonComponent
        CustomButton { label: "Continue" }
    }
    SignalSpy { id: pressedSpy; signalName: "pressed" }

    function test_buttonIgnoresTapsWithoutActionOrWhileLoading_data() {
        return [
            { tag: "with an action", enabled: true, isLoading: false, presses: 1, alpha: 1, spinner: false },
            { tag: "without an action", enabled: false, isLoading: false, presses: 0, alpha: 0.5, spinner: false },
            { tag: "loading", enabled: true, isLoading: true, presses: 0, alpha: 0.5, spinner: true },
        ]
    }

    function test_buttonIgnoresTapsWithoutActionOrWhileLoading(data) {
        const button = createTemporaryObject(buttonComponent, stage,
                                             { enabled: data.enabled, isLoading: data.isLoading })
        pressedSpy.target = button
        pressedSpy.clear()
        mouseClick(button)
        compare(pressedSpy.count, data.presses)
        fuzzyCompare(findChild(button, "fill").color.a, data.alpha, 0.01)
        compare(findChild(button, "spinner").visible, data.spinner)
        compare(findChild(button, "label").visible, !data.spinner)
    }

    function test_spinnerTakesTheLabelColour_data() {
        return [
            { tag: "red label", style: AppTextStyle.text14SemiBold.color("red"), colour: "#ff0000" },
            { tag: "label without a colour", style: AppTextStyle.text14SemiBold, colour: "#ffffff" },
            { tag: "no label style", style: undefined, colour: "#ffffff" },
        ]
    }

    function test_spinnerTakesTheLabelColour(data) {
        const button = createTemporaryObject(buttonComponent, stage, { isLoading: true, textStyle: data.style })
        compare(findChild(button, "spinner").color, Qt.color(data.colour))
    }

    function test_buttonWithoutSizeTakesItsContentsAndPadding() {
        const button = createTemporaryObject(plainButtonComponent, stage)
        const label = findChild(button, "label")
        compare(button.implicitWidth, label.implicitWidth + 16)
        compare(button.implicitHeight, label.implicitHeight + 8)
        compare(label.font.family, "Poppins")
        compare(label.color, AppColors.textPrimary)
    }

    // ---- CustomContainer -----------------------------------------------------

    Component {
        id: containerComponent
        CustomContainer {
            Rectangle { implicitWidth: 100; implicitHeight: 40; color: "transparent" }
        }
    }
    SignalSpy { id: tapSpy; signalName: "tap" }

    function test_containerDefaults() {
        const container = createTemporaryObject(containerComponent, stage)
        const box = findChild(container, "box")
        compare(box.color, AppColors.container)
        compare(box.radius, 10)
        compare(container.implicitWidth, 132)
        compare(container.implicitHeight, 72)
        const child = findChild(container, "body").children[0]
        compare(child.mapToItem(container, 0, 0), Qt.point(16, 16))
        const shadow = findChild(container, "shadow")
        compare(shadow.color, AppColors.withOpacityFactor(AppColors.card, 0.1))
        compare(shadow.offsetY, 10)
        compare(shadow.blur, 10)

        // Taps reach the page only from a tappable container.
        tapSpy.target = container
        mouseClick(container)
        compare(tapSpy.count, 0)
        container.tappable = true
        mouseClick(container)
        compare(tapSpy.count, 1)
    }

    function test_keyValueTileDefaults() {
        const tile = createTemporaryObject(tileComponent, stage)
        compare(findChild(tile, "box").color, AppColors.card)
        compare(findChild(tile, "box").radius, 0)
        compare(findChild(tile, "label").color, AppColors.textSecondary)
        compare(findChild(tile, "value").color, AppColors.textPrimary)
        compare(tile.height, 45)
    }

    // ---- CustomAppBar ---------------------------------------------------------

    Component {
        id: appBarComponent
        CustomAppBar { width: 420; title: "Top Traders" }
    }

    function test_appBarDefaultsFollowTheTheme_data() {
        return [
            { tag: "dark", mode: darkMode, background: "#030712", foreground: "#e6f0ff", subtitle: "#6e8094" },
            { tag: "light", mode: lightMode, background: "#ecf3ff", foreground: "#0f172a", subtitle: "#64748b" },
        ]
    }

    function test_appBarDefaultsFollowTheTheme(data) {
        useTheme(data.mode)
        const bar = createTemporaryObject(appBarComponent, stage, { subtitle: "As of 2025-01-06" })
        compare(bar.color, Qt.color(data.background))
        compare(findChild(bar, "title").color, Qt.color(data.foreground))
        compare(findChild(bar, "title").font.family, "SpaceGrotesk")
        compare(findChild(bar, "subtitle").color, Qt.color(data.subtitle))
        compare(bar.height, 56)
    }

    function test_backArrowPopsTheRouter() {
        const router = routerWatch.value
        router.go("/news")
        router.pushLocation("/notes")
        compare(router.depth, 2)
        const bar = createTemporaryObject(appBarComponent, stage, { router: router })
        mouseClick(findChild(bar, "backButton"))
        compare(router.currentLocation, "/news")
        compare(router.depth, 1)
    }

    // ---- CustomDropdown -------------------------------------------------------

    Component {
        id: fieldComponent
        Rectangle {
            property var current: "NIFRA"
            x: 40; y: 200; width: 220; height: 48
            color: AppColors.container
        }
    }

    function showDropdown(field, items) {
        const outcome = { settled: false, value: "not settled" }
        CustomDropdown.show(field, items, item => item, field.current).then(value => {
            outcome.settled = true
            outcome.value = value
            if (value !== undefined)
                field.current = value
        })
        return outcome
    }

    function test_dropdownWithNoItemsOpensNothing() {
        const field = createTemporaryObject(fieldComponent, stage)
        const before = overlayPopups()
        const outcome = showDropdown(field, [])
        tryVerify(() => outcome.settled, 1000)
        compare(outcome.value, undefined)
        compare(overlayPopups(), before)
    }

    function test_dismissedDropdownKeepsTheValue() {
        const field = createTemporaryObject(fieldComponent, stage)
        const outcome = showDropdown(field, ["NABIL", "NIFRA", "NICA"])
        tryVerify(() => findChild(testCase.Overlay.overlay, "dropdownEntry2") !== null, 1000)
        // The current value's entry opens over the field.
        const selected = findChild(testCase.Overlay.overlay, "dropdownEntry1")
        tryVerify(() => Math.abs(selected.mapToItem(field, 0, selected.height / 2).y - field.height / 2) < 1, 1000)

        mouseClick(testCase, testCase.width - 10, testCase.height - 10)
        tryVerify(() => outcome.settled, 1000)
        compare(outcome.value, undefined)
        compare(field.current, "NIFRA")
    }

    function test_dropdownGivesTheChosenItem() {
        const field = createTemporaryObject(fieldComponent, stage)
        const outcome = showDropdown(field, ["NABIL", "NIFRA", "NICA"])
        tryVerify(() => findChild(testCase.Overlay.overlay, "dropdownEntry2") !== null, 1000)
        const entry = findChild(testCase.Overlay.overlay, "dropdownEntry2")
        tryVerify(() => entry.visible && entry.width > 0, 1000)
        mouseClick(entry)
        tryVerify(() => outcome.settled, 1000)
        compare(outcome.value, "NICA")
        compare(field.current, "NICA")
        tryVerify(() => findChild(testCase.Overlay.overlay, "dropdownEntry2") === null, 1000)
    }

    // A long list under a height cap scrolls inside a menu that tall.
    function test_dropdownKeepsWithinItsMaximumHeight() {
        const field = createTemporaryObject(fieldComponent, stage)
        const items = []
        for (let i = 0; i < 30; ++i)
            items.push("SECTOR " + i)
        let closedWith = "open"
        CustomDropdown.show(field, items, item => item, "SECTOR 0", undefined, undefined, undefined, 300)
            .then(value => closedWith = value)
        tryVerify(() => findChild(testCase.Overlay.overlay, "dropdownEntry0") !== null, 1000)
        // The menu's item is the overlay's child that holds the entries.
        let menu = findChild(testCase.Overlay.overlay, "dropdownEntry0")
        while (menu.parent !== testCase.Overlay.overlay)
            menu = menu.parent
        tryCompare(menu, "height", 300)
        mouseClick(testCase, testCase.width - 10, testCase.height - 10)
        tryVerify(() => closedWith === undefined, 1000)
    }

    function test_dropdownWithoutAFieldIsAnError() {
        let thrown = ""
        try { CustomDropdown.show(null, ["A"], item => item) } catch (e) { thrown = e.message }
        verify(thrown.indexOf("field") >= 0, thrown)
    }

    // ---- CustomSearch ---------------------------------------------------------

    Component {
        id: searchComponent
        CustomSearch { width: 380; hint: "search stock..." }
    }
    SignalSpy { id: changedSpy; signalName: "changed" }

    function test_searchReportsEveryEditWithTheWholeText() {
        const search = createTemporaryObject(searchComponent, stage)
        changedSpy.target = search
        changedSpy.clear()
        search.text = "set by the page"
        compare(changedSpy.count, 0)
        search.text = ""
        findChild(search, "field").forceActiveFocus()
        keyClick("N")
        keyClick("i")
        compare(changedSpy.count, 2)
        compare(changedSpy.signalArguments[1][0], "Ni")
        compare(search.text, "Ni")
    }

    // ---- AppCtaButton ---------------------------------------------------------

    Component {
        id: ctaComponent
        AppCtaButton { width: 380; label: "Read today's recap" }
    }

    function test_ctaWithoutActionHasNoSheenAndIgnoresTaps() {
        const cta = createTemporaryObject(ctaComponent, stage, { enabled: false })
        tapSpy.target = cta
        tapSpy.clear()
        verify(!findChild(cta, "sheen").visible)
        verify(!findChild(cta, "sheenAnimation").running)
        mousePress(cta)
        compare(cta.scale, 1)
        mouseRelease(cta)
        compare(tapSpy.count, 0)
    }

    function test_ctaWithActionShinesAndShrinksWhilePressed() {
        const cta = createTemporaryObject(ctaComponent, stage)
        tapSpy.target = cta
        tapSpy.clear()
        verify(findChild(cta, "sheen").visible)
        verify(findChild(cta, "sheenAnimation").running)
        mousePress(cta)
        tryCompare(cta, "scale", 0.97, 1000)
        mouseRelease(cta)
        tryCompare(cta, "scale", 1, 1000)
        compare(tapSpy.count, 1)
        compare(cta.Accessible.role, Accessible.Button)
        compare(cta.Accessible.name, "Read today's recap")
    }

    function test_longCtaLabelIsCutAndTheIconsStayWhole_data() {
        return [{ tag: "full", compact: false }, { tag: "compact", compact: true }]
    }

    function test_longCtaLabelIsCutAndTheIconsStayWhole(data) {
        const cta = createTemporaryObject(ctaComponent, stage, {
            compact: data.compact, width: 300, leadingIcon: "sparkles", trailingIcon: "arrow-right",
            label: "A very long call to action that could never fit on one line of this button"
        })
        const label = findChild(cta, "label")
        const leading = findChild(cta, "leadingIcon")
        const trailing = findChild(cta, "trailingIcon")
        verify(label.truncated)
        compare(label.lineCount, 1)
        compare(leading.width, cta.iconSize)
        compare(trailing.width, cta.iconSize)
        const labelLeft = label.mapToItem(cta, 0, 0).x
        verify(leading.mapToItem(cta, leading.width, 0).x <= labelLeft)
        verify(labelLeft + label.width <= trailing.mapToItem(cta, 0, 0).x)
        verify(leading.mapToItem(cta, 0, 0).x >= cta.sidePadding - 0.5)
        verify(trailing.mapToItem(cta, trailing.width, 0).x <= cta.width - cta.sidePadding + 0.5)
    }

    // ---- BulkMuteToggleButton --------------------------------------------------

    Component {
        id: bulkMuteComponent
        BulkMuteToggleButton {}
    }

    function test_bulkMuteSlotTakesNoSpace() {
        const slot = createTemporaryObject(bulkMuteComponent, stage)
        compare(slot.width, 0)
        compare(slot.height, 0)
        verify(!slot.visible)
    }

    // ---- Renders ----------------------------------------------------------------

    Component {
        id: buttonsStage
        Rectangle {
            width: 360; height: 300
            color: AppColors.background
            Column {
                anchors.centerIn: parent
                spacing: 14
                CustomButton { width: 300; height: 46; label: "Go to Home"; radius: 12; textStyle: AppTextStyle.text14SemiBold.white.poppins }
                CustomButton { label: "Default style"; icon: "plus" }
                CustomButton { width: 300; height: 46; label: "Without an action"; enabled: false; textStyle: AppTextStyle.text14SemiBold.white.poppins }
                CustomButton { width: 300; height: 46; label: "Loading"; isLoading: true; radius: 12 }
                CustomButton { width: 300; height: 46; label: "Red spinner"; isLoading: true; color: AppColors.container; textStyle: AppTextStyle.text14SemiBold.color("red") }
            }
        }
    }

    Component {
        id: containerStage
        Rectangle {
            width: 360; height: 200
            color: AppColors.background
            CustomContainer {
                anchors.centerIn: parent
                width: 300
                AppText { text: "A padded box on the container colour"; style: AppTextStyle.text14Regular; wrapMode: Text.WordWrap }
            }
        }
    }

    Component {
        id: appBarStage
        Rectangle {
            width: 420; height: 160
            color: AppColors.background
            Column {
                width: parent.width
                spacing: 12
                CustomAppBar { width: parent.width; title: "Change Summary" }
                CustomAppBar {
                    width: parent.width
                    title: "Top Traders"
                    subtitle: "As of 2025-01-06 15:00"
                    actions: [
                        BulkMuteToggleButton {},
                        Item {
                            width: 48; height: 48
                            AppIcon { anchors.centerIn: parent; name: "refresh-cw"; size: 22 }
                        }
                    ]
                }
            }
        }
    }

    Component {
        id: searchStage
        Rectangle {
            width: 420; height: 150
            color: AppColors.background
            Column {
                anchors.centerIn: parent
                spacing: 12
                CustomSearch { width: 380; hint: "search stock..." }
                CustomSearch { width: 380; hint: "search stock..."; text: "NABIL" }
            }
        }
    }

    Component {
        id: tileComponent
        KeyValueTile { width: 380; label: "Market Capitalization"; value: "Rs 1,23,456.50" }
    }

    Component {
        id: tilesStage
        Rectangle {
            width: 420; height: 190
            color: AppColors.background
            Column {
                anchors.centerIn: parent
                KeyValueTile { width: 380; label: "Sector"; value: "Commercial Banks" }
                KeyValueTile { width: 380; label: "52 Week High - Low"; value: "615.00 - 480.10" }
                KeyValueTile { width: 380; label: "An unusually long label that runs out of room"; value: "1,234.50"; valueColor: AppColors.gain }
            }
        }
    }

    Component {
        id: ctaStage
        Rectangle {
            width: 420; height: 420
            color: AppColors.background
            Column {
                anchors.centerIn: parent
                spacing: 24
                AppCtaButton { width: 380; label: "Read today's recap"; trailingIcon: "arrow-right" }
                AppCtaButton { anchors.horizontalCenter: parent.horizontalCenter; compact: true; label: "Open"; leadingIcon: "sparkles" }
                AppCtaButton { width: 380; label: "A very long call to action that could never fit"; leadingIcon: "sparkles"; trailingIcon: "arrow-right"; enabled: false }
            }
        }
    }

    function test_renders() {
        renderInBothThemes(buttonsStage, "CustomButton-states")
        renderInBothThemes(containerStage, "CustomContainer-default")
        renderInBothThemes(appBarStage, "CustomAppBar-titles")
        renderInBothThemes(searchStage, "CustomSearch-hintAndText")
        renderInBothThemes(tilesStage, "KeyValueTile-stack")
        // Held mid-sweep, so the sheen shows.
        renderInBothThemes(ctaStage, "AppCtaButton-sizes", item => {
            findChild(item, "sheenAnimation").running = false
            findChild(item, "sheen").progress = 0.45
        })
    }

    function test_renderOpenDropdown() {
        for (const mode of [lightMode, darkMode]) {
            useTheme(mode)
            const scene = createTemporaryObject(dropdownStage, stage)
            const outcome = showDropdown(scene.field, ["NABIL", "NIFRA", "NICA", "Himalayan Distillery"])
            tryVerify(() => findChild(testCase.Overlay.overlay, "dropdownEntry3") !== null, 1000)
            // Once it has faded in.
            const entries = findChild(testCase.Overlay.overlay, "entries")
            tryVerify(() => entries.parent.opacity === 1, 1000)
            // The window's content holds the overlay too.
            verify(kitRenders.save(stage,
                                   "CustomDropdown-open" + (mode === darkMode ? "-dark" : "-light")))
            keyClick(Qt.Key_Escape)
            tryVerify(() => outcome.settled, 1000)
            scene.destroy()
        }
    }

    Component {
        id: dropdownStage
        Rectangle {
            property alias field: field
            width: testCase.width; height: testCase.height
            color: AppColors.background
            Rectangle {
                id: field
                property var current: "NIFRA"
                x: 40; y: 200; width: 220; height: 48
                radius: 8
                color: AppColors.container
                AppText { anchors.verticalCenter: parent.verticalCenter; x: 12; text: field.current; style: AppTextStyle.text14Regular.poppins }
            }
        }
    }
}
