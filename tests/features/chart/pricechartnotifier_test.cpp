/*
 * Checks that a price chart notifier loads on construction, keeps a failure apart from an empty
 * answer and puts the bars in day order. A held fake repository records each fetch and leaves it
 * pending until the test answers or fails it by call number. The fake also fails the test if a
 * fetch asks for a limit.
 */
#include "fakeclock.h"
#include "features/chart/chartexceptions.h"
#include "features/chart/pricechartproviders.h"
#include "heldcalls.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

class HeldRecordingSeries : public PriceChartRepository {
public:
    QCoro::Task<OhlcSeries> fetchSeries(
        QString symbol, QString timeframe, std::optional<QDateTime> from, std::optional<int> limit) override
    {
        symbols.append(symbol + QLatin1Char(' ') + timeframe);
        froms.append(from);
        EXPECT_EQ(limit, std::nullopt);
        return calls.call();
    }

    test::HeldCalls<OhlcSeries> calls;
    QStringList symbols;
    QList<std::optional<QDateTime>> froms;
};

const PriceChartRequest NabilRequest {QStringLiteral("NABIL"), QStringLiteral("1D"), QStringLiteral("3M")};

} // namespace

TEST(PriceChartNotifier, FailedLoad_IsAnError_NotAnEmptySeries)
{
    // Declared before the notifier along with the clock, so both are destroyed after it.
    HeldRecordingSeries repository;
    test::FakeClock clock;
    PriceChartNotifier notifier(NabilRequest, repository, clock);
    ASSERT_EQ(repository.calls.count(), 1);
    // The constructor itself sends call 0. 3M means 93 days back, and the check relies on the
    // clock not having moved since.
    EXPECT_EQ(repository.froms.first(), clock.now().addDays(-93));

    repository.calls.fail(0, PriceChartException(QStringLiteral("Chart could not load right now (404).")));
    EXPECT_FALSE(notifier.loading());
    EXPECT_EQ(notifier.error(), QStringLiteral("Chart could not load right now (404)."));
    EXPECT_FALSE(notifier.value().has_value()) << "no series stands in for the failure";

    // Trying again loads this request once more, and an empty answer is empty, not failed.
    notifier.refresh();
    ASSERT_EQ(repository.calls.count(), 2);
    EXPECT_EQ(repository.symbols, (QStringList {QStringLiteral("NABIL 1D"), QStringLiteral("NABIL 1D")}));
    // An answer with no points sets a value and isEmpty() together, which separates it from the
    // failure above, where value() stays unset.
    repository.calls.answer(1, OhlcSeries {QStringLiteral("NABIL"), {}});
    EXPECT_TRUE(notifier.error().isEmpty());
    EXPECT_TRUE(notifier.isEmpty());
    EXPECT_TRUE(notifier.value().has_value());
}

TEST(PriceChartNotifier, AReplyNewestFirst_ComesOutEarliestDayFirst)
{
    // Every chart on the series draws from the left, so the series is in day
    // order whatever order the reply had.
    HeldRecordingSeries repository;
    test::FakeClock clock;
    PriceChartNotifier notifier(NabilRequest, repository, clock);
    // Each day has its own close, so the comparison shows that whole bars move and not just their
    // dates.
    const auto day = [](int d, double close) {
        OhlcPoint point;
        point.date = QDate(2026, 12, d);
        point.close = close;
        return point;
    };
    repository.calls.answer(0, OhlcSeries {QStringLiteral("NABIL"), {day(3, 530), day(2, 520), day(1, 510)}});
    ASSERT_TRUE(notifier.value().has_value());
    EXPECT_EQ(notifier.value()->points, (QList<OhlcPoint> {day(1, 510), day(2, 520), day(3, 530)}));
}
