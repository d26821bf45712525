import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

TestCase {
    id: testCase
    name: "CustomCheckbox"
    when: windowShown
    visible: true // items under test take input
    width: 390
    height: 400

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: groupComponent
        CustomCheckboxGroup { spacing: 16 }
    }

    Component {
        id: spyComponent
        SignalSpy { signalName: "changed" }
    }

    Component {
        id: checkboxComponent
        CustomCheckbox { label: "Right Share" }
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
    }

    function boxes(group) {
        const found = []
        for (let i = 0; i < group.children.length; ++i) {
            if (group.children[i].label !== undefined)
                found.push(group.children[i])
        }
        return found
    }

    function test_checkboxReportsTaps() {
        const box = createTemporaryObject(checkboxComponent, testCase)
        const spy = createTemporaryObject(spyComponent, testCase, {target: box, signalName: "tap"})
        mouseClick(box)
        compare(spy.count, 1)
        verify(!box.selected, "the page decides what is selected")
    }

    function test_theEqualOptionIsMarked_data() {
        return [
            {tag: "second", selected: "Institutional", marks: [false, true]},
            {tag: "none matches", selected: "institutional", marks: [false, false]},
            {tag: "nothing selected", selected: "", marks: [false, false]},
        ]
    }

    function test_theEqualOptionIsMarked(data) {
        const group = createTemporaryObject(groupComponent, testCase,
                                            {options: ["Individual", "Institutional"], selected: data.selected})
        compare(boxes(group).map(b => b.selected), data.marks)
    }

    function test_tapsReportTheirOptionEvenWhenMarked() {
        const group = createTemporaryObject(groupComponent, testCase,
                                            {options: ["Right Share", "Bonus Share"], selected: "Right Share"})
        const spy = createTemporaryObject(spyComponent, testCase, {target: group})
        const [right, bonus] = boxes(group)
        mouseClick(bonus)
        mouseClick(right)
        compare(spy.signalArguments.map(a => a[0]), ["Bonus Share", "Right Share"])
        compare(group.selected, "Right Share") // the caller moves the mark
    }

    function test_withoutWrapTheBoxesStandInOneRow() {
        const group = createTemporaryObject(groupComponent, testCase,
                                            {options: ["Less than 1 year", "More than 1 year", "Never"], width: 120})
        const b = boxes(group)
        compare(b.map(x => x.y), [0, 0, 0])
        compare(b[0].x, 0)
        compare(b[1].x, b[0].width + 16)
        compare(b[2].x, b[1].x + b[1].width + 16)
        compare(group.implicitWidth, b[2].x + b[2].width) // no gap after the last
    }

    function test_wrapFlowsIntoLines() {
        const group = createTemporaryObject(groupComponent, testCase,
                                            {options: ["Less than 1 year", "More than 1 year", "Never"], wrap: true})
        const b = boxes(group)
        compare(b.map(x => x.y), [0, 0, 0]) // nobody narrows it: one row
        group.width = b[0].width + 16 + b[1].width - 1
        compare(b[0].x, 0)
        compare(b[1].x, 0)
        compare(b[1].y, b[0].height + DesignMetrics.w(8))
        compare(b[2].x, b[1].width + 16)
        compare(b[2].y, b[1].y)
        compare(group.implicitHeight, b[1].y + Math.max(b[1].height, b[2].height))

        group.width = 1000
        compare(b.map(x => x.y), [0, 0, 0])
        compare(b[2].x, b[0].width + 16 + b[1].width + 16)
    }

    Component {
        id: framed
        Rectangle {
            width: 360
            height: column.height + 32
            color: AppColors.background
            Column {
                id: column
                x: 16; y: 16
                spacing: 16
                CustomCheckboxGroup { options: ["Right Share", "Bonus Share"]; selected: "Bonus Share"; spacing: 16 }
                CustomCheckboxGroup {
                    width: 220
                    wrap: true
                    spacing: 12
                    options: ["Individual", "Institutional", "Less than 1 year", "More than 1 year"]
                    selected: "Less than 1 year"
                }
            }
        }
    }

    function test_groupRenders_data() {
        return [{tag: "light", mode: lightMode, dark: false}, {tag: "dark", mode: darkMode, dark: true}]
    }

    function test_groupRenders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(AppColors, "isDark", data.dark)
        const frame = createTemporaryObject(framed, testCase)
        verify(frames.drawn(frame))
        verify(kitRenders.save(frame, "CustomCheckboxGroup-" + data.tag))
    }
}
