import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

TestCase {
    id: testCase
    name: "DeskReadouts"
    when: windowShown
    visible: true
    width: 560
    height: 420

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: pillComponent
        DeskChangePill {}
    }
    Component {
        id: changeTextComponent
        DeskChangeText {}
    }
    Component {
        id: statComponent
        DeskStat { width: 120 }
    }
    Component {
        id: badgeComponent
        DeskSymbolBadge {}
    }

    // Every read-out on a page, as the renders show them.
    Component {
        id: pageComponent
        Rectangle {
            width: 520
            height: 240
            color: DeskPalette.background

            Column {
                x: 20
                y: 20
                spacing: 18

                Row {
                    spacing: 10
                    DeskChangePill { value: 2.5 }
                    DeskChangePill { value: -1.25 }
                    DeskChangePill { value: 0 }
                    DeskChangePill { value: null }
                    DeskChangePill { value: NaN }
                    DeskChangePill { value: 12.34; compact: true }
                    DeskChangePill { value: -0.5; compact: true; showIcon: false }
                }
                Row {
                    spacing: 16
                    DeskChangeText { value: 3.21 }
                    DeskChangeText { value: -14.5; percent: false }
                    DeskChangeText { value: 0; textStyle: DeskText.numberSmall }
                    DeskChangeText { value: null }
                }
                Row {
                    spacing: 10
                    DeskSymbolBadge { symbol: "NABIL" }
                    DeskSymbolBadge { symbol: "NTC" }
                    DeskSymbolBadge { symbol: "A" }
                    DeskSymbolBadge { symbol: "" }
                    DeskSymbolBadge { symbol: "API"; size: 40 }
                    DeskSymbolBadge { symbol: "SHL"; size: 20 }
                    DeskSymbolBadge { symbol: "HDL"; tint: DeskPalette.amber }
                }
                Row {
                    spacing: 24
                    DeskStat { width: 110; label: "Turnover"; value: "Rs 4.52 Cr" }
                    DeskStat { width: 110; label: "LTP"; value: "1,245.00"; sub: "+2.50%"; subColor: DeskPalette.gain }
                    DeskStat { width: 130; label: "Index"; value: "2,104.55"; large: true; alignEnd: true
                               valueColor: DeskPalette.loss; sub: "-14.50"; subColor: DeskPalette.loss }
                    DeskStat { width: 70; label: "Too wide"; value: "12,34,56,789.00" }
                }
            }
        }
    }

    function init() {
        theme.value.setThemeMode(darkMode)
        tryCompare(DeskPalette, "isDark", true)
    }

    function cleanup() {
        theme.value.setThemeMode(darkMode)
    }

    function test_changePillBySign() {
        const cases = [
            { value: null, text: "-", tone: "neutral", icon: "" },
            { value: undefined, text: "-", tone: "neutral", icon: "" },
            { value: 0, text: "0.00%", tone: "neutral", icon: "" },
            { value: NaN, text: "-", tone: "loss", icon: "trending-down" },
            { value: 2.5, text: "+2.50%", tone: "gain", icon: "trending-up" },
            { value: -1.255, text: "-1.25%", tone: "loss", icon: "trending-down" },
            // The tone and glyph follow the value's sign, also under a figure that reads 0.00.
            { value: 0.004, text: "0.00%", tone: "gain", icon: "trending-up" },
            { value: -0.004, text: "0.00%", tone: "loss", icon: "trending-down" },
            { value: 0.005, text: "+0.01%", tone: "gain", icon: "trending-up" },
            { value: -0.006, text: "-0.01%", tone: "loss", icon: "trending-down" },
        ]
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(DeskPalette, "isDark", mode === darkMode)
            const soft = { neutral: DeskPalette.tones.changeSoft(0), gain: DeskPalette.gainSoft, loss: DeskPalette.lossSoft }
            for (const c of cases) {
                const tag = String(c.value) + (mode === darkMode ? " dark" : " light")
                const pill = createTemporaryObject(pillComponent, testCase.parent, { value: c.value })
                if (c.text !== undefined)
                    compare(findChild(pill, "changePillText").text, c.text, tag)
                verify(Qt.colorEqual(pill.tone, DeskPalette[c.tone]), tag)
                verify(Qt.colorEqual(findChild(pill, "changePillBox").color, soft[c.tone]), tag)
                const icon = findChild(pill, "changePillIcon")
                compare(icon.visible, c.icon.length > 0, tag)
                if (c.icon.length > 0)
                    compare(icon.name, c.icon, tag)
                pill.showIcon = false
                verify(!icon.visible, tag)
            }
        }
    }

    function test_changePillSizesAndShrinksInANarrowSlot() {
        const normal = createTemporaryObject(pillComponent, testCase.parent, { value: 12.34 })
        const compact = createTemporaryObject(pillComponent, testCase.parent, { value: 12.34, compact: true })
        compare(findChild(normal, "changePillIcon").size, 12)
        compare(findChild(compact, "changePillIcon").size, 11)
        const line = findChild(normal, "changePillText")
        // 8 and 3 of inner spacing, 6 and 2 when compact.
        compare(normal.implicitHeight, line.parent.implicitHeight + 6)
        compare(compact.implicitHeight, findChild(compact, "changePillText").parent.implicitHeight + 4)
        verify(compact.implicitWidth < normal.implicitWidth)

        const box = findChild(normal, "changePillBox")
        compare(box.scale, 1)
        normal.width = normal.implicitWidth / 2
        fuzzyCompare(box.scale, 0.5, 0.001)
        compare(box.width, normal.implicitWidth) // shrunk as a whole, not cut
    }

    function test_changeTextFormatsAndColours() {
        const cases = [
            { props: { value: 3.21 }, text: "+3.21%", tone: "gain" },
            { props: { value: -14.5, percent: false }, text: "-14.50", tone: "loss" },
            { props: { value: 0, percent: false }, text: "0.00", tone: "neutral" },
            { props: { value: null }, text: "-", tone: "neutral" },
            { props: { value: NaN }, text: "-", tone: "loss" },
            { props: { value: 0.001 }, text: "0.00%", tone: "gain" },
            { props: { value: -0.004, percent: false }, text: "0.00", tone: "loss" },
        ]
        for (const c of cases) {
            const text = createTemporaryObject(changeTextComponent, testCase.parent, c.props)
            compare(text.text, c.text, c.text)
            verify(Qt.colorEqual(text.color, DeskPalette[c.tone]), c.text)
            compare(text.font.pixelSize, 13, c.text)
        }
        const small = createTemporaryObject(changeTextComponent, testCase.parent,
                                            { value: 1, textStyle: DeskText.numberSmall })
        compare(small.font.pixelSize, 12)
        verify(Qt.colorEqual(small.color, DeskPalette.gain))
    }

    function test_statLayout() {
        const plain = createTemporaryObject(statComponent, testCase.parent, { label: "Turnover", value: "Rs 4.52 Cr" })
        verify(!findChild(plain, "statSub").visible)
        compare(findChild(plain, "statValue").font.pixelSize, 15)
        verify(Qt.colorEqual(findChild(plain, "statValue").color, DeskPalette.text))

        const end = createTemporaryObject(statComponent, testCase.parent, {
            label: "Index", value: "2,104.55", sub: "-14.50", subColor: DeskPalette.loss,
            valueColor: DeskPalette.loss, large: true, alignEnd: true })
        const value = findChild(end, "statValue")
        compare(value.font.pixelSize, 22)
        verify(Qt.colorEqual(value.color, DeskPalette.loss))
        compare(value.x + value.width, end.width)
        compare(findChild(end, "statLabel").horizontalAlignment, Text.AlignRight)
        verify(findChild(end, "statSub").visible)
        verify(Qt.colorEqual(findChild(end, "statSub").color, DeskPalette.loss))

        const wide = createTemporaryObject(statComponent, testCase.parent, { width: 60, label: "x", value: "12,34,56,789.00" })
        const big = findChild(wide, "statValue")
        verify(big.scale < 1)
        fuzzyCompare(big.implicitWidth * big.scale, 60, 0.5)
    }

    // The texts are the stat's own Texts' texts; the sub line and its room
    // come and go with the sub written later.
    function test_statSubFollowsItsText() {
        const stat = createTemporaryObject(statComponent, testCase.parent, { label: "LTP", value: "1,245.00" })
        const sub = findChild(stat, "statSub")
        const bare = stat.implicitHeight
        const steps = [
            { sub: "+2.50%", shown: true },
            { sub: "", shown: false },
            { sub: "-0.40%", shown: true },
        ]
        steps.forEach(step => {
            stat.sub = step.sub
            compare(sub.text, step.sub)
            compare(sub.visible, step.shown, "sub \"" + step.sub + "\"")
            // The column lays its lines out on its next polish.
            tryVerify(() => (stat.implicitHeight > bare) === step.shown, 1000, "room for \"" + step.sub + "\"")
        })
        stat.value = "1,250.00"
        compare(findChild(stat, "statValue").text, "1,250.00")
        findChild(stat, "statLabel").text = "Close"
        compare(stat.label, "Close")
    }

    function test_symbolBadge() {
        const cases = [
            { symbol: "NABIL", initials: "NA", colour: "#65A30D" },
            { symbol: "ntc", initials: "NT", colour: "#0891B2" },
            { symbol: "A", initials: "A", colour: "#3B82F6" },
            { symbol: "", initials: "?", colour: "#009E72" },
        ]
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(DeskPalette, "isDark", mode === darkMode)
            for (const c of cases) {
                const badge = createTemporaryObject(badgeComponent, testCase.parent, { symbol: c.symbol, size: 50 })
                const initials = findChild(badge, "symbolBadgeInitials")
                compare(initials.text, c.initials, c.symbol)
                verify(Qt.colorEqual(initials.color, c.colour), c.symbol)
                fuzzyCompare(badge.color.a, mode === darkMode ? 0.18 : 0.12, 0.005)
                compare(badge.radius, 14)
                compare(initials.font.pixelSize, 18)
                compare(initials.font.weight, Font.Bold)
            }
        }
        const tinted = createTemporaryObject(badgeComponent, testCase.parent, { symbol: "NABIL", tint: "#D97706" })
        verify(Qt.colorEqual(findChild(tinted, "symbolBadgeInitials").color, "#D97706"))
    }

    function test_readoutsRender() {
        for (const mode of [lightMode, darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(DeskPalette, "isDark", mode === darkMode)
            const page = createTemporaryObject(pageComponent, testCase.parent)
            verify(kitRenders.save(page, "DeskReadouts-all-" + (mode === darkMode ? "dark" : "light")))
        }
    }
}
