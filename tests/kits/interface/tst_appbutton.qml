import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

TestCase {
    id: testCase
    name: "AppButton"
    when: windowShown
    width: 360
    height: 420

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: buttonComponent
        AppButton { width: 240; label: "Continue" }
    }

    // Every type, enabled and disabled, on a page background.
    Component {
        id: sheetComponent
        Rectangle {
            width: 300
            height: col.implicitHeight + 32
            color: AppColors.background
            Column {
                id: col
                x: 16; y: 16
                width: 268
                spacing: 12
                Repeater {
                    model: [
                        { type: ButtonType.Primary, label: "Primary" },
                        { type: ButtonType.Secondary, label: "Secondary" },
                        { type: ButtonType.Outline, label: "Outline" },
                        { type: ButtonType.Text, label: "Text" },
                    ]
                    Row {
                        required property var modelData
                        spacing: 12
                        AppButton { width: 128; type: modelData.type; label: modelData.label }
                        AppButton { width: 128; type: modelData.type; label: modelData.label; enabled: false }
                    }
                }
            }
        }
    }

    Component {
        id: iconsComponent
        Rectangle {
            width: 300
            height: 100
            color: AppColors.background
            property alias icons: row.children
            Row {
                id: row
                anchors.centerIn: parent
                spacing: 12
                AnimatedIcon { kind: DialogType.Success }
                AnimatedIcon { kind: DialogType.Error }
                AnimatedIcon { kind: DialogType.Warning }
                AnimatedIcon { kind: DialogType.Info }
            }
        }
    }

    SignalSpy { id: clicks; signalName: "clicked" }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
        clicks.clear()
    }

    function test_pressShrinksThenReleaseRestoresAtOnce() {
        const button = createTemporaryObject(buttonComponent, testCase.parent)
        clicks.target = button
        compare(button.height, 50)
        mousePress(button)
        tryVerify(() => Math.abs(button.scale - 0.95) < 1e-6, 1000, "pressed: shrunk to 0.95")
        mouseRelease(button)
        compare(button.scale, 1, "full size as soon as it is released")
        compare(clicks.count, 1)
    }

    function test_disabledIgnoresPresses_AndShowsNoPressAnimation() {
        const button = createTemporaryObject(buttonComponent, testCase.parent, { enabled: false })
        clicks.target = button
        mousePress(button)
        verify(!button.down, "no press mark, so no shrinking")
        compare(button.scale, 1)
        mouseRelease(button)
        compare(clicks.count, 0)
    }

    function test_disabledLookIsFaded_data() {
        return [
            { tag: "primary", type: ButtonType.Primary, fill: "#80009e72", label: "#b3ffffff" },
            { tag: "secondary", type: ButtonType.Secondary, fill: "#80d6336c", label: "#b3ffffff" },
            { tag: "outline", type: ButtonType.Outline, fill: "#00000000", label: "#80009e72" },
            { tag: "text", type: ButtonType.Text, fill: "#00000000", label: "#80009e72" },
        ]
    }

    function test_disabledLookIsFaded(data) {
        const button = createTemporaryObject(buttonComponent, testCase.parent, { enabled: false, type: data.type })
        compare(String(button.look.fill), data.fill)
        compare(String(button.look.labelColor), data.label)
        button.enabled = true
        compare(button.look.labelColor.a, 1, "enabled: the full colour")
    }

    function test_renders_data() {
        return [ { tag: "light", mode: testCase.lightMode }, { tag: "dark", mode: testCase.darkMode } ]
    }

    function test_renders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(AppColors, "isDark", data.mode === testCase.darkMode)
        const sheet = createTemporaryObject(sheetComponent, testCase.parent)
        verify(kitRenders.save(sheet, "AppButton-types-" + data.tag))

        const icons = createTemporaryObject(iconsComponent, testCase.parent)
        tryVerify(() => {
            for (let i = 0; i < icons.icons.length; ++i) {
                if (icons.icons[i].entering)
                    return false
            }
            return true
        }, 2000, "the entrance has settled")
        verify(kitRenders.save(icons, "AnimatedIcon-kinds-" + data.tag))
    }
}
