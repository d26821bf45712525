#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/dow_theory/dowrepository.h"
#include "features/parallel_channel/channelnotifier.h"

#include "asynctesting.h"
#include "standintest.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace tessaron;

// The channel and trendline scans read through the application's
// repositories: the stand-in's rows hold every field the pages read, in the
// band or signal list they are filed under.
namespace {

class ClosedMarketChannelTest : public test::StandinTest {
public:
    // An invalid time leaves the server on the real date, so this suite sees a different market
    // from day to day and cannot demand rows in each band.
    static void SetUpTestSuite() { startAt(QDateTime()); }
    // The real date when now is invalid.
    static void startAt(const QDateTime &now)
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        options.now = now;
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    ClosedMarketChannelTest()
    {
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    ChannelRepository &channels() { return *container.read(channelRepositoryProvider); }
    // Every channel's row sits in the band it is filed under; the rows of all bands, counted.
    int expectRowsFitTheirBands(bool everyBandHasRows);
    DowRepository &dow() { return *container.read(dowRepositoryProvider); }

    ProviderContainer container;
};

// Returns a fixed text when the task succeeds, so a comparison with an expected sentence fails
// readably. Only ScanException is caught; others reach the test framework.
template <typename T> QString channelSentenceOf(QCoro::Task<T> task)
{
    try {
        test::waitFor(std::move(task));
    } catch (const ScanException &e) {
        return e.message();
    }
    return QStringLiteral("(no failure)");
}

// A market-wide fall can leave a day without a stock near the top of its
// channel: the bands' rows fit them on any day, and every band has rows on a
// day of a mixed market.
class MixedMarketChannelTest : public ClosedMarketChannelTest {
public:
    // Hides the base's static set-up, so this suite gets its own server at a fixed moment. The
    // zone is an offset of 20700 seconds, or 5 hours 45 minutes, which makes 11:00 there 05:15
    // UTC.
    static void SetUpTestSuite() { startAt(QDateTime(QDate(2027, 3, 19), QTime(11, 0), QTimeZone(20700))); }
};

// Returns a value, so it can use only EXPECT checks: a fatal ASSERT needs a function returning
// void. Failures are recorded and the count is still returned.
int ClosedMarketChannelTest::expectRowsFitTheirBands(bool everyBandHasRows)
{
    const ScanDiscovery discovery = test::waitFor(channels().fetchDiscovery());
    EXPECT_FALSE(discovery.sectors.isEmpty());
    ChannelQuery query = ChannelQuery::fromDiscovery(discovery);
    query.minFit = 0; // every channel, however rough or flat
    query.minSwingPct = 0;
    const ScanAnswer answer = test::waitFor(channels().scan(query));
    EXPECT_TRUE(answer.date);
    int total = 0;
    for (const QString &band : channelBands()) {
        const QList<ChannelRow> rows = answer.listFor<ChannelRow>(band);
        SCOPED_TRACE(band.toStdString());
        total += int(rows.size());
        if (everyBandHasRows) {
            EXPECT_FALSE(rows.isEmpty());
        }
        // The count may exceed the rows listed, but never the other way round.
        EXPECT_LE(rows.size(), answer.countFor(band));
        for (const ChannelRow &row : rows) {
            SCOPED_TRACE(row.symbol().toStdString());
            EXPECT_EQ(row.band(), band);
            EXPECT_FALSE(row.companyName().isEmpty());
            EXPECT_GT(row.ltp(), 0);
            EXPECT_GT(row.upper(), row.middle());
            EXPECT_GT(row.middle(), row.lower());
            EXPECT_GT(row.touches(), 0);
            EXPECT_GE(row.fit(), 0);
            EXPECT_LE(row.fit(), 1);
            // A slope of exactly 0 counts as ascending.
            EXPECT_EQ(row.isAscending(), row.slopePerBar() >= 0) << "the type and the slope agree";
            const QDate from = QDate::fromString(row.fromDate(), Qt::ISODate);
            const QDate to = QDate::fromString(row.toDate(), Qt::ISODate);
            EXPECT_TRUE(from.isValid() && to.isValid() && from < to);
            // The limits belong to the middle band: 32.9 is lower, 33 and 66 are middle, and 66.1
            // is upper.
            if (band == u"lowerChannel") {
                EXPECT_LT(row.positionPct(), 33);
            } else if (band == u"upperChannel") {
                EXPECT_GT(row.positionPct(), 66);
            } else {
                EXPECT_TRUE(row.positionPct() >= 33 && row.positionPct() <= 66) << row.positionPct();
            }
        }
    }
    return total;
}

TEST_F(ClosedMarketChannelTest, EveryBandsRows_SitInThatBandOfTheirChannel)
{
    // Bands may be empty on the real date, but a total of 0 would mean that no row was checked at
    // all.
    EXPECT_GT(expectRowsFitTheirBands(false), 0);
    ChannelQuery query = ChannelQuery::fromDiscovery(test::waitFor(channels().fetchDiscovery()));
    query.filters.sector = QStringLiteral("no-such-sector");
    EXPECT_EQ(channelSentenceOf(channels().scan(query)), u"Please choose a valid sector.");
}

TEST_F(MixedMarketChannelTest, EveryBandHasRows_ThatSitInIt)
{
    // The total is not needed here, because an empty band is already reported inside.
    expectRowsFitTheirBands(true);
}

TEST_F(ClosedMarketChannelTest, TrendlineRows_HoldTheirLineAndAHolidayIsAnsweredForTheDayBefore)
{
    const ScanDiscovery discovery = test::waitFor(dow().fetchDiscovery(DowKind::trendline));
    DowQuery query = DowQuery::fromDiscovery(DowKind::trendline, discovery);
    query.breakoutWithinDays = 10;
    const ScanAnswer answer = test::waitFor(dow().scan(DowKind::trendline, query));
    int rowsSeen = 0;
    for (const QString &type : dowSignalTypes(DowKind::trendline)) {
        for (const DowSignal &row : answer.listFor<DowSignal>(type)) {
            SCOPED_TRACE(row.symbol().toStdString());
            ++rowsSeen;
            EXPECT_EQ(row.kind(), type);
            const auto a = row.anchorA(), b = row.anchorB();
            // Fatal because the next check dereferences both anchors.
            ASSERT_TRUE(a && b) << "every line has its two anchors";
            EXPECT_LT(QDate::fromString(a->date, Qt::ISODate), QDate::fromString(b->date, Qt::ISODate));
            EXPECT_GT(row.projected(), 0);
            EXPECT_GT(row.trendlineAgeDays(), 0);
            // Compares two truth values, so it fails both for a break without a day and for
            // another signal that has one.
            EXPECT_EQ(row.brokeOn().isEmpty(), !dowIsBreakEvent(type)) << "breaks, and only breaks, have a day";
        }
    }
    EXPECT_GT(rowsSeen, 0);

    // Steps back from the answered day to the nearest Saturday, staying put if it is one: from
    // Friday 2027-03-19 it reaches 2027-03-13. The requested day is therefore never later than the
    // data.
    QDate saturday = *answer.date;
    while (saturday.dayOfWeek() != Qt::Saturday)
        saturday = saturday.addDays(-1);
    query.filters.date = saturday;
    const ScanAnswer fallBack = test::waitFor(dow().scan(DowKind::trendline, query));
    EXPECT_TRUE(fallBack.didFallBack());
    EXPECT_EQ(fallBack.requestedDate, saturday);
    ASSERT_TRUE(fallBack.date);
    // Strictly earlier: the answer must come from a day before the requested Saturday, while
    // requestedDate still names the Saturday itself.
    EXPECT_LT(*fallBack.date, saturday);
}

} // namespace
