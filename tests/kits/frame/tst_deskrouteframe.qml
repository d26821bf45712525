import QtQuick
import QtTest
import Tessaron.Theme
import Tessaron.DeskFrame

TestCase {
    id: testCase
    name: "DeskRouteFrame"
    when: windowShown
    width: 400
    height: 300

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    // A page laid out against whatever width it gets, as the phone pages are,
    // inside the frame of a route, inside the shell's scope.
    Component {
        id: shell
        DeskScope {
            id: scope
            property alias frame: frame
            property alias page: page
            property string path: "/about-us"
            property bool pageFramed: false
            property bool pageFills: false
            width: 1440
            height: 600
            availableWidth: width
            active: true

            DeskRouteFrame {
                id: frame
                anchors.fill: parent
                path: scope.path

                Rectangle {
                    id: page
                    readonly property bool desktop: DesktopLayout.isActive
                    readonly property bool deskFramed: scope.pageFramed
                    readonly property bool deskFullWidth: scope.pageFills
                    parent: frame.contentItem
                    anchors.fill: parent
                    color: AppColors.background
                    Column {
                        x: 16; y: 16
                        spacing: 8
                        Repeater {
                            model: 3
                            Rectangle {
                                width: page.width - 32; height: 56; radius: 12
                                color: AppColors.brandGreen
                                opacity: 0.25 + index * 0.25
                            }
                        }
                        Text {
                            text: "Page " + Math.round(page.width) + " wide"
                            color: AppColors.textPrimary
                            font.pixelSize: 16
                        }
                    }
                }
            }
        }
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
    }

    function lines(frame) {
        const found = []
        for (let i = 0; i < frame.children.length; ++i) {
            const child = frame.children[i]
            if (child.objectName === "deskFrameLeftLine" || child.objectName === "deskFrameRightLine")
                found.push(child)
        }
        return found
    }

    function test_columnPerPath_data() {
        return [
            {tag: "a page outside both sets", path: "/about-us", width: 1440, column: 960, framed: true},
            {tag: "the sign-in action page", path: "/auth/action", width: 1440, column: 520, framed: true},
            {tag: "the splash", path: "/splash", width: 1400, column: 520, framed: true},
            {tag: "a full-width page", path: "/live-nepse", width: 1440, column: 1440, framed: false},
            {tag: "the workspace", path: "/workspace", width: 1440, column: 1440, framed: false},
            {tag: "an area narrower than the column", path: "/about-us", width: 700, column: 700, framed: true},
            {tag: "a full-width page without its desktop view yet", path: "/calculator", width: 1440, column: 960,
             framed: true, pageFramed: true},
            {tag: "a page pushed without a route", path: "", width: 1440, column: 960, framed: true},
            {tag: "a page pushed without a route that fills the area", path: "", width: 1440, column: 1440,
             framed: false, pageFills: true},
        ]
    }

    function test_columnPerPath(data) {
        const view = createTemporaryObject(shell, testCase.parent,
                                           {path: data.path, width: data.width, pageFramed: data.pageFramed ?? false,
                                            pageFills: data.pageFills ?? false})
        compare(view.frame.framing, data.framed)
        compare(view.page.width, data.column)
        compare(view.page.height, 600)
        const column = view.frame.contentItem
        compare(column.x, Math.round((data.width - data.column) / 2))
        const found = lines(view.frame)
        compare(found.length, 2)
        for (const line of found)
            compare(line.visible, data.framed)
        if (data.framed) {
            compare(found[0].x, column.x)
            compare(found[1].x, column.x + column.width - 1)
        }
        // The page in its column still answers for the desktop layout.
        verify(view.page.desktop)
    }

    function test_outsideTheDesktopLayoutThePageIsUnframed() {
        const view = createTemporaryObject(shell, testCase.parent, {path: "/splash", width: 412, active: false})
        verify(!view.frame.framing)
        compare(view.page.width, 412)
        verify(!view.page.desktop)
        for (const line of lines(view.frame))
            verify(!line.visible)
    }

    function test_theLayoutSwitchReframesTheSamePage() {
        const view = createTemporaryObject(shell, testCase.parent, {path: "/about-us", width: 1440})
        const page = view.page
        compare(page.width, 960)
        view.active = false
        compare(page.width, 1440)
        view.active = true
        compare(page.width, 960)
        verify(view.page === page)
    }

    function test_renders_data() {
        const cases = []
        for (const width of [1440, 412]) {
            cases.push({tag: width + "-light", width: width, mode: lightMode, dark: false})
            cases.push({tag: width + "-dark", width: width, mode: darkMode, dark: true})
        }
        return cases
    }

    function test_renders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(AppColors, "isDark", data.dark)
        const view = createTemporaryObject(shell, testCase.parent,
                                           {path: "/about-us", width: data.width, active: data.width >= 960})
        verify(kitRenders.save(view, "DeskRouteFrame-" + data.tag))
    }
}
