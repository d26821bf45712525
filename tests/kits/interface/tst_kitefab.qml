import QtQuick
import QtTest
import Tessaron.Theme
import Tessaron.Kit

TestCase {
    id: testCase
    name: "KiteFab"
    when: windowShown
    width: 200
    height: 200

    ThemeWatch { id: theme }

    Component {
        id: fabOnPage
        Rectangle {
            property alias fab: fab
            property int opened: 0
            width: 120
            height: 130
            color: AppColors.background
            KiteFab {
                id: fab
                x: 31
                y: 20
                onClicked: parent.opened++
            }
        }
    }

    // TestCase itself is hidden, and a hidden kite gets no frames.
    function show() {
        return createTemporaryObject(fabOnPage, testCase.parent)
    }

    function cleanup() {
        ReducedMotion.enabled = false
    }

    function test_tapOpens() {
        const page = show()
        compare(page.fab.width, 58)
        compare(page.fab.Accessible.name, "Live market")
        mouseClick(page.fab, 5, 5)
        compare(page.opened, 1)
    }

    function test_pressShrinksAndDraggingOffCancels() {
        const page = show()
        const face = findChild(page.fab, "kiteFabFace")
        mousePress(page.fab, 29, 29)
        tryCompare(face, "scale", 0.92)
        mouseMove(page.fab, 29, 120)
        tryCompare(face, "scale", 1)
        mouseRelease(page.fab, 29, 120)
        compare(page.opened, 0)
    }

    function test_tailWavesOrHoldsStill() {
        const moving = show()
        tryVerify(() => findChild(moving.fab, "kiteFabKite").phase > 0.01, 5000, "the tail waves")
        ReducedMotion.enabled = true
        const still = show()
        const kite = findChild(still.fab, "kiteFabKite")
        compare(kite.phase, 0)
        mouseClick(still.fab, 29, 29)
        compare(still.opened, 1, "a still kite still opens the market")
    }

    function test_rendersInBothThemes_data() {
        return [{ tag: "light", mode: 1, dark: false }, { tag: "dark", mode: 2, dark: true }]
    }

    function test_rendersInBothThemes(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(AppColors, "isDark", data.dark)
        ReducedMotion.enabled = true
        const page = show()
        verify(frames.drawn(page))
        verify(kitRenders.save(page, "KiteFab-" + data.tag))
    }
}
