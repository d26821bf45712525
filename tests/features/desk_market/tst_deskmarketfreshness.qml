import QtQuick
import QtTest
import Tessaron.Desk
import Tessaron.DeskMarket

// The chip over the test session's closed market: the day of the market's
// label and no live dot; a page's own label replaces it.
TestCase {
    id: testCase
    name: "DeskMarketFreshness"
    when: windowShown
    visible: true
    width: 400
    height: 100

    Component {
        id: chipComponent
        DeskMarketFreshness { }
    }

    function test_closedMarketShowsTheDay_data() {
        return [
            {tag: "market label", asOf: "", live: false},
            {tag: "page label", asOf: "Mon, Jan 6, 11:05 AM", live: false, day: "Mon, Jan 6"},
        ]
    }

    function test_closedMarketShowsTheDay(data) {
        const chip = createTemporaryObject(chipComponent, testCase, {asOf: data.asOf})
        tryVerify(() => chip.clock.known, 5000)
        verify(chip.visible)
        compare(chip.clock.open, data.live)
        verify(chip.clock.label.length > 0)
        verify(!/\d:\d\d/.test(chip.clock.label), chip.clock.label)
        if (data.day)
            compare(chip.clock.label, data.day)
    }
}
