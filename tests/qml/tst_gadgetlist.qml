import QtQuick
import QtTest
import Tessaron.State

TestCase {
    id: testCase
    name: "GadgetList"
    when: windowShown
    width: 200
    height: 300

    property GadgetListModel quotes: gadgetListFixture.quotes

    SignalSpy { id: countSpy; target: testCase.quotes; signalName: "countChanged" }

    ListView {
        id: view
        width: 200
        height: 300
        model: testCase.quotes
        delegate: Text {
            required property string symbol
            required property real ltp
            required property var modelData
            width: 200
            height: 20
            text: symbol + " " + ltp + " " + modelData.symbol
        }
    }

    function init() {
        gadgetListFixture.show("")
        countSpy.clear()
    }

    function texts() {
        view.forceLayout()
        const shown = []
        for (let i = 0; i < view.count; ++i)
            shown.push(view.itemAtIndex(i).text)
        return shown
    }

    function test_delegatesReadRolesByPropertyName() {
        gadgetListFixture.show("A:1 B:2.5")
        compare(quotes.count, 2)
        compare(countSpy.count, 1)
        compare(texts(), ["A 1 A", "B 2.5 B"])
        compare(quotes.get(1).symbol, "B")
        compare(quotes.get(1).ltp, 2.5)
        compare(quotes.get(2), undefined)
    }

    function test_changedRowKeepsItsDelegate() {
        gadgetListFixture.show("A:1 B:2")
        view.forceLayout()
        const first = view.itemAtIndex(0)
        verify(first !== null)
        gadgetListFixture.show("C:3 A:5 B:2")
        compare(texts(), ["C 3 C", "A 5 A", "B 2 B"])
        verify(view.itemAtIndex(1) === first)
        compare(quotes.count, 3)
        compare(countSpy.count, 2)
    }
}
