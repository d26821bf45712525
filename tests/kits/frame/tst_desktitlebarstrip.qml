import QtQuick
import QtTest
import Tessaron.DeskFrame

TestCase {
    id: testCase
    name: "DeskTitlebarStrip"
    when: windowShown

    Component {
        id: stripComponent
        Column {
            width: 300
            property alias strip: strip
            DeskTitlebarStrip { id: strip; width: parent.width; color: "#009e72" }
            Rectangle { id: below; width: parent.width; height: 40 }
            property alias below: below
        }
    }

    function test_theNativeTitleBarStaysSoTheStripTakesNoSpace() {
        const column = createTemporaryObject(stripComponent, testCase.parent)
        compare(column.strip.height, 0)
        verify(!column.strip.visible)
        compare(column.below.y, 0)
    }
}
