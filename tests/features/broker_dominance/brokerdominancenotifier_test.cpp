/*
 * Drives the broker dominance notifier against a repository whose replies stay pending until the
 * test releases them. Constructing the notifier sends request 0, and each later change to a
 * combination not yet cached sends the next one, so tests answer or fail calls by the order in
 * which they were asked. Between those steps they read what a view would see: the loading flag,
 * the error, the rows and their table texts. The count and text of the recorded requests tell a
 * cached combination from one fetched anew.
 */
#include "features/broker_dominance/brokerdominancenotifier.h"

#include "heldcalls.h"
#include "logcapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// A repository whose market-wide reads answer when the test says so.
class HeldDominance : public BrokerDominanceRepository {
public:
    QCoro::Task<BrokerDominanceFetch> fetch(BrokerDominanceGroup group, DominanceRatioThreshold threshold,
        std::optional<QString> sector, std::optional<DominanceSide> side, AccDistTimeframe timeframe) override
    {
        // Written down before the reply is held, so a test can count requests that are still
        // pending. An unset sector reads "-" and an empty one "(empty)", which keeps the two
        // apart.
        asked << accdisttimeframe::duration(timeframe) + QLatin1Char('|')
                + QString::number(brokerdominance::size(group)) + QLatin1Char('|') + brokerdominance::label(threshold)
                + QLatin1Char('|') + (side ? brokerdominance::wire(*side) : QStringLiteral("-")) + QLatin1Char('|')
                + (sector ? (sector->isEmpty() ? QStringLiteral("(empty)") : *sector) : QStringLiteral("-"));
        return calls.call();
    }
    test::HeldCalls<BrokerDominanceFetch> calls;
    QStringList asked;
};

BrokerDominanceFetch answerOf(const char *symbol, qint64 bought = 900, qint64 sold = 300)
{
    BrokerDominanceRow row;
    row.symbol = QString::fromLatin1(symbol);
    row.topBuyersBuyQty = bought;
    row.topSellersSellQty = sold;
    return {{row}, QStringLiteral("2026-12-18 to 2026-12-18")};
}

QStringList symbolsOf(BrokerDominanceNotifier &notifier)
{
    QStringList list;
    for (const auto &row : notifier.rows()->rows())
        list << row.symbol;
    return list;
}

TEST(BrokerDominanceNotifier, FirstLoad_AsksTheStartingFilters_AndShowsTheRowsAsTableTexts)
{
    HeldDominance repository;
    BrokerDominanceNotifier notifier(repository);
    EXPECT_EQ(repository.asked, QStringList {"1D|5|2×|-|-"});
    EXPECT_TRUE(notifier.loading());
    EXPECT_TRUE(notifier.tableRows().isEmpty());
    // With nothing sold there is no ratio to work out, so 800 against 0 is expected as "∞" rather
    // than a number.
    repository.calls.answer(0, answerOf("NABIL", 800, 0));
    EXPECT_FALSE(notifier.loading());
    EXPECT_EQ(notifier.dateRange(), "2026-12-18 to 2026-12-18");
    ASSERT_EQ(notifier.tableRows().size(), 1);
    EXPECT_EQ(notifier.tableRows()[0], (QStringList {"NABIL", "800", "0", "∞", "Buyers"}));
}

TEST(BrokerDominanceNotifier, ReturningToALoadedCombination_ShowsItAtOnce_WithoutARequest)
{
    HeldDominance repository;
    BrokerDominanceNotifier notifier(repository);
    repository.calls.answer(0, answerOf("DAY"));
    notifier.setTimeframe(AccDistTimeframe::oneWeek);
    EXPECT_TRUE(notifier.loading());
    EXPECT_TRUE(notifier.rows()->rows().isEmpty()) << "no rows while loading";
    repository.calls.answer(1, answerOf("WEEK"));
    notifier.setTimeframeDuration(QStringLiteral("1D"));
    EXPECT_EQ(repository.asked.size(), 2);
    EXPECT_FALSE(notifier.loading());
    EXPECT_EQ(symbolsOf(notifier), QStringList {"DAY"});
}

