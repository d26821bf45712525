/*
 * Recomputes the EMA board from each stock's daily closes and compares the result with the rows
 * the repository returns. The board is scanned first, and the date in its reply then decides where
 * each stock's bars are cut off. Averages, gap and signal are checked on the last bar kept, while
 * the latest cross is checked by walking along both lines. A second test narrows the board by
 * sector and by an earlier day.
 */
#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/ema_board/emaboardchart.h"
#include "features/ema_board/emaboardrepository.h"

#include "asynctesting.h"
#include "standintest.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>

using namespace tessaron;

// The EMA 9/30 board read through the application's repository: each row's
// averages, gap, class and last cross recomputed from the stand-in's own
// daily bars of the stock.
namespace {

struct BoardBar {
    QDate date;
    double close = 0;
    qint64 volume = 0;
};

class ClosedMarketEmaBoardTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    ClosedMarketEmaBoardTest()
    {
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    emaboard::EmaScannerRepository &board() { return *container.read(emaboard::emaBoardRepositoryProvider); }

    // The bars of the symbol up to and including the day, oldest first.
    static QList<BoardBar> barsUpTo(const QString &symbol, const QDate &day)
    {
        // The chart can hold bars later than the board's day. They have to be dropped, since the
        // checks read the last entry as the board's own bar and a later close would shift both
        // averages.
        const test::StandinProcess::Reply reply
            = standin().request("GET", QStringLiteral("/api/stocks/%1/chart").arg(symbol));
        EXPECT_EQ(reply.status, 200) << symbol.toStdString();
        QList<BoardBar> bars;
        for (const QJsonValue &value : reply.json().value(QStringLiteral("points")).toArray()) {
            const QJsonObject point = value.toObject();
            const BoardBar bar {QDate::fromString(point.value(QStringLiteral("date")).toString(), Qt::ISODate),
                point.value(QStringLiteral("close")).toDouble(),
                qint64(point.value(QStringLiteral("volume")).toDouble())};
            if (bar.date <= day)
                bars.append(bar);
        }
        return bars;
    }

