import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

TestCase {
    id: testCase
    name: "DeskChoosers"
    when: windowShown
    visible: true
    width: 560
    height: 520

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    readonly property var sortOptions: [
        { value: null, label: "Any order" },
        { value: 1, label: "Gainers", icon: "trending-up", color: "#22c55e", count: 12 },
        { value: 2, label: "Losers", caption: "Largest falls first", color: "#ef4444" },
        { value: "turnover", label: "Turnover" },
    ]
    readonly property var sectorOptions: [
        { value: "bank", label: "Banking", caption: "Commercial banks", count: 20 },
        { value: "hydro", label: "Hydropower", icon: "zap", color: "#f59e0b" },
        { value: "life", label: "Life insurance" },
    ]

    property var changes: []

    Component {
        id: listComponent
        DeskOptionList {
            width: 240
            options: testCase.sortOptions
            changeAction: (v) => testCase.changes = testCase.changes.concat([v])
        }
    }

    // An owner that keeps the selected set and rebuilds the chips.
    Component {
        id: chipsComponent
        DeskChipWrap {
            id: chips
            width: 300
            options: testCase.sectorOptions
            selected: ["hydro"]
            toggleAction: (v) => {
                testCase.changes = testCase.changes.concat([v])
                selected = selected.indexOf(v) >= 0 ? selected.filter((s) => s !== v) : selected.concat([v])
            }
        }
    }

    Component {
        id: dropdownComponent
        DeskDropdown {
            icon: "arrow-up-down"
            options: testCase.sortOptions
            changeAction: (v) => testCase.changes = testCase.changes.concat([v])
        }
    }

    function init() {
        changes = []
        theme.value.setThemeMode(testCase.darkMode)
        tryCompare(DeskPalette, "isDark", true)
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
    }

    function test_optionListSelectsByValue_data() {
        return [
            { tag: "null is a choice", selected: null, index: 0 },
            { tag: "number by value", selected: 2.0, index: 2 },
            { tag: "text", selected: "turnover", index: 3 },
            { tag: "no match", selected: "volume", index: -1 },
        ]
    }

    function test_optionListSelectsByValue(data) {
        const list = createTemporaryObject(listComponent, testCase.parent, { selected: data.selected })
        for (let i = 0; i < sortOptions.length; ++i)
            compare(findChild(list, "option" + i).selected, i === data.index, "option " + i)
    }

    function test_optionListClicksReportEveryOption() {
        const list = createTemporaryObject(listComponent, testCase.parent, { selected: 1 })
        mouseClick(findChild(list, "option1")) // the selected one too
        mouseClick(findChild(list, "option2"))
        mouseClick(findChild(list, "option0"))
        compare(changes, [1, 2, null])
    }

    // Between two buttons, so Tab has somewhere to go on either side.
    Component {
        id: listBetweenButtons
        Row {
            property alias list: list
            DeskButton { objectName: "before"; label: "Before"; pressAction: () => {} }
            DeskOptionList {
                id: list
                width: 240
                options: testCase.sortOptions
                selected: 2
                changeAction: (v) => testCase.changes = testCase.changes.concat([v])
            }
            DeskButton { objectName: "after"; label: "After"; pressAction: () => {} }
        }
    }

    function test_optionListKeyboard() {
        const row = createTemporaryObject(listBetweenButtons, testCase.parent)
        const list = row.list
        const ringed = () => [0, 1, 2, 3].filter(i => findChild(list, "option" + i).focusShown)
        findChild(row, "before").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        verify(list.activeFocus, "the list is one stop")
        compare(ringed(), [2], "the ring starts on the selected option")
        // Up at the top and Down at the bottom stay put; moving chooses nothing.
        const moves = [[Qt.Key_Down, 3], [Qt.Key_Down, 3], [Qt.Key_Home, 0], [Qt.Key_Up, 0], [Qt.Key_Down, 1],
                       [Qt.Key_End, 3]]
        for (const [key, at] of moves) {
            keyClick(key)
            compare(ringed(), [at])
        }
        compare(changes, [])
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Space)
        compare(changes, ["turnover", 2], "Enter and Space choose the ringed option")
        keyClick(Qt.Key_Tab)
        verify(findChild(row, "after").activeFocus, "Tab leaves the list in one press")
        compare(ringed(), [], "and the ring goes")
        keyClick(Qt.Key_Backtab)
        verify(list.activeFocus, "Shift+Tab comes back in one press")
        compare(ringed(), [2], "on the selected option again")
    }

    function test_optionListSaysWhatItIs() {
        const list = createTemporaryObject(listComponent, testCase.parent, { selected: 1, accessibleName: "Sort" })
        compare([list.Accessible.role, list.Accessible.name], [Accessible.List, "Sort"])
        const option = findChild(list, "option1")
        compare([option.Accessible.role, option.Accessible.name, option.Accessible.selected],
                [Accessible.ListItem, "Gainers", true])
        compare(findChild(list, "option2").Accessible.selected, false)
        // Without a name of its own the list reads its choice.
        list.accessibleName = ""
        compare(list.Accessible.name, "Gainers")
        const empty = createTemporaryObject(listComponent, testCase.parent, { options: [] })
        verify(!empty.activeFocusOnTab, "an empty list takes no Tab")
    }

    Component {
        id: sectionedLists
        DeskPaneSection {
            width: 300
            title: "Sectors"
            Column {
                DeskChipWrap { objectName: "sectionChips"; width: 280; options: testCase.sectorOptions; toggleAction: v => {} }
                DeskOptionList { objectName: "sectionOptions"; options: testCase.sectorOptions; changeAction: v => {} }
            }
        }
    }

    // Lists without a name or a choice of their own take their pane section's title.
    function test_listsInAPaneSectionTakeItsTitle() {
        const section = createTemporaryObject(sectionedLists, testCase.parent)
        compare(findChild(section, "sectionChips").Accessible.name, "Sectors")
        compare(findChild(section, "sectionOptions").Accessible.name, "Sectors")
        section.title = "Sort"
        compare(findChild(section, "sectionChips").Accessible.name, "Sort")
        findChild(section, "sectionChips").accessibleName = "Sector filter"
        compare(findChild(section, "sectionChips").Accessible.name, "Sector filter")
    }

    Component {
        id: paneListComponent
        DeskPaneSection {
            property alias list: entries
            width: 260
            title: "Sections"
            DeskPaneList {
                id: entries
                property int chosen: 1
                property var picks: []
                count: 3
                chosenIndex: chosen
                chooseAction: index => { picks = picks.concat([index]); chosen = index }
                Repeater {
                    model: ["Profile", "Security", "Appearance"]
                    DeskPaneItem {
                        required property string modelData
                        required property int index
                        objectName: "entry" + index
                        width: 240
                        listed: true
                        ringShown: entries.ringed(index)
                        label: modelData
                        selected: entries.chosen === index
                        tapAction: () => entries.chooseAction(index)
                    }
                }
            }
        }
    }

    // A pane's list of choices is one stop: the arrows move the ring, Enter
    // or Space chooses, the entries take no focus of their own.
    function test_paneListKeyboard() {
        const section = createTemporaryObject(paneListComponent, testCase.parent)
        const list = section.list
        const ringed = () => [0, 1, 2].filter(i => findChild(findChild(list, "entry" + i), "paneItemHover").ringShown)
        compare([list.Accessible.role, list.Accessible.name], [Accessible.List, "Sections"])
        for (let i = 0; i < 3; ++i) {
            const hover = findChild(findChild(list, "entry" + i), "paneItemHover")
            verify(!hover.activeFocusOnTab, "entry " + i + " is no stop")
            compare(hover.Accessible.role, Accessible.ListItem)
        }
        list.forceActiveFocus(Qt.TabFocusReason)
        compare(ringed(), [1], "the ring starts on the chosen entry")
        for (const [key, ring] of [[Qt.Key_Down, 2], [Qt.Key_Down, 2], [Qt.Key_Home, 0], [Qt.Key_Up, 0], [Qt.Key_End, 2]]) {
            keyClick(key)
            compare(ringed(), [ring])
        }
        compare(list.picks, [], "moving chooses nothing")
        keyClick(Qt.Key_Home)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Space)
        compare(list.picks, [0, 1])
        compare(findChild(list, "entry1").selected, true)
    }

    function test_optionListLeadingMark() {
        const list = createTemporaryObject(listComponent, testCase.parent, { selected: null })
        // Without icon and colour: no mark, the label starts at the inner edge.
        const plain = findChild(list, "option3")
        verify(!findChild(plain, "mark").visible)
        compare(findChild(plain, "texts").x, 0)
        // A colour alone gives an 8-pixel dot, then 10 pixels of space.
        const dotted = findChild(list, "option2")
        compare(findChild(dotted, "mark").width, 8)
        compare(findChild(dotted, "texts").x, 18)
        // A leading icon does not make its row taller than a plain one.
        const withIcon = findChild(list, "option1")
        const withoutMark = findChild(list, "option0")
        tryVerify(() => withoutMark.height > 30 && withIcon.height === withoutMark.height)
    }

    // A live count moving gives a new list of as many options: the shown
    // options take it in place; a list of another length is shown whole.
    function test_optionListTakesANewListInPlace() {
        const list = createTemporaryObject(listComponent, testCase.parent, { selected: 1 })
        const gainers = findChild(list, "option1")
        const steps = [
            { options: sortOptions.map(o => o.value === 1 ? Object.assign({}, o, { count: 13 }) : o), kept: true },
            { options: sortOptions.slice(0, 2), kept: false },
            { options: sectorOptions, kept: false },
        ]
        for (const step of steps) {
            list.options = step.options
            compare(findChild(list, "option" + (step.options.length - 1)).accessibleName,
                    step.options[step.options.length - 1].label)
            verify(!findChild(list, "option" + step.options.length), "no option past the list")
            if (step.kept) {
                compare(findChild(list, "option1"), gainers, "the shown option is kept")
                compare(gainers.modelData.count, 13)
            }
        }
    }

    function test_chipsToggleThroughTheOwner() {
        const chips = createTemporaryObject(chipsComponent, testCase.parent)
        verify(!findChild(chips, "chip0").selected)
        verify(findChild(chips, "chip1").selected)
        mouseClick(findChild(chips, "chip0"))
        mouseClick(findChild(chips, "chip1"))
        compare(changes, ["bank", "hydro"])
        compare(chips.selected, ["bank"])
        verify(findChild(chips, "chip0").selected)
        verify(!findChild(chips, "chip1").selected)
        // Keyboard: the chips are one stop, the ring starts on the first
        // chosen one, Left and Right move it, Enter and Space toggle.
        chips.forceActiveFocus(Qt.TabFocusReason)
        const ringed = () => [0, 1, 2].filter(i => findChild(chips, "chip" + i).focusShown)
        compare(ringed(), [0])
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        compare(ringed(), [2], "Right stops at the last chip")
        keyClick(Qt.Key_Return)
        compare(chips.selected, ["bank", "life"])
        keyClick(Qt.Key_Home)
        keyClick(Qt.Key_Space)
        compare(chips.selected, ["life"])
        compare(chips.Accessible.role, Accessible.List)
        compare(findChild(chips, "chip2").Accessible.role, Accessible.ListItem)
    }

    function test_chipCaptionCountAndAccent() {
        const chips = createTemporaryObject(chipsComponent, testCase.parent)
        const bank = findChild(chips, "chip0")
        compare(bank.tooltip, "Commercial banks")
        const count = findChild(bank, "count")
        verify(count.visible)
        compare(count.text, "20")
        verify(count.x > findChild(bank, "label").x)
        verify(!findChild(findChild(chips, "chip2"), "count").visible)
        // A chosen chip wears its own colour; one without a colour brand green.
        compare(findChild(findChild(chips, "chip1"), "label").color, Qt.color("#f59e0b"))
        mouseClick(bank)
        compare(findChild(bank, "label").color, DeskPalette.brandGreen)
    }

    function test_dropdownOpensChoosesAndCloses() {
        const dropdown = createTemporaryObject(dropdownComponent, testCase.parent, { selected: 2 })
        compare(findChild(dropdown, "label").text, "Losers")
        mouseClick(dropdown.trigger)
        tryCompare(dropdown.menu, "opened", true)
        verify(findChild(dropdown.menu.contentItem, "item2").isSelected)
        verify(findChild(findChild(dropdown.menu.contentItem, "item2"), "check").visible)
        // Choosing the selected item reports it as well.
        mouseClick(findChild(dropdown.menu.contentItem, "item2"))
        tryCompare(dropdown.menu, "visible", false)
        mouseClick(dropdown.trigger)
        tryCompare(dropdown.menu, "opened", true)
        mouseClick(findChild(dropdown.menu.contentItem, "item3"))
        tryCompare(dropdown.menu, "visible", false)
        compare(changes, [2, "turnover"])
        // A second click on the trigger closes the menu without a choice.
        mouseClick(dropdown.trigger)
        tryCompare(dropdown.menu, "opened", true)
        mouseClick(dropdown.trigger)
        tryCompare(dropdown.menu, "visible", false)
        compare(changes.length, 2)
    }

    // The menu's items are made when it first opens and kept once closed: a
    // new list of as many options updates them in place; a list of another
    // length is shown whole.
    function test_dropdownTakesANewListInPlace() {
        const dropdown = createTemporaryObject(dropdownComponent, testCase.parent, { selected: 1 })
        verify(!findChild(dropdown.menu.contentItem, "item0"), "no item before the menu opens")
        mouseClick(dropdown.trigger)
        tryCompare(dropdown.menu, "opened", true)
        dropdown.menu.close()
        tryCompare(dropdown.menu, "visible", false)
        const gainers = findChild(dropdown.menu.contentItem, "item1")
        verify(gainers)
        const steps = [
            { options: sortOptions.map(o => o.value === 1 ? Object.assign({}, o, { label: "Top gainers" }) : o),
              kept: true },
            { options: sortOptions.slice(0, 2), kept: false },
            { options: sectorOptions, kept: false },
        ]
        for (const step of steps) {
            dropdown.options = step.options
            const last = step.options.length - 1
            compare(findChild(dropdown.menu.contentItem, "item" + last).label, step.options[last].label)
            verify(!findChild(dropdown.menu.contentItem, "item" + step.options.length), "no item past the list")
            if (step.kept) {
                compare(findChild(dropdown.menu.contentItem, "item1"), gainers, "the item is kept")
                compare(gainers.label, "Top gainers")
                compare(findChild(dropdown, "label").text, "Top gainers")
            }
        }
    }

    function test_dropdownKeyboard() {
        const dropdown = createTemporaryObject(dropdownComponent, testCase.parent, { selected: 1 })
        dropdown.trigger.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        tryCompare(dropdown.menu, "opened", true)
        verify(findChild(dropdown.menu.contentItem, "item1").activeFocus)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down) // stays on the last item
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Return)
        tryCompare(dropdown.menu, "visible", false)
        compare(changes, [2])
        keyClick(Qt.Key_Return)
        tryCompare(dropdown.menu, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(dropdown.menu, "visible", false)
        compare(changes, [2])
    }

    function test_dropdownWithoutMatch() {
        const dropdown = createTemporaryObject(dropdownComponent, testCase.parent, { selected: "volume" })
        compare(findChild(dropdown, "label").text, "")
        mouseClick(dropdown.trigger)
        tryCompare(dropdown.menu, "opened", true)
        for (let i = 0; i < sortOptions.length; ++i)
            verify(!findChild(findChild(dropdown.menu.contentItem, "item" + i), "check").visible)
        dropdown.menu.close()
    }

    // Hover and press both wear the brand highlight, not the surfaces' grey.
    function test_dropdownItemHighlight() {
        const dropdown = createTemporaryObject(dropdownComponent, testCase.parent, { selected: 1 })
        mouseClick(dropdown.trigger)
        tryCompare(dropdown.menu, "opened", true)
        const item = findChild(dropdown.menu.contentItem, "item3")
        const brand = DeskPalette.brandGreen
        const highlight = Qt.rgba(brand.r, brand.g, brand.b, 0.16)
        mouseMove(item, item.width / 2, item.height / 2)
        tryVerify(() => item.hovering)
        verify(Qt.colorEqual(item.backgroundColor, highlight), "hovered: " + item.backgroundColor)
        mousePress(item, item.width / 2, item.height / 2)
        verify(item.pressing)
        verify(Qt.colorEqual(item.backgroundColor, highlight), "pressed: " + item.backgroundColor)
        mouseRelease(item, item.width / 2, item.height / 2)
        tryCompare(dropdown.menu, "visible", false)
        compare(changes, ["turnover"])
    }

    Component {
        id: gallery
        Rectangle {
            property alias dropdown: dropdown
            width: 560
            height: 330
            color: DeskPalette.background
            DeskOptionList {
                x: 12; y: 12
                width: 230
                options: testCase.sortOptions
                selected: 1
            }
            DeskOptionList {
                x: 12; y: 196
                width: 230
                dense: true
                options: testCase.sectorOptions
                selected: "bank"
            }
            DeskChipWrap {
                x: 260; y: 12
                width: 290
                options: testCase.sectorOptions.concat([{ value: "micro", label: "Microfinance", count: 54 }])
                selected: ["hydro", "bank"]
            }
            DeskDropdown {
                id: dropdown
                x: 260; y: 100
                icon: "arrow-up-down"
                options: testCase.sortOptions
                selected: 1
            }
            DeskDropdown {
                x: 400; y: 100
                width: 150
                expand: true
                options: testCase.sortOptions
                selected: "turnover"
            }
        }
    }

    function test_rendersInBothThemes() {
        for (const mode of [testCase.lightMode, testCase.darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(DeskPalette, "isDark", mode === testCase.darkMode)
            const name = mode === testCase.darkMode ? "dark" : "light"
            const item = createTemporaryObject(gallery, testCase.parent)
            verify(kitRenders.save(item, "DeskChoosers-variants-" + name))
            item.dropdown.menu.open()
            tryCompare(item.dropdown.menu, "opened", true)
            // The menu lives in the window's overlay, outside the page item.
            verify(kitRenders.save(testCase.Window.contentItem, "DeskDropdown-open-" + name))
            item.dropdown.menu.close()
            tryCompare(item.dropdown.menu, "visible", false)
        }
    }
}
