import QtQuick
import QtTest
import Tessaron.Market

// The live market's watches over the fakes of qmltestsetup.cpp: a closed
// market whose stock list is fetched once, and one headline index.
TestCase {
    id: testCase
    name: "MarketLive"
    when: windowShown

    StockWatch { id: stocks }
    StockDetailWatch { id: detail; symbol: "NABIL" }
    MarketSummaryStreamWatch { id: summary }
    SectorFilterWatch { id: sector }
    LiveNepseSortWatch { id: sort }
    MarketIndicesWatch { id: indices }
    TopTurnoverVolumeWatch { id: leaders }

    function test_stockList_isAKeyedModelBesideTheStateFace() {
        verify(stocks.value !== null)
        tryCompare(stocks.value, "loading", false)
        compare(stocks.value.error, "")
        compare(stocks.value.isEmpty, false)
        compare(stocks.value.stocks.count, 2)
        compare(stocks.value.stocks.get(0).symbol, "NABIL")
        compare(stocks.value.stocks.get(1).ltp, 500)
        tryCompare(leaders.value.topTurnover, "count", 2)
        compare(leaders.value.loading, false)
    }

    function test_stockDetail_followsItsSymbol() {
        tryCompare(detail.value, "hasStock", true)
        compare(detail.value.symbol, "NABIL")
        compare(detail.value.stock.symbol, "NABIL")

        detail.symbol = "NOPE"
        compare(detail.value.symbol, "NOPE")
        tryCompare(detail.value, "loading", false)
        compare(detail.value.hasStock, false)
        compare(detail.value.isEmpty, true)

        ignoreWarning(new RegExp("no symbol"))
        detail.symbol = ""
        compare(detail.value, null)
        detail.symbol = "NABIL"
    }

    function test_summarySortAndSector() {
        compare(summary.value.hasSummary, true)
        compare(summary.value.isOpen, false)
        compare(summary.value.summary.asOf, "2025-01-06")
        compare(summary.value.loading, false)

        compare(sector.value.sector, "All")
        compare(sort.value.state.column, SortColumns.SortColumn.chPercent)
        sort.value.tapColumn(SortColumns.SortColumn.symbol)
        compare(sort.value.state.column, SortColumns.SortColumn.symbol)
        compare(sort.value.state.ascending, true)
    }

    function test_indices_areAKeyedModel() {
        compare(indices.value.loading, false)
        compare(indices.value.indices.count, 1)
        compare(indices.value.indices.get(0).key, "NEPSE_INDEX")
    }
}