// A return to another combination lays its rows out afresh, so a view starts
// at its first row, even when the two share stocks; a refresh of the same
// combination is diffed.
TEST(BrokerDominanceNotifier, ACachedCombinationResetsTheRows_ARefreshDoesNot)
{
    // Each list made here begins with FIRST, so the day and week lists overlap and could have been
    // diffed. The reset counted below therefore comes from the change of combination, not from
    // lists with nothing in common.
    const auto answer = [](QStringList symbols) {
        BrokerDominanceFetch fetch = answerOf("FIRST");
        for (const QString &symbol : symbols) {
            fetch.rows.append(fetch.rows.first());
            fetch.rows.last().symbol = symbol;
        }
        return fetch;
    };
    HeldDominance repository;
    BrokerDominanceNotifier notifier(repository);
    repository.calls.answer(0, answer({"NABIL", "HBL"}));
    notifier.setTimeframe(AccDistTimeframe::oneWeek);
    repository.calls.answer(1, answer({"HBL", "UPPER"}));
    // Attached after both first loads, so whatever signals those gave are not counted.
    QSignalSpy resets(notifier.rows(), &QAbstractItemModel::modelReset);
    notifier.setTimeframeDuration(QStringLiteral("1D"));
    EXPECT_EQ(symbolsOf(notifier), (QStringList {"FIRST", "NABIL", "HBL"}));
    EXPECT_EQ(resets.count(), 1);
    // A refresh empties the rows while it loads and fills them again on the reply; the count
    // staying at 1 covers both steps.
    notifier.refresh();
    repository.calls.answer(2, answer({"NABIL"}));
    EXPECT_EQ(symbolsOf(notifier), (QStringList {"FIRST", "NABIL"}));
    EXPECT_EQ(resets.count(), 1) << "a refresh is no new list";
}

TEST(BrokerDominanceNotifier, Refresh_RefetchesACachedCombination_ShowingLoadingMeanwhile)
{
    HeldDominance repository;
    BrokerDominanceNotifier notifier(repository);
    repository.calls.answer(0, answerOf("OLD"));
    notifier.refresh();
    EXPECT_TRUE(notifier.loading());
    EXPECT_TRUE(notifier.rows()->rows().isEmpty());
    ASSERT_EQ(repository.asked.size(), 2);
    EXPECT_EQ(repository.asked[1], repository.asked[0]);
    repository.calls.answer(1, answerOf("NEW"));
    EXPECT_EQ(symbolsOf(notifier), QStringList {"NEW"});
}

TEST(BrokerDominanceNotifier, TheLatestLoadWins_AndAnOvertakenLoadStillFillsTheCache)
{
    HeldDominance repository;
    BrokerDominanceNotifier notifier(repository);
    repository.calls.answer(0, answerOf("DAY"));
    notifier.setTimeframe(AccDistTimeframe::oneWeek);
    notifier.setTimeframe(AccDistTimeframe::oneMonth);
    // Call 0 is answered, so the two still open are the week as call 1 and the month as call 2.
    // They are answered in reverse below, to let the overtaken reply arrive last.
    ASSERT_EQ(repository.calls.waiting(), 2);

    repository.calls.answer(2, answerOf("MONTH"));
    repository.calls.answer(1, answerOf("WEEK"));
    EXPECT_EQ(symbolsOf(notifier), QStringList {"MONTH"}) << "the older combination's late reply is not shown";
    EXPECT_FALSE(notifier.loading());

    notifier.setTimeframe(AccDistTimeframe::oneWeek);
    EXPECT_EQ(repository.asked.size(), 3) << "the overtaken week was cached when it landed";
    EXPECT_EQ(symbolsOf(notifier), QStringList {"WEEK"});
}

TEST(BrokerDominanceNotifier, SwitchingToACachedCombination_WhileAnotherLoads_KeepsTheLateReplyOffScreen)
{
    HeldDominance repository;
    BrokerDominanceNotifier notifier(repository);
    repository.calls.answer(0, answerOf("DAY"));
    notifier.setGroup(BrokerDominanceGroup::top10);
    // Index 0 is the top 5 group, the cached start, so this sends nothing and leaves call 1 open.
    // Its reply must then go to the cache alone, with neither the rows nor the loading flag
    // touched.
    notifier.setGroupIndex(0);
    EXPECT_EQ(symbolsOf(notifier), QStringList {"DAY"});
    repository.calls.answer(1, answerOf("TEN"));
    EXPECT_EQ(symbolsOf(notifier), QStringList {"DAY"});
    EXPECT_FALSE(notifier.loading());
    EXPECT_TRUE(notifier.cached(DominanceQuery {AccDistTimeframe::oneDay, std::nullopt, BrokerDominanceGroup::top10,
        DominanceRatioThreshold::x2, std::nullopt}));
}

