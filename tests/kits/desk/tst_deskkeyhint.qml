import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

TestCase {
    id: testCase
    name: "DeskKeyHint"
    when: windowShown
    visible: true
    width: 240
    height: 80

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    // A hint after the label it belongs to, as a search field shows it.
    Component {
        id: rowComponent
        Rectangle {
            property alias hint: hint
            width: 220
            height: 40
            color: DeskPalette.surface

            AppText {
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: "Search"
                style: DeskText.body.color(DeskPalette.textMuted)
            }

            DeskKeyHint {
                id: hint
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: "Ctrl K"
            }
        }
    }

    function cleanup() {
        theme.value.setThemeMode(darkMode)
    }

    function test_quieterThanItsLabelInBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(DeskPalette, "isDark", mode === darkMode)
            const suffix = mode === darkMode ? "dark" : "light"
            const row = createTemporaryObject(rowComponent, testCase)
            const hint = row.hint
            const muted = DeskPalette.textMuted
            verify(Qt.colorEqual(hint.color, Qt.rgba(muted.r, muted.g, muted.b, 0.8)), suffix)
            compare(hint.font.pixelSize, 11, suffix)
            compare(hint.font.weight, Font.Medium, suffix)
            compare(hint.lineCount, 1, suffix)
            verify(frames.drawn(row))
            verify(kitRenders.save(row, "DeskKeyHint-" + suffix))
        }
    }
}
