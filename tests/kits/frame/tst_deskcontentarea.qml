import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.DeskFrame

TestCase {
    id: testCase
    name: "DeskContentArea"
    when: windowShown
    width: 600
    height: 400

    Component {
        id: areaComponent
        DeskContentArea {
            id: area
            property alias stack: stack
            width: 600
            height: 400
            StackView {
                id: stack
                anchors.fill: parent
                pushEnter: area.pageTransitions.pushEnter
                pushExit: area.pageTransitions.pushExit
                popEnter: area.pageTransitions.popEnter
                popExit: area.pageTransitions.popExit
            }
        }
    }

    Component {
        id: pageComponent
        Rectangle { color: "#009e72" }
    }

    function test_pagesFadeAndSlideWhileThePageBeneathStaysStill() {
        const area = createTemporaryObject(areaComponent, testCase.parent)
        verify(area.clip)
        const below = area.stack.push(pageComponent, {}, StackView.Immediate)
        compare(below.width, 600)
        compare(below.height, 400)

        const above = area.stack.push(pageComponent)
        tryVerify(() => above.opacity > 0 && above.opacity < 1, 1000, "the pushed page fades in")
        verify(above.y > 0 && above.y <= 400 * 0.012, "and slides up from just below: " + above.y)
        compare(below.opacity, 1)
        compare(below.y, 0)
        tryVerify(() => !area.stack.busy, 1000)
        compare(above.opacity, 1)
        compare(above.y, 0)
        verify(below.visible === false || below.opacity === 1)

        area.stack.pop()
        tryVerify(() => above.opacity > 0 && above.opacity < 1, 1000, "the popped page fades out")
        verify(above.y > 0, "sliding down")
        compare(below.opacity, 1)
        compare(below.y, 0)
        tryVerify(() => !area.stack.busy, 1000)
    }
}