    ProviderContainer container;
};

TEST_F(ClosedMarketEmaBoardTest, BoardRows_AreTheEmasOfTheStocksDailyCloses)
{
    const emaboard::EmaScannerResponse response = test::waitFor(board().scan(std::nullopt, std::nullopt));
    ASSERT_TRUE(response.date);
    EXPECT_EQ(response.indicator, u"ema");
    EXPECT_EQ(response.fast, 9);
    EXPECT_EQ(response.slow, 30);
    ASSERT_GT(response.rows.size(), 40);
    EXPECT_EQ(response.counts, emaboard::EmaSignalCounts::fromRows(response.rows))
        << "the server's counts are those of its rows";

    int checked = 0;
    for (const emaboard::EmaScannerRow &row : response.rows) {
        // Every class and a spread of the rest: the first rows and each fifth.
        if (checked >= 12 && (&row - response.rows.constData()) % 5 != 0 && row.signal != emaboard::EmaSignal::hold)
            continue;
        SCOPED_TRACE(row.symbol.toStdString());
        const QList<BoardBar> bars = barsUpTo(row.symbol, *response.date);
        // The slow line needs 30 closes to have a value at its end, and both last values are
        // dereferenced below.
        ASSERT_GE(bars.size(), 30);
        QList<double> closes;
        for (const BoardBar &bar : bars)
            closes.append(bar.close);
        const auto fast = emaboard::emaLine(closes, 9), slow = emaboard::emaLine(closes, 30);
        const double f = *fast.last(), s = *slow.last();
        EXPECT_DOUBLE_EQ(row.close, closes.last());
        EXPECT_NEAR(row.fast, f, 0.005);
        EXPECT_NEAR(row.slow, s, 0.005);
        // The gap is measured against the slow average: 101 over 100 is a gap of 1 percent.
        const double gap = (f - s) / s * 100;
        EXPECT_NEAR(row.gapPct, gap, 0.005);
        // The signal of the gap the row shows: a hold under a tenth of a percent.
        EXPECT_EQ(row.signal,
            std::abs(row.gapPct) < 0.1 ? emaboard::EmaSignal::hold
                : row.gapPct > 0       ? emaboard::EmaSignal::buy
                                       : emaboard::EmaSignal::sell);
        // A last bar without volume means the stock did not trade that day, and such a row carries
        // no day change.
        EXPECT_EQ(row.stale, bars.last().volume == 0);
        EXPECT_EQ(row.dayChangePct.has_value(), !row.stale);
        // The last cross: the lines changed sides there and kept them since.
        if (row.recentCrossDate) {
            // Stays -1 if no bar has the cross date, which the assertion after the loop then
            // rejects.
            qsizetype at = -1;
            for (qsizetype i = 0; i < bars.size(); ++i) {
                if (bars[i].date == *row.recentCrossDate)
                    at = i;
            }
            // Index 29 is the first bar with thirty closes behind it, so 30 is the earliest bar
            // that has a settled one before it to cross from.
            ASSERT_GE(at, 30) << "a cross after the slow line has filled";
            // The lines as sent, to two decimals: a bar where they read the
            // same keeps the side before, so the cross bar is strictly across.
            const auto sideAt = [&](qsizetype i) {
                const double a = std::round(*fast[i] * 100) / 100, b = std::round(*slow[i] * 100) / 100;
                return a > b ? 1 : a < b ? -1 : 0;
            };
            // Gives 1 when the fast line is above and -1 when it is below. The cross bar itself
            // may not read level.
            const int side = sideAt(at);
            ASSERT_NE(side, 0);
            qsizetype before = at - 1;
            // Steps back over level bars to the last one with a clear side, but not past index 29.
            // With a cross at 50 and bars 49 and 48 level, it stops at 47, which has to lie on the
            // opposite side.
            while (before > 29 && sideAt(before) == 0)
                --before;
            EXPECT_EQ(sideAt(before), -side);
            // Level bars after the cross are accepted; a bar strictly on the old side would mean a
            // later cross was missed.
            for (qsizetype i = at; i < bars.size(); ++i)
                EXPECT_NE(sideAt(i), -side) << bars[i].date.toString(Qt::ISODate).toStdString();
            ASSERT_TRUE(row.signalPrice);
            EXPECT_DOUBLE_EQ(*row.signalPrice, bars[at].close);
            ASSERT_TRUE(row.fromSignalPct);
            // The move runs from the close of the cross bar to the last close: 200 then 210 reads
            // as 5 percent.
            EXPECT_NEAR(*row.fromSignalPct, (closes.last() - bars[at].close) / bars[at].close * 100, 0.005);
        } else {
            EXPECT_FALSE(row.signalPrice);
        }
        ++checked;
    }
    // Fails if the board had too few rows for the sample to mean much.
    EXPECT_GE(checked, 12);
}

TEST_F(ClosedMarketEmaBoardTest, SectorAndDay_NarrowTheBoard)
{
    const QStringList sectors = test::waitFor(board().fetchSectors());
    ASSERT_FALSE(sectors.isEmpty());
    const emaboard::EmaScannerResponse latest = test::waitFor(board().scan(std::nullopt, std::nullopt));
    ASSERT_TRUE(latest.date);
    // Taken from a row on the board, so the narrowed scan has at least that stock to find.
    const QString sector = latest.rows.first().sector;
    ASSERT_TRUE(sectors.contains(sector));
    const emaboard::EmaScannerResponse one = test::waitFor(board().scan(std::nullopt, sector));
    ASSERT_FALSE(one.rows.isEmpty());
    for (const emaboard::EmaScannerRow &row : one.rows)
        EXPECT_EQ(row.sector, sector) << row.symbol.toStdString();

    // An earlier day: its own closes, on a weekday the stand-in traded.
    const QDate earlier = latest.date->addDays(-7);
    const emaboard::EmaScannerResponse before = test::waitFor(board().scan(earlier, std::nullopt));
    ASSERT_TRUE(before.date);
    // The reply may fall back to a day before the one asked for. The bars are therefore cut at the
    // reply's date, not at the requested one.
    EXPECT_LE(*before.date, earlier);
    EXPECT_NE(before.date->dayOfWeek(), Qt::Saturday);
    const emaboard::EmaScannerRow &row = before.rows.first();
    const QList<BoardBar> bars = barsUpTo(row.symbol, *before.date);
    EXPECT_DOUBLE_EQ(row.close, bars.last().close);
}

} // namespace
