import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

TestCase {
    id: testCase
    name: "DeskSurface"
    when: windowShown
    width: 460
    height: 220

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: page
        Rectangle {
            width: 440
            height: 200
            color: DeskPalette.background
            readonly property alias raised: raised
            Row {
                x: 20; y: 24
                spacing: 20
                DeskSurface {
                    width: 120; height: 72
                    radius: 10
                    AppText { anchors.centerIn: parent; text: "flat"; style: DeskText.label }
                }
                DeskSurface {
                    width: 120; height: 72
                    radius: 10
                    borderWidth: 1
                    AppText { anchors.centerIn: parent; text: "side"; style: DeskText.label }
                }
                DeskSurface {
                    id: raised
                    width: 120; height: 72
                    radius: 14
                    borderWidth: 1
                    shadowStrength: 0.6
                    AppText { anchors.centerIn: parent; text: "raised 0.6"; style: DeskText.label }
                }
            }
            Row {
                x: 20; y: 120
                spacing: 20
                DeskSurface {
                    width: 180; height: 52
                    radius: 8
                    color: DeskPalette.surfaceAlt
                    borderColor: DeskPalette.borderStrong
                    borderWidth: 1
                    shadowStrength: 2
                    AppText { anchors.centerIn: parent; text: "2,104.55"; style: DeskText.numberLarge }
                }
                DeskSurface {
                    width: 52; height: 52
                    radius: 40
                    color: DeskPalette.selected
                    borderColor: AppColors.brandGreen
                    borderWidth: 1.5
                }
            }
        }
    }

    // A shape away from the window's corner, on a white page.
    Component {
        id: placedShape
        Rectangle {
            width: 440
            height: 200
            color: "white"
            readonly property alias shape: shape
            DeskShape {
                id: shape
                x: 200; y: 100
                width: 120; height: 60
                radius: 10
                color: "#0000ff"
                borderColor: "#0000ff"
                borderWidth: 2
            }
        }
    }

    function init() {
        theme.value.setThemeMode(testCase.darkMode)
        tryCompare(DeskPalette, "isDark", true)
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
    }

    function test_shadowFollowsThePalette() {
        compare(Desk.shadow(true, 0.5).length, 1)
        const light = Desk.shadow(false, 0.5)
        compare(light.length, 2)
        fuzzyCompare(light[0].color.a, 0.03, 0.002)
        compare(light[0].offsetY, 1)
        compare(light[0].blur, 6)
        compare(light[1].offsetY, 0.5)

        const item = createTemporaryObject(page, testCase.parent)
        // One BoxShadow on the dark palette, two on the light one.
        const countShadows = () => {
            let count = 0
            for (let i = 0; i < item.raised.children.length; ++i)
                count += item.raised.children[i].blur !== undefined ? 1 : 0
            return count
        }
        compare(countShadows(), 1)
        theme.value.setThemeMode(testCase.lightMode)
        tryCompare(DeskPalette, "isDark", false)
        compare(countShadows(), 2)
    }

    // A new look (a new fill, or a clear middle) draws the shape where it
    // is, not at the window's corner.
    function test_aNewLookIsDrawnInPlace_data() {
        return [ { tag: "new colour", color: "#ff0000", inside: "#ff0000" },
                 { tag: "clear middle", color: "transparent", inside: "#ffffff" } ]
    }

    function test_aNewLookIsDrawnInPlace(data) {
        const item = createTemporaryObject(placedShape, testCase.parent)
        waitForRendering(item)
        let image = grabImage(item)
        compare(String(image.pixel(260, 130)), "#0000ff")
        item.shape.color = data.color
        item.shape.borderColor = "#ff0000"
        waitForRendering(item)
        image = grabImage(item)
        compare(String(image.pixel(260, 130)), data.inside, "the middle")
        compare(String(image.pixel(201, 130)), "#ff0000", "the side")
        compare(String(image.pixel(60, 30)), "#ffffff", "nothing at the corner")
        compare(String(image.pixel(1, 30)), "#ffffff", "nothing at the corner")
    }

    function test_surfacesRender() {
        for (const mode of [testCase.lightMode, testCase.darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(DeskPalette, "isDark", mode === testCase.darkMode)
            const item = createTemporaryObject(page, testCase.parent)
            verify(kitRenders.save(item, "DeskSurface-variants-" + (mode === testCase.darkMode ? "dark" : "light")))
        }
    }
}
