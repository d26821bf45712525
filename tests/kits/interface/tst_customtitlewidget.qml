import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

TestCase {
    id: testCase
    name: "CustomTitleWidget"
    when: windowShown
    width: 360
    height: 300

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: titleComponent
        CustomTitleWidget { width: 320; title: "Market Tools" }
    }

    Component {
        id: sheetComponent
        Rectangle {
            width: 360
            height: col.implicitHeight + 48
            color: AppColors.background
            Column {
                id: col
                x: 16; y: 24
                width: 328
                spacing: 24
                CustomTitleWidget { width: parent.width; title: "Learn & Grow" }
                CustomTitleWidget {
                    width: parent.width; title: "Unlocked Premium"; titleColor: "#c98f0a"
                    subtitle: "Scanners and tools that come with your plan, refreshed every trading day"
                }
                CustomTitleWidget {
                    width: parent.width
                    title: "A very long section title that cannot fit on a single line of this narrow page"
                }
            }
        }
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
    }

    function test_longTitleIsOneElidedLine() {
        const widget = createTemporaryObject(titleComponent, testCase.parent,
                                             { title: "A very long section title that cannot fit on one line here at all" })
        const text = findChild(widget, "titleText")
        verify(text.truncated, "cut with an ellipsis")
        compare(text.lineCount, 1)
        compare(findChild(widget, "titleChip").width, widget.width, "the chip takes the full width, no more")
    }

    function test_subtitleAddsItsGapOnlyWhenGiven() {
        const plain = createTemporaryObject(titleComponent, testCase.parent)
        compare(plain.height, findChild(plain, "titleChip").height, "no gap below without a subtitle")
        const withSubtitle = createTemporaryObject(titleComponent, testCase.parent, { subtitle: "Today" })
        const subtitle = findChild(withSubtitle, "subtitleText")
        compare(subtitle.topPadding, DesignMetrics.w(8))
        compare(withSubtitle.height, plain.height + subtitle.height)
    }

    function test_titleColour_data() {
        return [
            { tag: "default: secondary text", props: {} },
            { tag: "given", props: { titleColor: "#c98f0a" } },
        ]
    }

    function test_titleColour(data) {
        const widget = createTemporaryObject(titleComponent, testCase.parent, data.props)
        verify(Qt.colorEqual(findChild(widget, "titleText").color, data.props.titleColor || AppColors.textSecondary))
    }

    function test_renders_data() {
        return [ { tag: "light", mode: testCase.lightMode }, { tag: "dark", mode: testCase.darkMode } ]
    }

    function test_renders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(AppColors, "isDark", data.mode === testCase.darkMode)
        const sheet = createTemporaryObject(sheetComponent, testCase.parent)
        verify(kitRenders.save(sheet, "CustomTitleWidget-variants-" + data.tag))
    }
}
