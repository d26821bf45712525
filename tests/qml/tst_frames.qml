import QtQuick
import QtTest

TestCase {
    id: testCase
    name: "Frames"
    when: windowShown
    visible: true
    width: 120
    height: 80

    Rectangle {
        id: box
        anchors.fill: parent
        color: "#009e72"
    }

    Component {
        id: looseComponent
        Rectangle {}
    }

    function test_aSettledSceneIsDrawnOnRequest() {
        verify(frames.drawn(box), "the first frame")
        verify(frames.drawn(box), "a scene with nothing new still draws when asked")
        box.color = "#d6336c"
        verify(frames.drawn(box), "a changed scene")
    }

    function test_anItemOutsideAWindowIsNeverDrawn() {
        compare(frames.drawn(createTemporaryObject(looseComponent, null)), false)
        compare(frames.drawn(null), false)
    }
}
