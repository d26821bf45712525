import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme

TestCase {
    id: testCase
    name: "TextStyle"
    when: windowShown
    width: 400
    height: 300

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: textComponent
        AppText { text: "Rs 1,23,456" }
    }

    Component {
        id: secondaryComponent
        AppText { text: "Market"; style: AppTextStyle.text12SemiBold.textSecondary.poppins }
    }

    Component {
        id: iconComponent
        Text { text: "\ue151" }
    }

    function init() {
        theme.value.setThemeMode(testCase.darkMode)
        tryCompare(AppColors, "isDark", true)
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
    }

    function test_chainsReadInQml() {
        const style = AppTextStyle.text12SemiBold.textSecondary.poppins
        compare(style.font.family, "Poppins")
        compare(style.font.pixelSize, 12)
        compare(style.font.weight, Font.DemiBold)
        verify(style.hasColor)
        verify(Qt.colorEqual(style.textColor, AppColors.textSecondary))

        compare(AppTextStyle.text25SemiBold.font.pixelSize, 24)
        compare(AppTextStyle.text12Bold.text14.regular.font.weight, Font.Normal)
        compare(AppTextStyle.text14Regular.height(1.4).lineHeight, 1.4)
        compare(AppTextStyle.text14Regular.mediumHeight.lineHeight, 1.4)
        fuzzyCompare(AppTextStyle.text11Regular.letterSpacing(1.1).font.letterSpacing, 1.1, 1 / 64)
        verify(AppTextStyle.text11Regular.italic().font.italic)
        verify(Qt.colorEqual(AppTextStyle.text16Medium.color("#ff6f61").textColor, "#ff6f61"))
        verify(Qt.colorEqual(AppTextStyle.text12Regular.gain.textColor, AppTextStyle.text12Regular.success.textColor))
    }

    function test_bundledFamiliesAreDrawn_data() {
        return [
            { tag: "Inter", style: AppTextStyle.text14Medium, face: "Inter" },
            { tag: "Poppins", style: AppTextStyle.text14Medium.poppins, face: "Poppins" },
            { tag: "SpaceGrotesk", style: AppTextStyle.text12Bold.spaceGrotesk, face: "Space Grotesk" },
            { tag: "Inter tabular", style: AppTextStyle.text14Medium.tabular, face: "InterTabular" },
            { tag: "Poppins tabular", style: AppTextStyle.text13SemiBold.tabular.poppins, face: "PoppinsTabular" },
        ]
    }

    function test_bundledFamiliesAreDrawn(data) {
        const text = createTemporaryObject(textComponent, testCase, { style: data.style })
        compare(text.fontInfo.family, data.face)
        compare(text.fontInfo.pixelSize, data.style.font.pixelSize)
        verify(text.contentWidth > 0)
    }

    function test_iconFonts_data() {
        return [ { tag: "Lucide", family: "Lucide" }, { tag: "Lucide600", family: "Lucide600" } ]
    }

    function test_iconFonts(data) {
        const icon = createTemporaryObject(iconComponent, testCase, { "font.family": data.family, "font.pixelSize": 24 })
        compare(icon.fontInfo.family.toLowerCase(), data.family.toLowerCase())
        verify(icon.contentWidth > 20, "the search glyph is a full-width icon")
    }

    function test_colourFollowsTheThemeSwitch() {
        const styled = createTemporaryObject(secondaryComponent, testCase)
        const plain = createTemporaryObject(textComponent, testCase)
        verify(Qt.colorEqual(styled.color, "#9fb2c7"))
        verify(Qt.colorEqual(plain.color, "#e6f0ff"), "no colour of its own: the ambient text colour")

        theme.value.setThemeMode(testCase.lightMode)
        tryCompare(AppColors, "isDark", false)
        verify(Qt.colorEqual(styled.color, "#334155"))
        verify(Qt.colorEqual(plain.color, "#0f172a"))
    }

    function test_lineHeightIsAMultipleOfTheSize() {
        const text = createTemporaryObject(textComponent, testCase,
                                           { style: AppTextStyle.text14Regular.height(2), text: "a\nb" })
        compare(text.lineHeightMode, Text.FixedHeight)
        compare(text.lineHeight, 28)
        compare(text.height, 56) // two lines of 28
    }
}
