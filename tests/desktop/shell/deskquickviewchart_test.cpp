#include "desktop/shell/deskquickviewchart.h"
#include "features/models/pricehistorymodel.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace tessaron;

namespace {

PriceHistoryModel row(
    const QString &date, double close, double open = 0, double high = 0, double low = 0, qint64 volume = 0)
{
    PriceHistoryModel r;
    r.symbol = QStringLiteral("NABIL");
    r.date = date;
    r.open = open;
    r.high = high;
    r.low = low;
    r.close = close;
    r.volume = volume;
    return r;
}

// One row per day from the first, newest first as the history pages come.
QList<PriceHistoryModel> days(const QDate &first, int count)
{
    QList<PriceHistoryModel> rows;
    for (int i = 0; i < count; ++i) {
        const double close = 500 + i;
        rows.prepend(row(first.addDays(i).toString(Qt::ISODate), close, close - 2, close + 3, close - 4, 1000 + i));
    }
    return rows;
}

QList<DeskCandle> candles(const QDate &first, int count)
{
    return deskQuickCandles(days(first, count));
}

} // namespace

TEST(DeskQuickViewChart, CandlesOldestFirstWithoutUnreadableRows)
{
    const QList<PriceHistoryModel> rows {
        row("2025-01-07", 512, 505, 515, 503, 900),
        row("2025-01-05T00:00:00", 500, 498, 501, 497, 700), // a time after the day is ignored
        row("not a day", 1, 1, 1, 1, 1), row("2025-01-06", 0, 0, 0, 0, 0), // no close
        row("2025-01-07", 999, 999, 999, 999, 1), // the same day again
        row("2025-01-08", 520), // only a close: flat
        row("2025-01-09", 530, 525, 0, 528, 10), // a high below the body is raised to it
    };
    const QList<DeskCandle> expected {
        {QDate(2025, 1, 5), 498, 501, 497, 500, 700},
        {QDate(2025, 1, 7), 505, 515, 503, 512, 900},
        {QDate(2025, 1, 8), 520, 520, 520, 520, 0},
        {QDate(2025, 1, 9), 525, 530, 525, 530, 10},
    };
    EXPECT_EQ(deskQuickCandles(rows), expected);
}

TEST(DeskQuickViewChart, TimeframeChoosesTheSpanShownButNeverFewerThanTwelve)
{
    const QDate first(2024, 1, 1);
    const struct {
        const char *timeframe;
        int loaded; // consecutive days
        int shown;
        bool needsOlder;
    } cases[] = {
        {"1D", 30, 12, false}, // a day of daily history: the minimum
        {"1D", 5, 5, true}, // fewer than the minimum: all, and more wanted
        {"1M", 29, 29, true}, {"1M", 30, 30, false}, // exactly the span: the oldest day is its first
        {"1M", 31, 30, false}, {"1M", 90, 30, false}, {"3M", 60, 60, true}, {"3M", 120, 91, false},
        {"1Y", 240, 240, true}, {"1Y", 400, 365, false}, {"15m", 40, 12, false}, // an unknown timeframe spans one day
    };
    for (const auto &c : cases) {
        const QList<DeskCandle> loaded = candles(first, c.loaded);
        const QList<DeskCandle> shown = deskQuickShownCandles(loaded, QString::fromLatin1(c.timeframe));
        EXPECT_EQ(shown.size(), c.shown) << c.timeframe << " over " << c.loaded;
        EXPECT_EQ(shown.last(), loaded.last()) << c.timeframe << " ends on the latest day";
        EXPECT_EQ(deskQuickNeedsOlder(loaded, QString::fromLatin1(c.timeframe)), c.needsOlder)
            << c.timeframe << " over " << c.loaded;
    }
    EXPECT_TRUE(deskQuickShownCandles({}, "1Y").isEmpty());
    EXPECT_FALSE(deskQuickNeedsOlder({}, "1Y")); // nothing asked before the first page
}

TEST(DeskQuickViewChart, SpanCountsCalendarDaysNotSessions)
{
    // Weekdays only over six weeks: a month reaches back 30 calendar days.
    QList<PriceHistoryModel> rows;
    for (QDate day(2025, 3, 1); day <= QDate(2025, 4, 11); day = day.addDays(1)) {
        if (day.dayOfWeek() < 6)
            rows.append(row(day.toString(Qt::ISODate), 400));
    }
    const QList<DeskCandle> shown = deskQuickShownCandles(deskQuickCandles(rows), "1M");
    EXPECT_EQ(shown.first().day, QDate(2025, 3, 13));
    EXPECT_EQ(shown.size(), 22);
}

TEST(DeskQuickViewChart, PaintsCandlesInTheirColoursAndNothingWithoutThem)
{
    DeskQuickViewChart chart;
    chart.setSize(QSizeF(300, 196));
    chart.setGainColor(Qt::green);
    chart.setLossColor(Qt::red);
    chart.setGridColor(Qt::transparent);

    QImage empty(300, 196, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    {
        QPainter painter(&empty);
        chart.paint(&painter);
    }
    EXPECT_EQ(empty.pixel(150, 98), qRgba(0, 0, 0, 0));

    // A rising day then a falling one: the left body green, the right red.
    chart.setRows({row("2025-01-05", 510, 500, 512, 498, 100), row("2025-01-06", 495, 508, 509, 494, 50)});
    EXPECT_EQ(chart.shownCount(), 2);
    QImage image(300, 196, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        chart.paint(&painter);
    }
    const auto colourAt = [&](int x) {
        for (int y = 0; y < 196; ++y) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            if (c.alpha() == 255)
                return c;
        }
        return QColor();
    };
    EXPECT_EQ(colourAt(8 + 71), QColor(Qt::green)); // centre of the first slot
    EXPECT_EQ(colourAt(8 + 213), QColor(Qt::red)); // centre of the second
}

TEST(DeskQuickViewChart, ATimeframeChangeRecomputesTheShownCandles)
{
    DeskQuickViewChart chart;
    chart.setRows(days(QDate(2024, 1, 1), 100));
    EXPECT_EQ(chart.shownCount(), 12);
    EXPECT_FALSE(chart.needsOlder());
    chart.setTimeframe("1Y");
    EXPECT_EQ(chart.shownCount(), 100);
    EXPECT_TRUE(chart.needsOlder());
}
