/*
 * Checks the portfolio pages' texts, the transaction made from a dividend estimate, and the
 * arithmetic behind the two chart painters. Nearly all of it calls static functions with fixed
 * input, so no store, window or network takes part and the current time is passed in. Tables of
 * cases run in a loop, with the case's name traced so that a failure says which row broke. Amounts
 * are compared as exact decimals, while chart scales allow for rounding.
 */
#include "features/portfolio_v3/pv3chartpainters.h"
#include "features/portfolio_v3/pv3display.h"
#include "market/portfolio/dividendmatching.h"
#include "market/portfolio/holdingengine.h"

#include <QPolygonF>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tessaron {

namespace {

// Expected amounts are written as text to be exact; 0.075, for one, has no exact double.
Decimal dec(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text)).value();
}

// Fills in just the fields that vary between the cases; the symbol is the same throughout.
DividendEstimate estimate(
    const char *units, double cashPct, std::optional<QString> bookClosure, const char *bs, const char *ad = "2023/24")
{
    DividendEstimate e;
    e.symbol = QStringLiteral("SAGBL");
    e.units = dec(units);
    e.entry.cashPct = cashPct;
    e.entry.fiscalYearBs = QLatin1String(bs);
    e.entry.fiscalYearAd = QLatin1String(ad);
    e.entry.bookClosureDateAd = bookClosure;
    return e;
}

} // namespace

