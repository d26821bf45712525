import QtQuick
import QtTest
import Tessaron.Journey

// The journey page over the run's in-memory secure store: a first visit
// shows nothing done with the first card open; ticking a whole step counts
// it and fills the panel, and the next page reads it back.
TestCase {
    id: testCase
    name: "JourneyPage"
    when: windowShown
    width: 412
    height: 860

    Component {
        id: pageComponent
        Loader { source: pages.url("JourneyPage") }
    }

    function openPage() {
        const loader = createTemporaryObject(pageComponent, testCase.parent, { width: testCase.width, height: testCase.height })
        tryCompare(loader, "status", Loader.Ready)
        const steps = findChild(loader.item, "journeySteps")
        tryVerify(() => steps.visible && steps.count === 6)
        return loader
    }
    function card(loader, index) {
        return findChild(loader.item, "journeySteps").itemAtIndex(index)
    }

    function test_a_firstVisit_nothingDone_firstCardOpen() {
        const loader = openPage()
        compare(findChild(loader.item, "journeyPercent").text, "0%")
        compare(loader.item.journey.completedSteps, 0)
        const first = card(loader, 0)
        verify(first.open)
        tryVerify(() => findChild(first, "journeyTask") !== null)
        compare(findChild(first, "stepCount").text, "0 / 5 tasks")
        compare(loader.item.journey.expandedIndex, 0, "only the first card is open")
    }

    function test_b_tickingAStep_countsIt_andIsReadBack() {
        let loader = openPage()
        const first = card(loader, 0)
        mouseClick(findChild(first, "stepCheck"))
        tryCompare(findChild(first, "stepCount"), "text", "5 / 5 tasks")
        compare(findChild(loader.item, "journeyPercent").text, "17%")
        compare(loader.item.journey.completedSteps, 1)
        loader.destroy()

        loader = openPage()
        tryCompare(findChild(loader.item, "journeyPercent"), "text", "17%")
        const again = card(loader, 0)
        compare(findChild(again, "stepCount").text, "5 / 5 tasks")
        // Unticked again, for the next test.
        loader.item.journey.toggleStep(0)
        tryCompare(findChild(again, "stepCount"), "text", "0 / 5 tasks")
    }

    function test_c_tappingAHeader_opensThatCardAndClosesTheOther() {
        const loader = openPage()
        const header = findChild(card(loader, 0), "stepHeader")
        mouseClick(header)
        tryCompare(loader.item.journey, "expandedIndex", -1)
        // The first card has folded away, so the third stays where it is clicked.
        tryVerify(() => card(loader, 0).height === findChild(card(loader, 0), "stepHeader").height)
        tryVerify(() => card(loader, 2) !== null)
        mouseClick(findChild(card(loader, 2), "stepHeader"))
        tryVerify(() => card(loader, 2).open)
        verify(!card(loader, 0).open, "opening a second card closes the first")
        mouseClick(findChild(card(loader, 2), "stepHeader"))
        tryVerify(() => !card(loader, 2).open)
    }
}
