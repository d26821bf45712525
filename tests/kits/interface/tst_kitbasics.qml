import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

TestCase {
    id: testCase
    name: "KitBasics"
    when: windowShown
    width: 200
    height: 120

    Component {
        id: iconComponent
        AppIcon { name: "chevron-left"; size: 20 }
    }

    Component {
        id: shadowedBox
        Item {
            width: 160; height: 100
            Rectangle { anchors.fill: parent; color: AppColors.background }
            BoxShadow { anchors.fill: box; radius: 12; color: "#4d009e72"; blur: 5; spread: 1; offsetY: 2 }
            Rectangle { id: box; anchors.centerIn: parent; width: 120; height: 60; radius: 12; color: AppColors.brandGreen }
        }
    }

    function test_iconsAreLookedUpByName() {
        const icon = createTemporaryObject(iconComponent, testCase)
        compare(icon.text, String.fromCharCode(0xe06e))
        compare(AppIcons.glyph("share-2"), String.fromCharCode(0xe156))
        compare(AppIcons.glyph("trending-up"), String.fromCharCode(0xe191))
    }

    function test_unknownIconIsAnError() {
        let thrown = ""
        try { AppIcons.glyph("no-such-icon") } catch (e) { thrown = e.message }
        verify(thrown.indexOf("no-such-icon") >= 0, thrown)
    }

    function test_shadowRendersBehindTheBox() {
        const item = createTemporaryObject(shadowedBox, testCase)
        verify(frames.drawn(item))
        verify(kitRenders.save(item, "BoxShadow"))
    }
}
