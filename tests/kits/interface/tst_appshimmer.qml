import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

TestCase {
    id: testCase
    name: "AppShimmer"
    when: windowShown
    width: 360
    height: 300

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: textComponent
        AppShimmerText {}
    }

    // A card skeleton as pages build them, on the page background.
    Component {
        id: sheetComponent
        Rectangle {
            width: 328
            height: 220
            color: AppColors.background
            property alias skeleton: skeleton
            property alias line: line
            AppShimmer {
                id: skeleton
                x: 16; y: 16
                baseColor: AppColors.surface
                highlightColor: Qt.tint(AppColors.surface, AppColors.withOpacityFactor(AppColors.textTertiary, 0.18))
                Rectangle { width: 296; height: 86; radius: 16 }
                Rectangle { y: 100; width: 140; height: 34; radius: 10 }
                Rectangle { x: 156; y: 100; width: 140; height: 34; radius: 10 }
            }
            Column {
                x: 16; y: 160
                spacing: 8
                AppShimmerText { id: line; height: 14; width: 220 }
                AppShimmerText { height: 12; width: 140 }
            }
        }
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
    }

    function test_textBarTakesItsSize_AndTheFixedTones() {
        const bar = createTemporaryObject(textComponent, testCase.parent, { height: 14, width: 120 })
        compare(bar.width, 120)
        compare(bar.height, 14)
        verify(Qt.colorEqual(bar.baseColor, "#ebebf4"))
        verify(Qt.colorEqual(bar.highlightColor, "#f5f5f5"))
    }

    function test_placeholderTakesTheSizeOfItsShapes_AndSweepsForever() {
        const sheet = createTemporaryObject(sheetComponent, testCase.parent)
        compare(sheet.skeleton.width, 296)
        compare(sheet.skeleton.height, 134)
        tryVerify(() => sheet.skeleton.masked, 2000, "the shapes are captured")
        const first = sheet.skeleton.progress
        tryVerify(() => sheet.skeleton.progress !== first, 2000, "the band moves")
    }

    function test_renders_data() {
        return [ { tag: "light", mode: testCase.lightMode }, { tag: "dark", mode: testCase.darkMode } ]
    }

    function test_renders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(AppColors, "isDark", data.mode === testCase.darkMode)
        const sheet = createTemporaryObject(sheetComponent, testCase.parent)
        // The band held over the middle of the shapes.
        for (const shimmer of [sheet.skeleton, sheet.line]) {
            shimmer.running = false
            shimmer.progress = 0.5
        }
        tryVerify(() => sheet.skeleton.masked && sheet.line.masked, 2000, "the shapes are captured")
        verify(kitRenders.save(sheet, "AppShimmer-skeleton-" + data.tag))
    }
}