// The dividend transaction carries the exact cash after the 5 % tax per
// unit; without a book closure it is dated now, without units priced 0.
TEST(Pv3Display, DividendTransactions)
{
    // Fixed, so that "dated now" can be tested by equality. The zone's offset of 20700 seconds is
    // 5 hours 45 minutes.
    const QDateTime now(QDate(2025, 6, 15), QTime(12, 0), QTimeZone(20700));
    struct Case {
        const char *name;
        DividendEstimate estimate;
        const char *price;
        bool datedNow;
        const char *reason;
    };
    // 10 % pays 10 per unit, and less 5 % tax that leaves 9.5. Likewise 12.5 becomes 11.875, which
    // for 30 units makes 356.25, and 3 becomes 2.85. An empty BS year falls back to the AD one in
    // the reason.
    const Case cases[] = {
        {"100 units, 10 %", estimate("100", 10, QStringLiteral("2025-01-10"), "2080/81"), "9.5", false,
            "Dividend 2080/81"},
        {"no book closure", estimate("30", 12.5, std::nullopt, "2080/81"), "11.875", true, "Dividend 2080/81"},
        {"no units", estimate("0", 10, QStringLiteral("2025-01-10"), "2080/81"), "0", false, "Dividend 2080/81"},
        {"AD year only", estimate("7", 3, QStringLiteral("2025-01-10"), "", "2023/24"), "2.85", false,
            "Dividend 2023/24"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const StockTransaction t = Pv3Display::dividendTransaction(c.estimate, QStringLiteral("p1"), now);
        EXPECT_EQ(t.type, TransactionType::Dividend);
        EXPECT_EQ(t.price, dec(c.price));
        EXPECT_EQ(t.units, c.estimate.units);
        // Multiplying back must give the net cash exactly, with no tolerance. Without units there
        // is nothing to divide by, so a total of zero is expected.
        EXPECT_EQ(t.units * t.price, c.estimate.units > Decimal() ? c.estimate.netCash() : Decimal());
        EXPECT_EQ(t.reason, QLatin1String(c.reason));
        EXPECT_EQ(t.portfolioId, QStringLiteral("p1"));
        EXPECT_TRUE(t.commission.isZero());
        EXPECT_EQ(t.cgtRate, dec("0.075"));
        EXPECT_FALSE(t.source);
        EXPECT_FALSE(t.customWacc);
        // Not yet stored: an id is given when the transaction is added.
        EXPECT_TRUE(t.id.isEmpty());
        // Without a book closure the date equals now; with one it must differ.
        EXPECT_EQ(t.date == now, c.datedNow);
    }
}

TEST(Pv3Display, TextsOfThePage)
{
    // A blank name counts as no name. A name ending in s takes just the apostrophe, and one that
    // already ends in "portfolio" is capitalised without a possessive.
    EXPECT_EQ(Pv3Display::homeTitleFor(QString()), QStringLiteral("Your Portfolio"));
    EXPECT_EQ(Pv3Display::homeTitleFor(QStringLiteral("  ")), QStringLiteral("Your Portfolio"));
    EXPECT_EQ(Pv3Display::homeTitleFor(QStringLiteral("ram")), QStringLiteral("Ram's Portfolio"));
    EXPECT_EQ(Pv3Display::homeTitleFor(QStringLiteral("james")), QStringLiteral("James' Portfolio"));
    EXPECT_EQ(Pv3Display::homeTitleFor(QStringLiteral("long term portfolio")), QStringLiteral("Long Term Portfolio"));

    EXPECT_EQ(Pv3Display::removeHoldingText(QStringLiteral("SAGBL"), 1),
        QStringLiteral("This deletes all 1 transaction for SAGBL. This cannot be undone."));
    EXPECT_EQ(Pv3Display::removeHoldingText(QStringLiteral("SAGBL"), 3),
        QStringLiteral("This deletes all 3 transactions for SAGBL. This cannot be undone."));

    // No count and a count of zero both mean that there is nothing to announce, so no text is
    // returned at all.
    EXPECT_EQ(Pv3Display::syncAddedText(std::nullopt), std::nullopt);
    EXPECT_EQ(Pv3Display::syncAddedText(0), std::nullopt);
    EXPECT_EQ(Pv3Display::syncAddedText(1), QStringLiteral("Added 1 transaction from MeroShare"));
    EXPECT_EQ(Pv3Display::syncAddedText(5), QStringLiteral("Added 5 transactions from MeroShare"));

    // The suggestion is a whole number, and a price of zero gives an empty text instead of "0".
    EXPECT_EQ(Pv3Display::alertStartPrice(dec("250.40")), QStringLiteral("275"));
    EXPECT_EQ(Pv3Display::alertStartPrice(Decimal()), QString());

    EXPECT_EQ(Pv3Display::changeSign(dec("0.01")), 1);
    EXPECT_EQ(Pv3Display::changeSign(dec("-3")), -1);
    EXPECT_EQ(Pv3Display::changeSign(Decimal()), 0);
    // An unknown change is treated like no change.
    EXPECT_EQ(Pv3Display::changeSign(std::nullopt), 0);
}

// The painters' scales, the touch mapping and the date labels.
// The desktop line leaves out points that change nothing visible: each left
// out lies within the tolerance of the line drawn, and the ends stay.
TEST(Pv3ChartPainters, DeskLineLeavesOutOnlyPointsOnTheLineDrawn)
{
    // Builds a line whose points lie half a unit apart in x. For 200 points the last x is 199 ×
    // 0.5 = 99.5.
    const auto along = [](int n, auto y) {
        QPolygonF line;
        for (int i = 0; i < n; ++i)
            line.append(QPointF(i * 0.5, y(i)));
        return line;
    };
    struct Case {
        const char *name;
        QPolygonF line;
        QPolygonF kept;
    };
    // In the spike case (1, 0) lies about 0.45 from the line between (0, 0) and (2, 1), beyond the
    // 0.25 allowed, so the feet stay as well as the tip. The last case begins and ends at one
    // point: that line has no length, so the distance must be measured to the point itself.
    const Case cases[] = {
        {"two points", QPolygonF {{0, 0}, {4, 4}}, QPolygonF {{0, 0}, {4, 4}}},
        {"straight", along(200, [](int i) { return 3 + i * 0.2; }), QPolygonF {{0, 3}, {99.5, 42.8}}},
        {"a spike a unit off stays", QPolygonF {{0, 0}, {1, 0}, {2, 1}, {3, 0}, {4, 0}},
            QPolygonF {{0, 0}, {1, 0}, {2, 1}, {3, 0}, {4, 0}}},
        {"a fifth of a unit off goes", QPolygonF {{0, 0}, {1, 0.2}, {2, 0}}, QPolygonF {{0, 0}, {2, 0}}},
        {"back to the start", QPolygonF {{0, 0}, {5, 3}, {0, 0}}, QPolygonF {{0, 0}, {5, 3}, {0, 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Pv3DeskChartPainter::simplified(c.line, 0.25), c.kept);
    }

    // A smooth wave of many points: far fewer kept, none of the others off the line drawn.
    const QPolygonF wave = along(1830, [](int i) { return 150 + std::sin(i * 0.05) * 60; });
    const QPolygonF kept = Pv3DeskChartPainter::simplified(wave, 0.25);
    EXPECT_LT(kept.size(), wave.size() / 4);
    EXPECT_EQ(kept.first(), wave.first());
    EXPECT_EQ(kept.last(), wave.last());
    // Index of the kept segment that spans the current x. Both lines run forward in x, so it never
    // has to go back.
    qsizetype k = 0;
    for (const QPointF &p : wave) {
        // Stops at the second last kept point, so that kept[k + 1] below exists for the wave's
        // last point too.
        while (k + 1 < kept.size() - 1 && kept[k + 1].x() <= p.x())
            ++k;
        const QPointF a = kept[k];
        const QPointF d = kept[k + 1] - a;
        const QPointF q = p - a;
        // The cross product divided by the segment's length is the point's distance from the line;
        // the tiny extra below absorbs rounding.
        const double off = std::abs(d.x() * q.y() - d.y() * q.x()) / std::hypot(d.x(), d.y());
        EXPECT_LE(off, 0.25 + 1e-9) << p.x();
    }
}

TEST(Pv3ChartPainters, ScalesIndicesAndLabels)
{
    // Equal values still need a range with some height, here 101 on either side.
    const ChartBounds flat = Pv3ChartPainter::bounds({1000, 1000, 1000});
    EXPECT_DOUBLE_EQ(flat.lo, 899);
    EXPECT_DOUBLE_EQ(flat.hi, 1101);

    using Point = Pv3DeskChartPainter::Point;
    const QDate day(2025, 1, 5);
    struct Case {
        const char *name;
        QList<Point> points;
        double lo;
        double hi;
    };
    // Both values of a point count. The wide case spans 50 to 150, and 8 % of that puts 8 on each
    // end. For 10 to 10.4 that would be 0.032, so a margin of 1 is used. From 0.2 to 3 it is
    // 0.224, which would take the lower end below zero.
    const Case cases[] = {
        {"flat 1000", {{day, 1000, 1000}, {day, 1000, 1000}}, 950, 1050},
        {"10 to 10.4", {{day, 10, 10}, {day, 10.4, 10.2}}, 9, 11.4},
        {"near 0 stops at 0", {{day, 0.5, 0.2}, {day, 3, 2}}, 0, 3.224},
        {"wide", {{day, 100, 50}, {day, 150, 60}}, 42, 158},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ChartBounds b = Pv3DeskChartPainter::bounds(c.points);
        EXPECT_NEAR(b.lo, c.lo, 1e-9);
        EXPECT_NEAR(b.hi, c.hi, 1e-9);
    }

    // Five grid lines at quarters of the scale, not at round steps.
    const QList<std::pair<double, QString>> grid = Pv3DeskChartPainter::gridLines({40100, 48100});
    ASSERT_EQ(grid.size(), 5);
    // The range of 8000 in four equal parts gives steps of 2000.
    const double values[] = {40100, 42100, 44100, 46100, 48100};
    const char *labels[] = {"40.1 K", "42.1 K", "44.1 K", "46.1 K", "48.1 K"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(grid.at(k).first, values[k]) << k;
        EXPECT_EQ(grid.at(k).second, QString::fromLatin1(labels[k])) << k;
    }

    // Five labels are always placed, so with two points the indices repeat. The exact positions 0,
    // 0.25, 0.5, 0.75 and 1 are rounded, with the half going up.
    EXPECT_EQ(Pv3DeskChartPainter::dateIndices(2), (QList<int> {0, 0, 1, 1, 1}));
    EXPECT_EQ(Pv3DeskChartPainter::dateIndices(9), (QList<int> {0, 2, 4, 6, 8}));
    EXPECT_EQ(Pv3DeskChartPainter::dateLabel(QDate(2007, 3, 1), true), QStringLiteral("Mar '07"));
    EXPECT_EQ(Pv3DeskChartPainter::dateLabel(QDate(2025, 1, 5), false), QStringLiteral("Jan 5"));

    // Five points over a width of 100 stand 25 apart, so 62 (2.48 steps) goes to index 2 and 63
    // (2.52) to index 3. Positions outside are held to the ends, and one that is not a number
    // gives -1.
    EXPECT_EQ(Pv3ChartPainter::indexAt(-10, 100, 5), 0);
    EXPECT_EQ(Pv3ChartPainter::indexAt(62, 100, 5), 2);
    EXPECT_EQ(Pv3ChartPainter::indexAt(63, 100, 5), 3);
    EXPECT_EQ(Pv3ChartPainter::indexAt(500, 100, 5), 4);
    EXPECT_EQ(Pv3ChartPainter::indexAt(std::nan(""), 100, 5), -1);
    EXPECT_EQ(Pv3DeskChartPainter::indexAt(68, 164, 3), 1) << "the value axis is left out";

    // Values that are not finite never reach the drawing.
    Pv3ChartPainter painter;
    painter.setValues({1, std::numeric_limits<double>::quiet_NaN(), 3, std::numeric_limits<double>::infinity()});
    // Bad values are dropped, not replaced, so the 3 moves up to index 1.
    EXPECT_EQ(painter.values(), (QList<double> {1, 3}));
}

} // namespace tessaron
