#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/dow_theory/dowrepository.h"
#include "features/parallel_channel/channelnotifier.h"

#include "asynctesting.h"
#include "standintest.h"

#include <QDate>
#include <QString>

#include <gtest/gtest.h>

using namespace tessaron;

// The channel and trendline scans read through the application's
// repositories: the stand-in's rows hold every field the pages read, in the
// band or signal list they are filed under.
namespace {

class ClosedMarketChannelTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    ClosedMarketChannelTest()
    {
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    ChannelRepository &channels() { return *container.read(channelRepositoryProvider); }
    DowRepository &dow() { return *container.read(dowRepositoryProvider); }

    ProviderContainer container;
};

template <typename T> QString channelSentenceOf(QCoro::Task<T> task)
{
    try {
        test::waitFor(std::move(task));
    } catch (const ScanException &e) {
        return e.message();
    }
    return QStringLiteral("(no failure)");
}

TEST_F(ClosedMarketChannelTest, EveryBandsRows_SitInThatBandOfTheirChannel)
{
    const ScanDiscovery discovery = test::waitFor(channels().fetchDiscovery());
    ASSERT_FALSE(discovery.sectors.isEmpty());
    ChannelQuery query = ChannelQuery::fromDiscovery(discovery);
    query.minFit = 0; // every channel, so that each band has rows
    const ScanAnswer answer = test::waitFor(channels().scan(query));
    ASSERT_TRUE(answer.date);
    for (const QString &band : channelBands()) {
        const QList<ChannelRow> rows = answer.listFor<ChannelRow>(band);
        SCOPED_TRACE(band.toStdString());
        ASSERT_FALSE(rows.isEmpty());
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
            EXPECT_EQ(row.isAscending(), row.slopePerBar() >= 0) << "the type and the slope agree";
            const QDate from = QDate::fromString(row.fromDate(), Qt::ISODate);
            const QDate to = QDate::fromString(row.toDate(), Qt::ISODate);
            EXPECT_TRUE(from.isValid() && to.isValid() && from < to);
            if (band == u"lowerChannel") {
                EXPECT_LT(row.positionPct(), 33);
            } else if (band == u"upperChannel") {
                EXPECT_GT(row.positionPct(), 66);
            }
        }
    }
    query.filters.sector = QStringLiteral("no-such-sector");
    EXPECT_EQ(channelSentenceOf(channels().scan(query)), u"Please choose a valid sector.");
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
            ASSERT_TRUE(a && b) << "every line has its two anchors";
            EXPECT_LT(QDate::fromString(a->date, Qt::ISODate), QDate::fromString(b->date, Qt::ISODate));
            EXPECT_GT(row.projected(), 0);
            EXPECT_GT(row.trendlineAgeDays(), 0);
            EXPECT_EQ(row.brokeOn().isEmpty(), !dowIsBreakEvent(type)) << "breaks, and only breaks, have a day";
        }
    }
    EXPECT_GT(rowsSeen, 0);

    QDate saturday = *answer.date;
    while (saturday.dayOfWeek() != Qt::Saturday)
        saturday = saturday.addDays(-1);
    query.filters.date = saturday;
    const ScanAnswer fallBack = test::waitFor(dow().scan(DowKind::trendline, query));
    EXPECT_TRUE(fallBack.didFallBack());
    EXPECT_EQ(fallBack.requestedDate, saturday);
    ASSERT_TRUE(fallBack.date);
    EXPECT_LT(*fallBack.date, saturday);
}

} // namespace
