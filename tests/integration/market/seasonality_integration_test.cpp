#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/seasonality/seasonalityrepository.h"
#include "standin/market/bscalendar.h"

#include "asynctesting.h"
#include "standintest.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <map>

using namespace tessaron;

// A sector's month figures read through the application's repository agree
// with the moves of the sector's own index closes, as the stand-in charts them.
namespace {

class ClosedMarketSeasonalityTest : public test::StandinTest {
public:
    // Runs once, before the suite's first test. The environment is applied only after a successful
    // start, so a failed start leaves it as it was.
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    ClosedMarketSeasonalityTest()
    {
        // Placed in the constructor so that the override stands before a test body reads a
        // repository from the container.
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    SeasonalityRepository &repository() { return *container.read(seasonalityRepositoryProvider); }

    // The sector index's last close of every trading day of the last year.
    static std::map<QDate, double> yearOfCloses(const QString &index)
    {
        const test::StandinProcess::Reply reply
            = standin().request("GET", QStringLiteral("/api/indices/%1/chart?range=1Y").arg(index));
        EXPECT_EQ(reply.status, 200);
        std::map<QDate, double> closes;
        // 20700 seconds is 5 hours 45 minutes, Nepal's offset from UTC. A point stamped 18:15 UTC
        // or later therefore belongs to the next day here.
        const QTimeZone nepal(20700);
        for (const QJsonValue point : reply.json().value(QStringLiteral("points")).toArray()) {
            const QDate day = QDateTime::fromMSecsSinceEpoch(qint64(point[u"ts"].toDouble()), nepal).date();
            // A later point of the same day overwrites an earlier one, so the last one served is
            // kept.
            closes[day] = point[u"close"].toDouble();
        }
        return closes;
    }

    ProviderContainer container;
};

TEST_F(ClosedMarketSeasonalityTest, ASectorsMonths_AreTheMovesOfItsIndexCloses)
{
    const SeasonalityReport all = test::waitFor(repository().fetchTarget(QStringLiteral("banking"), std::nullopt));
    // The last year is dereferenced on the next line, so a report without coverage has to end the
    // test here.
    ASSERT_TRUE(all.coverage() && all.coverage()->lastBsYear());
    const int lastYear = int(*all.coverage()->lastBsYear());
    EXPECT_GE(*all.coverage()->firstBsYear(), 2075) << "sectors start with the generated market";

    // From a BS year on, a month counted once is that year's: the last year's
    // finished months, then the year before's months the last has not reached yet,
    // so that the last twelve finished months are compared whichever month today is.
    const std::map<QDate, double> closes = yearOfCloses(QStringLiteral("Banking%20SubIndex"));
    ASSERT_FALSE(closes.empty());
    int compared = 0;
    for (const int bsYear : {lastYear - 1, lastYear}) {
        const SeasonalityReport year = test::waitFor(repository().fetchTarget(QStringLiteral("banking"), bsYear));
        for (const SeasonalMonth &month : year.months()) {
            // A figure taken over several years is an average, which one pair of closes cannot
            // reproduce.
            if (month.years() != 1)
                continue;
            const int m = int(month.bsMonth());
            const QDate start = standin::bscalendar::toGregorian({bsYear, m, 1});
            const QDate end
                = standin::bscalendar::toGregorian({bsYear, m, standin::bscalendar::monthLength(bsYear, m)});
            // The bounds land on the first close in or after the month and the first close after
            // it; one step back from each gives the close before the month and the month's last.
            // Say closes exist on day 28 of the month before, on days 2 and 29 of this one and on
            // day 1 of the next: the bounds are day 2 and the next day 1, and they step back to
            // day 28 and day 29.
            auto before = closes.lower_bound(start);
            auto last = closes.upper_bound(end);
            if (before == closes.begin() || last == closes.begin())
                continue; // the month before lies outside the chart's year
            --before;
            --last;
            SCOPED_TRACE(month.monthName().toStdString() + " " + std::to_string(bsYear));
            ASSERT_TRUE(month.avgPct());
            // A move from 200 to 205 is (205 / 200 - 1) * 100 = 2.5 percent. With a single year
            // behind the month the hit rate can only be 100 or 0, and an unchanged close counts as
            // 0.
            EXPECT_NEAR(*month.avgPct(), (last->second / before->second - 1) * 100, 0.011);
            EXPECT_EQ(*month.hitRatePct(), last->second > before->second ? 100.0 : 0.0);
            ++compared;
        }
    }
    // Without this floor the loop could skip every month and the test would still pass.
    EXPECT_GE(compared, 10) << "the last twelve finished months, but for the oldest outside the chart";
}

TEST_F(ClosedMarketSeasonalityTest, BadInput_ReachesTheUserAsASentence)
{
    // Waits for the task and returns the message of its SeasonalityException. A task that succeeds
    // gives a text that none of the expectations below match, and an exception of another type
    // goes on to the test.
    const auto failure = [](QCoro::Task<SeasonalityReport> task) {
        try {
            test::waitFor(std::move(task));
        } catch (const SeasonalityException &e) {
            return e.message();
        }
        return QStringLiteral("(no failure)");
    };
    EXPECT_EQ(failure(repository().fetchTarget(QStringLiteral("nowhere"), std::nullopt)),
        "No seasonality data for this yet.");
    EXPECT_EQ(failure(repository().fetchSymbol(QStringLiteral("NOSUCH"))), "No seasonality data for this yet.");
    EXPECT_EQ(failure(repository().fetchTarget(QStringLiteral("nepse"), 99)), "invalid_minBsYear");
    const SeasonalityGrid ahead = test::waitFor(repository().fetchCalendar(4));
    EXPECT_EQ(ahead.months().size(), 4);
    EXPECT_FALSE(ahead.rows().isEmpty());
}

} // namespace