TEST(BrokerDominanceNotifier, AFailure_IsShownOnlyForTheCurrentCombination_AndKeepsOlderDataCached)
{
    HeldDominance repository;
    test::LogCapture log;
    BrokerDominanceNotifier notifier(repository);
    repository.calls.answer(0, answerOf("DAY"));
    notifier.setSide(DominanceSide::sellers);
    // -1 clears the side and so returns to the cached start while the sellers request, call 1, is
    // still open.
    notifier.setSideIndex(-1);
    repository.calls.fail(1, BrokerDominanceException(QStringLiteral("Request rejected: side.")));
    EXPECT_TRUE(notifier.error().isEmpty()) << "the failed combination is no longer shown";
    ASSERT_EQ(log.errors.size(), 1) << "but its failure is logged";
    EXPECT_TRUE(log.errors[0].contains("Request rejected: side."));
    EXPECT_EQ(symbolsOf(notifier), QStringList {"DAY"});

    notifier.refresh();
    // This time the failed combination is the one on view, so the sentence reaches error() and the
    // rows stay hidden, though the copy cached by call 0 is kept for a later return.
    repository.calls.fail(2, BrokerDominanceException(QStringLiteral("Failed to load (status=404).")));
    EXPECT_EQ(notifier.error(), "Failed to load (status=404).");
    EXPECT_TRUE(notifier.tableRows().isEmpty()) << "no rows in the error state";
    EXPECT_EQ(log.errors.size(), 2);

    notifier.setThreshold(DominanceRatioThreshold::x3);
    repository.calls.answer(3, answerOf("THREE"));
    // Index 1 is the ratio 2, back to the start. The total of four requests (start, sellers,
    // refresh, ratio 3) shows that this step was served from the cache.
    notifier.setRatioIndex(1);
    EXPECT_EQ(symbolsOf(notifier), QStringList {"DAY"}) << "the failed reload left the older rows cached";
    EXPECT_TRUE(notifier.error().isEmpty());
    EXPECT_EQ(repository.asked.size(), 4);
}

TEST(BrokerDominanceNotifier, AnEmptySectorAndNoSector_AreCachedApart_ButSendTheSameRequest)
{
    HeldDominance repository;
    BrokerDominanceNotifier notifier(repository);
    repository.calls.answer(0, answerOf("ALL"));
    // A null QString still counts as a sector that was set, whereas the nullptr variant further
    // down clears the sector. It is the repository that leaves an empty sector out of the query.
    notifier.setSectorValue(QString());
    EXPECT_TRUE(notifier.loading()) << "an empty sector is a combination of its own";
    repository.calls.answer(1, answerOf("EMPTY"));
    notifier.setSectorValue(QVariant::fromValue(nullptr));
    EXPECT_EQ(symbolsOf(notifier), QStringList {"ALL"});
    notifier.setSectorValue(QStringLiteral("hydro"));
    EXPECT_EQ(repository.asked, (QStringList {"1D|5|2×|-|-", "1D|5|2×|-|(empty)", "1D|5|2×|-|hydro"}));
    EXPECT_TRUE(notifier.sectorValue() == QVariant(QStringLiteral("hydro")));
}

TEST(BrokerDominanceNotifier, Breakdown_WordsAShownRowForTheCurrentGroupAndPeriod)
{
    HeldDominance repository;
    BrokerDominanceNotifier notifier(repository);
    notifier.setTimeframe(AccDistTimeframe::oneWeek);
    notifier.setGroup(BrokerDominanceGroup::top10);
    // The start, the week and the week with ten brokers were each requested, and the newest is the
    // one on view. Answering an earlier call would leave NABIL off screen.
    repository.calls.answer(repository.calls.count() - 1, answerOf("NABIL", 300, 200));
    const QVariantMap words = notifier.breakdown(QStringLiteral("NABIL"));
    EXPECT_EQ(words.value("buyersTitle").toString(), "Top 10 buyers");
    EXPECT_TRUE(words.value("explanation").toString().contains("over the week"));
    EXPECT_TRUE(notifier.breakdown(QStringLiteral("HBL")).isEmpty()) << "a row no longer shown opens nothing";
}

} // namespace
