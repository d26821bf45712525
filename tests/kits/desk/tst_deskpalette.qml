import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

TestCase {
    id: testCase
    name: "DeskPalette"
    when: windowShown
    width: 420
    height: 520

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: bodyText
        AppText { text: "Market depth"; style: DeskText.body }
    }

    Component {
        id: sample
        Rectangle {
            width: 400
            height: column.implicitHeight + 32
            color: DeskPalette.background
            Column {
                id: column
                x: 16; y: 16
                spacing: 6
                AppText { text: "display 12,34,567"; style: DeskText.display }
                AppText { text: "h1 Market summary"; style: DeskText.h1 }
                AppText { text: "h2 Top gainers"; style: DeskText.h2 }
                AppText { text: "title / headline"; style: DeskText.title }
                AppText { text: "body: the quick brown fox"; style: DeskText.body }
                AppText { text: "bodyMuted: secondary copy"; style: DeskText.bodyMuted }
                AppText { text: "label: Turnover"; style: DeskText.label }
                AppText { text: "caption: as of Jul 14, 2023"; style: DeskText.caption }
                AppText { text: "OVERLINE SECTORS"; style: DeskText.overline }
                AppText { text: "number 2,345.60"; style: DeskText.number }
                AppText { text: "numberSmall +1.25%"; style: DeskText.numberSmall.color(DeskPalette.gain) }
                AppText { text: "numberLarge -3.40%"; style: DeskText.numberLarge.color(DeskPalette.loss) }
                AppText { text: "numberHero 2,104.55"; style: DeskText.numberHero }
                Row {
                    spacing: 4
                    Repeater {
                        model: ["surface", "surfaceAlt", "chrome", "border", "borderStrong", "gain", "loss",
                            "neutral", "cyan", "blue", "amber", "violet", "selected", "gainSoft", "lossSoft"]
                        Rectangle { width: 20; height: 20; color: DeskPalette[modelData]; border.color: DeskPalette.border }
                    }
                }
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

    function test_paletteAndStylesFollowTheTheme() {
        const text = createTemporaryObject(bodyText, testCase.parent)
        verify(Qt.colorEqual(DeskPalette.background, "#030712"))
        verify(Qt.colorEqual(text.color, "#e6f0ff"))
        theme.value.setThemeMode(testCase.lightMode)
        tryCompare(DeskPalette, "isDark", false)
        verify(Qt.colorEqual(DeskPalette.background, "#f4f6fa"))
        verify(Qt.colorEqual(text.color, "#0f172a"))
        compare(text.font.pixelSize, 13)
        compare(text.font.weight, Font.Normal)
        compare(text.lineHeight, 13 * 1.4)
    }

    function test_functionsReadNumbersAndNull() {
        verify(Qt.colorEqual(DeskPalette.tones.change(null), DeskPalette.neutral))
        verify(Qt.colorEqual(DeskPalette.tones.change(undefined), DeskPalette.neutral))
        verify(Qt.colorEqual(DeskPalette.tones.change(-0), DeskPalette.neutral))
        verify(Qt.colorEqual(DeskPalette.tones.change(0.0001), DeskPalette.gain), "the value's sign, not the figure's")
        verify(Qt.colorEqual(DeskPalette.tones.change(0.005), DeskPalette.gain))
        verify(Qt.colorEqual(DeskPalette.tones.change(-3), DeskPalette.loss))
        verify(Qt.colorEqual(DeskPalette.tones.changeSoft(2), DeskPalette.gainSoft))
        verify(Qt.colorEqual(DeskPalette.fromApp(AppColors.success), DeskPalette.gain))
        verify(Qt.colorEqual(DeskPalette.fromApp("#123456"), "#123456"))
        verify(DeskText.number.tabularFigures)
        verify(Qt.colorEqual(DeskText.number.color(DeskPalette.gain).textColor, DeskPalette.gain))
        compare(DeskText.numberSmall.size(11.5).weight(600).font.weight, Font.DemiBold)
    }

    Component {
        id: toned
        Item {
            property real value: 2
            readonly property color tone: DeskPalette.tones.change(value)
            readonly property color soft: DeskPalette.tones.changeSoft(-value)
            DeskChangePill { value: -1.5 }
        }
    }

    // Bindings on the change tones, and the pills made from them, take the
    // new variant when the theme switches, not only when their figure moves.
    function test_changeTonesFollowTheTheme() {
        const item = createTemporaryObject(toned, testCase.parent)
        const pillText = findChild(item, "changePillText")
        verify(Qt.colorEqual(item.tone, DeskPalette.gain))
        verify(Qt.colorEqual(item.soft, DeskPalette.lossSoft))
        verify(Qt.colorEqual(pillText.color, DeskPalette.loss))
        const darkGain = String(DeskPalette.gain)
        theme.value.setThemeMode(testCase.lightMode)
        tryCompare(DeskPalette, "isDark", false)
        verify(!Qt.colorEqual(DeskPalette.gain, darkGain))
        verify(Qt.colorEqual(item.tone, DeskPalette.gain), "gain in the light")
        verify(Qt.colorEqual(item.soft, DeskPalette.lossSoft), "loss tint in the light")
        verify(Qt.colorEqual(pillText.color, DeskPalette.loss), "the pill's figure in the light")
    }

    function test_textSampleRenders() {
        for (const mode of [testCase.lightMode, testCase.darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(DeskPalette, "isDark", mode === testCase.darkMode)
            const item = createTemporaryObject(sample, testCase.parent)
            verify(kitRenders.save(item, "DeskText-styles-" + (mode === testCase.darkMode ? "dark" : "light")))
        }
    }
}
