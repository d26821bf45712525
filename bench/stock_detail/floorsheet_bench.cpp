#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/ui/appfonts.h"
#include "features/stock_detail/floorsheetformat.h"
#include "market/models/floorsheetstate.h"
#include "market/repositories/floorsheetpagescanner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

// The stock page's floor sheet: a page of 100 trades from the reply's bytes
// to the drawn frame of the view's table (goal: one 16 ms frame).
namespace {

using namespace tessaron;

double fastest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

// A reply of one stock's trades with broker objects and member numbers mixed.
QByteArray floorSheetReply(int rows, int page)
{
    QJsonArray content;
    for (int i = 0; i < rows; ++i) {
        const int n = page * rows + i;
        QJsonObject row {{"contractId", 2025010500000LL + n}, {"symbol", "NABIL"},
            {"companyName", "Nabil Bank Limited"}, {"quantity", 10 + (n * 7) % 5000}, {"rate", 500.0 + (n % 90) * 0.1},
            {"amount", (10 + (n * 7) % 5000) * (500.0 + (n % 90) * 0.1)},
            {"timestamp",
                QStringLiteral("2025-01-05T11:%1:%2")
                    .arg(n / 60 % 60, 2, 10, QLatin1Char('0'))
                    .arg(n % 60, 2, 10, QLatin1Char('0'))}};
        if (n % 2 == 0) {
            row.insert(
                "buyerBroker", QJsonObject {{"id", 1 + n % 90}, {"name", QStringLiteral("Broker %1").arg(n % 90)}});
            row.insert("sellerBroker", QJsonObject {{"id", 1 + (n * 3) % 90}, {"name", "Seller Securities"}});
        } else {
            row.insert("buyerMemberId", 1 + n % 90);
            row.insert("sellerMemberId", 1 + (n * 3) % 90);
        }
        content.append(row);
    }
    const QJsonObject body {{"content", content},
        {"pagination",
            QJsonObject {{"currentPage", page}, {"totalPages", 40}, {"totalItems", 4000}, {"pageSize", rows}}},
        {"summary", QJsonObject {{"totalAmount", 9.87e8}, {"totalQuantity", 1234567}, {"totalTrades", 4000}}}};
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

// The view's table in a phone-sized window, laid out in full inside its
// scroll view, as the floor sheet view shows a page.
class FloorSheetTable {
public:
    FloorSheetTable(bool allRows, bool anew) : m_anew(anew)
    {
        m_frame.show(R"(
            import QtQuick
            import Tessaron.Theme
            import Tessaron.Kit
            Rectangle {
                id: root
                property var rows: []
                property bool allRows
                // The table made anew for each page that lands, rather than kept.
                property bool anew
                color: AppColors.background
                Loader {
                    anchors.fill: parent
                    active: !root.anew || root.rows.length > 0
                    sourceComponent: Flickable {
                        contentHeight: table.height
                        interactive: root.allRows
                        SortableUniversalTable {
                            id: table
                            width: parent.width
                            height: root.allRows ? implicitHeight : parent.height
                            shrinkWrap: root.allRows
                            rows: root.rows
                            headers: ["SN", "SYM", "BB", "SB", "Qty", "Rate", "Amount"]
                            sortableColumns: [{columnIndex: 1, type: SortTypes.SortType.string},
                                {columnIndex: 2, type: SortTypes.SortType.numeric},
                                {columnIndex: 3, type: SortTypes.SortType.numeric},
                                {columnIndex: 4, type: SortTypes.SortType.numeric},
                                {columnIndex: 5, type: SortTypes.SortType.numeric},
                                {columnIndex: 6, type: SortTypes.SortType.numeric}]
                            columnFlex: ({0: 0.7, 5: 1.2, 6: 1.7})
                        }
                    }
                }
            })",
            "FloorSheetTable.qml", QSize(412, 860),
            {{QStringLiteral("allRows"), allRows}, {QStringLiteral("anew"), anew}});
        frame();
    }

    // Made anew: the loading state between two pages drops the table, then
    // the page's rows make a new one. Kept: the rows change in place.
    void show(const QList<QStringList> &rows)
    {
        if (m_anew)
            m_frame.root()->setProperty("rows", QVariant::fromValue(QList<QStringList> {}));
        m_frame.root()->setProperty("rows", QVariant::fromValue(rows));
    }
    void frame() { benchmark::DoNotOptimize(m_frame.window().grabWindow()); }

private:
    bool m_anew = false;
    bench::OffscreenFrame m_frame;
};

// One page turn: decode the bytes, build the rows, lay out and draw. The
// second argument: 0 the view's way (the table kept, only the rows in sight
// built, in its own list), 1 every row laid out in the page's scroll view,
// 2 only the rows in sight but the table made anew for each page.
void BM_FloorSheetPage_DecodedAndDrawn(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const QByteArray pages[] = {floorSheetReply(rows, 1), floorSheetReply(rows, 2)};
    FloorSheetTable table(state.range(1) == 1, state.range(1) == 2);
    int turn = 0;
    for (auto _ : state) {
        const QByteArray &bytes = pages[turn++ % 2];
        std::optional<FloorSheetResult> result = FloorSheetPageScanner::scan(bytes);
        if (!result)
            qFatal("the reply does not scan");
        FloorSheetState page;
        page.items = std::move(result->items);
        page.pagination = result->pagination;
        page.currentPage = result->pagination.currentPage;
        table.show(floorsheetformat::tableRows(page));
        table.frame();
    }
}
BENCHMARK(BM_FloorSheetPage_DecodedAndDrawn)
    ->Args({100, 0})
    ->Args({100, 1})
    ->Args({100, 2})
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", fastest);

// A frame with nothing changed: the window's drawing and read-back alone.
void BM_FloorSheetPage_RedrawOnly(benchmark::State &state)
{
    FloorSheetTable table(false, false);
    FloorSheetState page;
    page.items = FloorSheetPageScanner::scan(floorSheetReply(100, 1))->items;
    table.show(floorsheetformat::tableRows(page));
    table.frame();
    for (auto _ : state)
        table.frame();
}
BENCHMARK(BM_FloorSheetPage_RedrawOnly)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// The decode and the rows alone, without the layout and the frame.
void BM_FloorSheetPage_DecodedToRows(benchmark::State &state)
{
    const QByteArray bytes = floorSheetReply(int(state.range(0)), 1);
    for (auto _ : state) {
        std::optional<FloorSheetResult> result = FloorSheetPageScanner::scan(bytes);
        FloorSheetState page;
        page.items = std::move(result->items);
        page.pagination = result->pagination;
        benchmark::DoNotOptimize(floorsheetformat::tableRows(page));
    }
}
BENCHMARK(BM_FloorSheetPage_DecodedToRows)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, [] { tessaron::loadAppFonts(); });
}
