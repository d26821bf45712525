#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/theme/appcolors.h"
#include "core/ui/appfonts.h"
#include "kits/interface/tablerowsmodel.h"
#include "kits/interface/tablesort.h"

#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

// The kit's tables: sorting a long ranked list by a column of formatted
// amounts (goal: under 10 ms for 5,000 rows), and restyling a page that shows
// a 200-row sortable table when the theme switches, up to the drawn frame
// (goal: under 100 ms).
namespace {

using namespace tessaron;

// The machine is shared: the fastest repetition is the steadiest figure.
double fastest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

// Rows as a turnover page formats them: rank, symbol, amount with its unit
// (or none), signed change.
QList<QStringList> rankedRows(int count)
{
    static const char *const amounts[] = {"%1.%2 Cr", "%1%2K", "%1.%2 L", "%1,%2.5", "Rs %1,%2.50"};
    QList<QStringList> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int a = (i * 7919) % 997;
        const int b = (i * 104729) % 89 + 10;
        rows.append({QString::number(i + 1), QStringLiteral("SYM%1").arg(i),
            i % 6 == 5 ? QStringLiteral("N/A") : QString::fromLatin1(amounts[i % 6]).arg(a).arg(b),
            QStringLiteral("%1%2.%3%").arg(QLatin1String(i % 3 ? "+" : "-")).arg(a % 10).arg(b)});
    }
    return rows;
}

void BM_SortRows_AmountColumn(benchmark::State &state)
{
    const QList<QStringList> rows = rankedRows(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(sortedRowOrder(rows, 2, SortType::numeric, TableSortOrder::descending));
}
BENCHMARK(BM_SortRows_AmountColumn)->Arg(5000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// A header tap on the table's model: the sort flips and the shown rows change.
void BM_TableModel_HeaderTap(benchmark::State &state)
{
    TableRowsModel model;
    model.setHeaders({"SN", "SYM", "TURNOVER", "CH%"});
    model.setSortableColumns(QList<SortableColumn> {{2, SortType::numeric}});
    model.setRows(rankedRows(int(state.range(0))));
    model.componentComplete();
    for (auto _ : state)
        model.tapHeader(2);
}
BENCHMARK(BM_TableModel_HeaderTap)->Arg(5000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// A phone-sized window showing a page that scrolls, with the table laid out
// in full (every row built) as its content.
class TablePage {
public:
    explicit TablePage(int rows)
    {
        m_frame.show(R"(
            import QtQuick
            import Tessaron.Theme
            import Tessaron.Kit
            Rectangle {
                property alias rows: table.rows
                color: AppColors.background
                Flickable {
                    anchors.fill: parent
                    contentHeight: table.height
                    SortableUniversalTable {
                        id: table
                        width: parent.width
                        shrinkWrap: true
                        headers: ["SN", "SYM", "TURNOVER", "CH%"]
                        sortableColumns: [{ columnIndex: 1, type: SortTypes.SortType.string },
                            { columnIndex: 2, type: SortTypes.SortType.numeric },
                            { columnIndex: 3, type: SortTypes.SortType.percentage }]
                        columnTextColors: ({ 3: AppColors.gain })
                        initialSortColumn: 2
                    }
                }
            })",
            "TablePage.qml", QSize(375, 812), {{QStringLiteral("rows"), QVariant::fromValue(rankedRows(rows))}});
        frame();
    }

    // Lays out and draws one frame, as the window would show it.
    void frame() { benchmark::DoNotOptimize(m_frame.window().grabWindow()); }

private:
    bench::OffscreenFrame m_frame;
};

void BM_ThemeSwitch_RestyleAndDraw(benchmark::State &state)
{
    TablePage page(int(state.range(0)));
    bool dark = AppColors::instance().isDark();
    for (auto _ : state) {
        dark = !dark;
        AppColors::instance().updateForTheme(dark);
        page.frame();
    }
}
BENCHMARK(BM_ThemeSwitch_RestyleAndDraw)->Arg(200)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// The bindings' share: the switch alone, the window's layout and drawing left
// for the next frame (taken outside the timing).
void BM_ThemeSwitch_RestyleOnly(benchmark::State &state)
{
    TablePage page(int(state.range(0)));
    bool dark = AppColors::instance().isDark();
    for (auto _ : state) {
        dark = !dark;
        AppColors::instance().updateForTheme(dark);
        state.PauseTiming();
        page.frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ThemeSwitch_RestyleOnly)->Arg(200)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}
