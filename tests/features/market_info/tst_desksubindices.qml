import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Desk
import Tessaron.MarketInfo

// The sub indices' table and the sector moves by the phase of their list:
// a list that could not load says so with a retry, only an answered empty
// list says there is nothing.
TestCase {
    id: testCase
    name: "DeskSubIndices"
    when: windowShown
    visible: true
    width: 700
    height: 720

    ListModel { id: noRows }
    Component { id: tableOf; DeskIndexTable { y: 320; width: 600; height: 360; title: "Sub indices"; rows: noRows } }
    Component { id: movesOf; DeskSectorMoves { width: 400; height: 300; moves: [] } }

    function shown(root, name) {
        const item = findChild(root, name)
        return item !== null && item.visible
    }
    function saysNothing(root, text) {
        const has = item => (item.text === text && item.visible) || Array.from(item.children).some(has)
        return has(root)
    }

    function test_phases_data() {
        return [
            { tag: "failed", phase: "failed", failed: true, none: false },
            { tag: "loading", phase: "loading", failed: false, none: false },
            { tag: "empty", phase: "empty", failed: false, none: true },
        ]
    }
    function test_phases(data) {
        let retries = 0
        const table = createTemporaryObject(tableOf, testCase, { phase: data.phase, retryAction: () => retries++ })
        const moves = createTemporaryObject(movesOf, testCase, { phase: data.phase, retryAction: () => retries++ })
        tryVerify(() => shown(table, "deskIndexTableFailed") === data.failed, 2000, "the table's error")
        compare(shown(moves, "deskSectorMovesFailed"), data.failed, "the moves' error")
        compare(shown(moves, "deskSectorMovesEmpty"), data.none, "No sectors")
        compare(saysNothing(table, "No indices"), data.none, "No indices")
        if (!data.failed)
            return
        for (const failure of [findChild(table, "deskIndexTableFailed"), findChild(moves, "deskSectorMovesFailed")]) {
            const retry = findChild(failure, "emptyAction")
            verify(retry !== null && retry.visible, "a retry")
            mouseClick(retry)
        }
        compare(retries, 2)
    }
}
