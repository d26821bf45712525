import QtQuick
import QtTest
import Tessaron.Theme
import Tessaron.Kit

TestCase {
    id: testCase
    name: "FestiveLogo"
    when: windowShown
    width: 480
    height: 200

    ThemeWatch { id: theme }

    Component {
        id: logoOnPage
        Rectangle {
            property alias logo: logo
            property real logoHeight: 84
            width: logo.width + 32
            height: logo.height + 32
            color: AppColors.background
            FestiveLogo {
                id: logo
                anchors.centerIn: parent
                height: parent.logoHeight
                outlineColor: AppColors.background
            }
        }
    }

    // TestCase itself is hidden, and a hidden logo gets no frames: pages
    // under test go into the window's own content.
    function show(props) {
        return createTemporaryObject(logoOnPage, testCase.parent, props || {})
    }

    function cleanup() {
        ReducedMotion.enabled = false
    }

    function test_introRunsOnItsClock() {
        const page = show({ logoHeight: 40 })
        verify(page.logo.started)
        compare(page.logo.Accessible.name, "Tessaron")
        fuzzyCompare(page.logo.width / page.logo.height, page.logo.implicitWidth / 40, 1e-9)
        tryVerify(() => page.logo.time > 0.3, 5000, "the intro moves with the frames")
    }

    function test_stillSceneInBothThemes_data() {
        return [{ tag: "light", mode: 1, dark: false }, { tag: "dark", mode: 2, dark: true }]
    }

    function test_stillSceneInBothThemes(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(AppColors, "isDark", data.dark)
        ReducedMotion.enabled = true
        const page = show()
        compare(page.logo.time, 10)
        verify(frames.drawn(page))
        verify(kitRenders.save(page, "FestiveLogo-still-" + data.tag))
        const small = show({ logoHeight: 40 })
        verify(frames.drawn(small))
        verify(kitRenders.save(small, "FestiveLogo-40-" + data.tag))
    }
}
