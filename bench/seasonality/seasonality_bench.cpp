/*
 * Times the paint methods of the year wheel and the sector heatmap, called directly with a painter
 * on a QImage. Each benchmark builds its values from JSON objects, then hands them to the item and
 * sizes it before the loop. A pass clears the image to white and paints once, so the fill and the
 * painter's setup are part of the measured time.
 */
#include "../offscreenbenchmain.h"
#include "features/seasonality/seasonalitycharts.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>

// One paint of the year wheel (twelve wedges, half of them faint and hatched)
// at its phone size, and one of the sector grid's heatmap (fourteen rows by
// twelve months) at its full width: goal under 4 ms each.
namespace {

using namespace tessaron;

const char *const kBenchGrades[] = {"strong", "moderate", "weak", "insufficient"};

QList<SeasonalMonth> benchMonths()
{
    QList<SeasonalMonth> months;
    // m % 4 picks the grade: month 1 is moderate, month 4 strong, and each grade gets three
    // months. Months 3, 6, 9 and 12 are significant.
    for (int m = 1; m <= 12; ++m)
        months.append(SeasonalMonth(QJsonObject {{"bsMonth", m}, {"monthName", QStringLiteral("Month%1").arg(m)},
            {"avgPct", 3 * std::sin(m * 0.9)}, {"reliability", kBenchGrades[m % 4]}, {"significant", m % 3 == 0}}));
    return months;
}

SeasonalityGrid benchGrid()
{
    QJsonArray rows, columns;
    for (int m = 1; m <= 12; ++m)
        columns.append(QJsonObject {{"bsMonth", m}, {"monthName", QStringLiteral("Month%1").arg(m)}});
    // Row 0 is the index and the other 13 are sectors. The significant cells shift by a month from
    // row to row: month 7 in row 0, months 5 and 12 in row 2.
    for (int r = 0; r < 14; ++r) {
        QJsonArray cells;
        for (int m = 1; m <= 12; ++m)
            cells.append(
                QJsonObject {{"bsMonth", m}, {"avgPct", 4 * std::sin(r * 1.3 + m)}, {"significant", (r + m) % 7 == 0}});
        rows.append(QJsonObject {{"name", QStringLiteral("Sector number %1").arg(r)},
            {"kind", r == 0 ? "index" : "sector"}, {"months", cells}});
    }
    return SeasonalityGrid(QJsonObject {{"rows", rows}, {"months", columns}});
}

void BM_YearWheelPaint(benchmark::State &state)
{
    SeasonYearWheel wheel;
    wheel.setSize(QSizeF(210, 210));
    wheel.setMonthList(benchMonths());
    QImage image(210, 210, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        // Made inside the loop, so that its destructor ends the painting before the next pass
        // fills the image.
        QPainter painter(&image);
        // A new painter starts with default hints, so this is set again on each pass.
        painter.setRenderHint(QPainter::Antialiasing);
        wheel.paint(&painter);
    }
}
BENCHMARK(BM_YearWheelPaint)->Unit(benchmark::kMillisecond);

void BM_HeatmapPaint(benchmark::State &state)
{
    SeasonHeatmap heatmap;
    heatmap.setGridValue(benchGrid());
    heatmap.setSize(QSizeF(heatmap.contentWidth(), heatmap.contentHeight()));
    // int() drops any fraction of a pixel from the content size.
    QImage image(int(heatmap.contentWidth()), int(heatmap.contentHeight()), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        heatmap.paint(&painter);
    }
}
BENCHMARK(BM_HeatmapPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv);
}
