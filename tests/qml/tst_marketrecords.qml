import QtQuick
import QtTest
import Tessaron.Market

TestCase {
    id: testCase
    name: "MarketRecords"

    Component { id: housesWatch; BrokerHousesWatch {} }
    Component { id: rankingsWatch; TopRankingsWatch {} }
    Component { id: dateRangeWatch; AccDistDateRangeWatch {} }
    Component { id: bulkWatch; SymbolBulkTransactionsWatch {} }

    function loaded(watch) {
        tryVerify(() => watch.value !== null && !watch.value.loading)
        compare(watch.value.error, "")
    }

    function test_brokerHouses_rowsByProperty() {
        const watch = createTemporaryObject(housesWatch, testCase)
        loaded(watch)
        compare(watch.value.houses.count, 2)
        compare(watch.value.houses.get(0).name, "Alpha Securities")
        compare(watch.value.houses.get(1).id, 3)
        verify(!watch.value.isEmpty)
    }

    function test_topRankings_followTheirType_data() {
        return [
            { tag: "gainers", type: 0 },
            { tag: "turnover", type: 2 },
            { tag: "transactions", type: 4 },
        ]
    }

    function test_topRankings_followTheirType(data) {
        const watch = createTemporaryObject(rankingsWatch, testCase, { type: 1 })
        loaded(watch)
        compare(watch.value.entries.get(0).symbol, "losers")
        watch.type = data.type
        loaded(watch)
        compare(watch.value.entries.get(0).symbol, data.tag)
    }

    // A key that names no member is an error, never another member.
    function test_topRankings_typeThatNamesNoMember_isEmptyWithAWarning() {
        const watch = createTemporaryObject(rankingsWatch, testCase, { type: 1 })
        verify(watch.value !== null)
        ignoreWarning(/no ranking type 7/)
        watch.type = 7
        compare(watch.value, null)
        ignoreWarning(/no ranking type -1/)
        watch.type = -1
        compare(watch.value, null)
    }

    function test_accDistDateRange_typedTextPerPeriod() {
        const watch = createTemporaryObject(dateRangeWatch, testCase, { timeframe: 2 })
        loaded(watch)
        compare(watch.value.dateRange, "range of 1_week")
        ignoreWarning(/no period 9/)
        watch.timeframe = 9
        compare(watch.value, null)
    }

    function test_symbolWatch_emptySymbolNamesNoMember() {
        const watch = createTemporaryObject(bulkWatch, testCase)
        compare(watch.value, null)
        ignoreWarning(/an empty symbol names no member/)
        watch.symbol = ""
        compare(watch.value, null)
    }
}
