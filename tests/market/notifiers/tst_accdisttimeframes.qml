import QtQuick
import QtTest
import Tessaron.Kit
import Tessaron.Market

TestCase {
    id: testCase
    name: "AccDistTimeframes"
    when: windowShown
    width: 420
    height: 640

    Item {
        id: page
        anchors.fill: parent
    }

    function test_everyPeriodByDefault() {
        const options = AccDistTimeframes.options()
        compare(options.map(option => option.value), [0, 1, 2, 3, 4, 5, 6])
        compare(options.map(option => option.label),
                ["1 Day", "3 Days", "1 Week", "1 Month", "3 Months", "6 Months", "1 Year"])
        compare(AccDistTimeframes.options([6, 2]).map(option => option.label), ["1 Year", "1 Week"])
        compare(AccDistTimeframes.label(3), "1 Month")
    }

    function test_numberThatIsNoPeriodIsAnError_data() {
        return [
            { tag: "options past the last", call: () => AccDistTimeframes.options([7]), message: "7 is no period" },
            { tag: "options before the first", call: () => AccDistTimeframes.options([-1]), message: "-1 is no period" },
            { tag: "options with a fraction", call: () => AccDistTimeframes.options([1.5]), message: "1.5 is no period" },
            { tag: "label", call: () => AccDistTimeframes.label(9), message: "9 is no period" },
        ]
    }

    function test_numberThatIsNoPeriodIsAnError(data) {
        let thrown = ""
        try {
            data.call()
        } catch (e) {
            thrown = e.message
        }
        verify(thrown.indexOf(data.message) > 0, thrown)
    }

    // The sheet the broker-analysis pages open: all seven periods, the current one marked.
    function test_sheetListsEveryPeriod() {
        let chosen = "none yet"
        TimespanSelectionSheet.show(page, 5, AccDistTimeframes.options()).then(value => chosen = value)
        const sheet = findChild(page, "timespanSheet")
        tryCompare(sheet, "opened", true)
        const labels = []
        for (let i = 0; findChild(sheet.contentItem, "timespanRow_" + i); ++i) {
            const row = findChild(sheet.contentItem, "timespanRow_" + i)
            labels.push(findChild(row, "timespanLabel").text)
            compare(findChild(row, "timespanCheck").visible, i === 5)
        }
        compare(labels, ["1 Day", "3 Days", "1 Week", "1 Month", "3 Months", "6 Months", "1 Year"])
        mouseClick(findChild(sheet.contentItem, "timespanRow_0"))
        tryVerify(() => chosen === 0, 2000, "the tapped period comes back")
    }
}
