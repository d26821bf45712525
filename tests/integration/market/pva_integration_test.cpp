#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/price_volume/pvarepository.h"

#include "asynctesting.h"
#include "standintest.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

using namespace tessaron;

// The price-and-volume scans through the application's repository while a
// session runs: each row's bucket, ratio and change against the stock's own
// daily bars, the live day's volume projected by the reply's session pace.
namespace {

constexpr qsizetype kPvaRowsChecked = 6;

struct PvaBar {
    QDate date;
    double close = 0;
    double volume = 0;
    bool live = false;
};

// The bucket of a move and a volume ratio, by the discovery's defaults.
QString pvaBucketOf(double changePct, double ratio, const PvaQuery &query)
{
    const bool confirmed = ratio >= query.volMultiplier;
    if (changePct > 0 && changePct >= query.minChangePct)
        return confirmed ? QStringLiteral("bullishConfirmed") : QStringLiteral("bullishWeak");
    if (changePct < 0 && changePct <= -query.minChangePct)
        return confirmed ? QStringLiteral("bearishConfirmed") : QStringLiteral("bearishWeak");
    return QStringLiteral("neutral");
}

class OpenMarketPvaTest : public test::StandinTest {
public:
    // Forced open at half past one when the clock is outside the session's
    // hours, so the pace has two decimals to read.
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {
            QStringLiteral("--market"), QStringLiteral("open"), QStringLiteral("--open-at"), QStringLiteral("13:30")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    OpenMarketPvaTest()
    {
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    static QList<PvaBar> barsOf(const QString &symbol)
    {
        const test::StandinProcess::Reply reply
            = standin().request("GET", QStringLiteral("/api/stocks/%1/chart").arg(symbol));
        EXPECT_EQ(reply.status, 200) << symbol.toStdString();
        QList<PvaBar> bars;
        for (const QJsonValue &value : reply.json().value(QStringLiteral("points")).toArray()) {
            const QJsonObject point = value.toObject();
            bars.append({QDate::fromString(point.value(QStringLiteral("date")).toString(), Qt::ISODate),
                point.value(QStringLiteral("close")).toDouble(), point.value(QStringLiteral("volume")).toDouble(),
                point.value(QStringLiteral("live")).toBool()});
        }
        return bars;
    }

    // The mean volume of the `period` days before bars[at].
    static double averageBefore(const QList<PvaBar> &bars, qsizetype at, qint64 period)
    {
        double sum = 0;
        qsizetype days = 0;
        for (qsizetype i = std::max<qsizetype>(0, at - period); i < at; ++i, ++days)
            sum += bars[i].volume;
        return days > 0 ? sum / double(days) : 0;
    }

    PvaQuery defaults() { return PvaQuery::fromDiscovery(test::waitFor(repository().fetchDiscovery())); }
    PvaRepository &repository() { return *container.read(pvaRepositoryProvider); }

    ProviderContainer container;
};

TEST_F(OpenMarketPvaTest, SettledBuckets_StandOnTheLastFinishedDaysBars)
{
    PvaQuery query = defaults();
    query.isLive = false;
    const PvaResponse reply = test::waitFor(repository().scan(query));
    EXPECT_FALSE(reply.live);
    ASSERT_TRUE(reply.asOfDate);
    qint64 listed = 0;
    for (const QString &bucket : pvaBucketKeys()) {
        SCOPED_TRACE(bucket.toStdString());
        const QList<PvaRow> rows = reply.listFor(bucket);
        listed += reply.countFor(bucket);
        EXPECT_LE(rows.size(), reply.countFor(bucket));
        for (qsizetype i = 0; i < std::min(rows.size(), kPvaRowsChecked); ++i) {
            const PvaRow &row = rows[i];
            SCOPED_TRACE(row.symbol().toStdString());
            EXPECT_EQ(row.bucket(), bucket);
            const QList<PvaBar> bars = barsOf(row.symbol());
            ASSERT_GE(bars.size(), query.period + 2);
            ASSERT_TRUE(bars.last().live) << "a session runs";
            const qsizetype day = bars.size() - 2; // the session is no finished day
            EXPECT_EQ(bars[day].date, reply.asOfDate->date());
            const double average = averageBefore(bars, day, query.period);
            const double change = (bars[day].close - bars[day - 1].close) / bars[day - 1].close * 100;
            EXPECT_EQ(row.volume(), bars[day].volume) << "a finished day is not projected";
            EXPECT_NEAR(row.avgVolume(), average, 0.006);
            EXPECT_NEAR(row.volumeRatio(), bars[day].volume / average, 0.006);
            EXPECT_NEAR(row.changePct(), change, 0.006);
            // The bucket of the row's own figures, which stood on the bars above.
            EXPECT_EQ(row.bucket(), pvaBucketOf(row.changePct(), row.volumeRatio(), query));
            EXPECT_EQ(row.volumeConfirmed(), row.volumeRatio() >= query.volMultiplier);
        }
    }
    EXPECT_GT(listed, 0);
}

TEST_F(OpenMarketPvaTest, LiveBuckets_ProjectTheSessionsVolumeByItsPace)
{
    const PvaQuery base = defaults();
    qsizetype checked = 0;
    for (const QString &bucket : pvaBucketKeys()) {
        SCOPED_TRACE(bucket.toStdString());
        PvaQuery query = base;
        query.bucket = bucket;
        // The session goes on while the test reads, a trade at a time: each
        // stock's volume so far is read before and after the scan, and the
        // volume the scan projected from must lie between the two.
        std::map<QString, qint64> before;
        for (const PvaRow &row : test::waitFor(repository().scan(query)).listFor(bucket).mid(0, kPvaRowsChecked))
            before[row.symbol()] = qint64(barsOf(row.symbol()).last().volume);
        const PvaResponse reply = test::waitFor(repository().scan(query));
        EXPECT_TRUE(reply.live);
        ASSERT_TRUE(reply.sessionPace);
        const double pace = *reply.sessionPace;
        ASSERT_GT(pace, 0.01);
        ASSERT_LT(pace, 1) << "the session has not finished";
        EXPECT_EQ(reply.lists.size(), 1) << "a live reply carries the asked bucket only";
        const QList<PvaRow> rows = reply.listFor(bucket);
        EXPECT_EQ(rows.size(), std::min<qint64>(reply.countFor(bucket), query.limit));
        for (qsizetype i = 0; i < std::min(rows.size(), kPvaRowsChecked); ++i) {
            const PvaRow &row = rows[i];
            SCOPED_TRACE(row.symbol().toStdString());
            EXPECT_EQ(row.bucket(), bucket);
            const QList<PvaBar> bars = barsOf(row.symbol());
            ASSERT_GE(bars.size(), query.period + 2);
            ASSERT_TRUE(bars.last().live);
            const qsizetype day = bars.size() - 1;
            const double average = averageBefore(bars, day, query.period);
            // The pace is sent to two decimals; the projection used it whole.
            EXPECT_LE(row.volume() * (pace - 0.005), bars[day].volume + 1) << "no more than traded after the scan";
            if (const auto seen = before.find(row.symbol()); seen != before.end()) {
                EXPECT_GE(row.volume() * (pace + 0.005), seen->second - 1) << "no less than traded before it";
            }
            EXPECT_NEAR(row.avgVolume(), average, 0.006);
            EXPECT_NEAR(row.volumeRatio(), row.volume() / average, 0.006);
            const double change = (row.ltp() - bars[day - 1].close) / bars[day - 1].close * 100;
            EXPECT_NEAR(row.changePct(), change, 0.006);
            // The bucket of the row's own figures; both stood on the bars above.
            EXPECT_EQ(row.bucket(), pvaBucketOf(row.changePct(), row.volumeRatio(), query));
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

} // namespace
