/*
 * Drives the two notifiers and the filtered mover rows against a repository whose replies the
 * tests release by hand. Since a call stays open until it is answered or failed by its index, the
 * tests can look at the loading state in between and deliver replies late or out of order. The
 * peers notifier waits for a pick and clears its result on a new one; the movers notifier loads by
 * itself once the event loop turns and keeps its lists through a reload.
 */
#include "features/comparable_stock/comparablenotifier.h"

#include "destroyedinplace.h"
#include "heldcalls.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace tessaron;

namespace {

// Both fetches are plain functions, not coroutines, so a call is recorded the moment the notifier
// makes it. The n-th entry of symbols belongs to the n-th held call of peers, the index that
// answer() and fail() take.
class HeldComparable : public ComparableRepository {
public:
    QCoro::Task<ComparableResult> fetchComparable(QString symbol) override
    {
        symbols.append(symbol);
        return peers.call();
    }
    QCoro::Task<MoversResult> fetchMovers() override { return movers.call(); }

    test::HeldCalls<ComparableResult> peers;
    test::HeldCalls<MoversResult> movers;
    QStringList symbols;
};

QJsonObject heldJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Both symbols go into one arg() call, so a percent sign in the first can't be taken for the
// second placeholder. The temporary byte array lives until the whole return expression is done,
// which keeps constData() valid while the JSON is parsed.
ComparableResult peersOf(const char *target, const char *peer)
{
    return ComparableResult::fromJson(heldJson(
        QStringLiteral(R"({"sector":"Hydro Power","target":{"symbol":"%1"},"peers":[{"symbol":"%2","similarity":80}]})")
            .arg(QLatin1String(target), QLatin1String(peer))
            .toUtf8()
            .constData()));
}

QStringList peerSymbols(ComparableNotifier &notifier)
{
    QStringList symbols;
    for (const ComparablePeer &peer : notifier.peers()->rows())
        symbols << peer.symbol();
    return symbols;
}

TEST(ComparableNotifier, WaitsForAPick_ThenAsksTheNormalisedSymbol)
{
    HeldComparable repository;
    ComparableNotifier notifier(repository);
    // Turning the loop shows that no load was queued by construction, unlike MoversNotifier, which
    // starts one this way.
    QCoreApplication::processEvents();
    EXPECT_FALSE(notifier.loading());
    EXPECT_TRUE(notifier.symbol().isEmpty());
    EXPECT_TRUE(repository.symbols.isEmpty()) << "nothing loads before a pick";

    notifier.select(QStringLiteral("   "));
    // With no symbol picked yet there is nothing to ask again, so no call goes out.
    notifier.retry();
    EXPECT_TRUE(repository.symbols.isEmpty()) << "blanks, and a retry without a pick, change nothing";

    // Trimming and upper-casing happen before the request: "  nhpc " reaches the repository and
    // symbol() as "NHPC".
    notifier.select(QStringLiteral("  nhpc "));
    EXPECT_EQ(repository.symbols, QStringList {"NHPC"});
    EXPECT_EQ(notifier.symbol(), u"NHPC");
    EXPECT_TRUE(notifier.loading());
    // Answering resumes the waiting load at once, so the checks below need no turn of the event
    // loop.
    repository.peers.answer(0, peersOf("NHPC", "AKPL"));
    EXPECT_FALSE(notifier.loading());
    EXPECT_TRUE(notifier.hasResult());
    EXPECT_EQ(notifier.sector(), u"Hydro Power");
    EXPECT_EQ(peerSymbols(notifier), QStringList {"AKPL"});
}

// Three picks leave three open calls, 0 to 2. Call 1 is answered and then call 0 fails, both after
// CCC became the pick, so neither may show peers, set an error or end the loading. Without that
// rule B1 could appear under the heading of CCC.
TEST(ComparableNotifier, AnAnswerForAStockNoLongerPicked_IsDropped)
{
    HeldComparable repository;
    ComparableNotifier notifier(repository);
    notifier.select(QStringLiteral("AAA"));
    notifier.select(QStringLiteral("BBB"));
    notifier.select(QStringLiteral("CCC"));
    repository.peers.answer(1, peersOf("BBB", "B1"));
    repository.peers.fail(0, ComparableException(QStringLiteral("late failure")));
    EXPECT_TRUE(notifier.loading()) << "only the current pick's answer ends the load";
    EXPECT_FALSE(notifier.hasResult());
    EXPECT_TRUE(notifier.error().isEmpty());

    repository.peers.answer(2, peersOf("CCC", "C1"));
    EXPECT_EQ(notifier.symbol(), u"CCC");
    EXPECT_EQ(peerSymbols(notifier), QStringList {"C1"});
    EXPECT_FALSE(notifier.loading());
}

TEST(ComparableNotifier, AFailureShowsItsSentence_AndRetryAsksTheSameStockWithTheResultCleared)
{
    HeldComparable repository;
    ComparableNotifier notifier(repository);
    notifier.select(QStringLiteral("NHPC"));
    repository.peers.answer(0, peersOf("NHPC", "AKPL"));
    // The old peers go as soon as the pick changes, before any reply, so NHPC's peers are never
    // shown as NABIL's.
    notifier.select(QStringLiteral("NABIL"));
    EXPECT_FALSE(notifier.hasResult()) << "a new pick clears the last result";
    EXPECT_EQ(notifier.peers()->size(), 0);
    repository.peers.fail(1, ComparableException(QStringLiteral("No comparison data for this stock yet.")));
    EXPECT_EQ(notifier.error(), u"No comparison data for this stock yet.");
    EXPECT_FALSE(notifier.loading());

    // The retry repeats the current pick as a third call, and the old sentence goes at once rather
    // than when the reply comes.
    notifier.retry();
    EXPECT_EQ(repository.symbols, (QStringList {"NHPC", "NABIL", "NABIL"}));
    EXPECT_TRUE(notifier.error().isEmpty());
    EXPECT_TRUE(notifier.loading());
}

// The notifier is destroyed while its call is still held, then the reply arrives. The load must
// notice that its owner is gone before it writes a result or a loading flag. The repository is
// declared first, so it outlives the notifier that refers to it.
TEST(ComparableNotifier, AnAnswerAfterTheNotifierIsGone_TouchesNothing)
{
    HeldComparable repository;
    test::DestroyedInPlace<ComparableNotifier> notifier(repository);
    notifier->select(QStringLiteral("NHPC"));
    notifier.destroy();
    repository.peers.answer(0, peersOf("NHPC", "AKPL"));
    EXPECT_TRUE(notifier.untouched()) << "the late answer wrote to the gone notifier";
}

MoversResult moversOf(const char *gainer)
{
    return MoversResult::fromJson(
        heldJson(QStringLiteral(R"({"asOfDate":"2025-03-05","count":10,"gainers":{"movers":[{"symbol":"%1"}]}})")
                     .arg(QLatin1String(gainer))
                     .toUtf8()
                     .constData()));
}

// Loading is already true after construction although no request has been made; the request waits
// for the event loop. A view built in the same turn therefore starts with the loading state and
// not with an empty list.
TEST(MoversNotifier, StartsLoading_AndLoadsOnceTheLoopTurns)
{
    HeldComparable repository;
    MoversNotifier notifier(repository);
    EXPECT_TRUE(notifier.loading());
    EXPECT_FALSE(notifier.hasResult());
    EXPECT_EQ(repository.movers.count(), 0) << "not inside construction";
    QCoreApplication::processEvents();
    // Answering index 0 needs a held call, hence the assertion before it.
    ASSERT_EQ(repository.movers.count(), 1);
    repository.movers.answer(0, moversOf("UP"));
    EXPECT_FALSE(notifier.loading());
    EXPECT_EQ(notifier.asOfDate(), u"2025-03-05");
    // count() is the figure in the reply, 10, while moverCount(true) counts the gainers received,
    // here one.
    EXPECT_EQ(notifier.count(), 10);
    EXPECT_EQ(notifier.moverCount(true), 1);
}

TEST(MoversNotifier, AFailedReload_KeepsTheListsAndShowsTheSentence)
{
    HeldComparable repository;
    MoversNotifier notifier(repository);
    QCoreApplication::processEvents();
    repository.movers.answer(0, moversOf("UP"));
    // A refresh makes its call directly, without a loop turn, so it can be failed as call 1 below.
    // Unlike a new pick in ComparableNotifier it keeps the old result, because the lists still
    // answer the same question.
    notifier.refresh();
    EXPECT_TRUE(notifier.loading());
    EXPECT_TRUE(notifier.hasResult()) << "the lists stay while reloading";
    repository.movers.fail(1, ComparableException(QStringLiteral("Top Movers is unavailable right now.")));
    EXPECT_EQ(notifier.error(), u"Top Movers is unavailable right now.");
    EXPECT_FALSE(notifier.loading());
    EXPECT_EQ(notifier.moverCount(true), 1);

    notifier.refresh();
    EXPECT_TRUE(notifier.error().isEmpty()) << "a new load clears the error";
}

TEST(MoverRows, FilterTheSideByAPattern_AndAnUnknownKeyFiltersNothing)
{
    HeldComparable repository;
    MoversNotifier notifier(repository);
    QCoreApplication::processEvents();
    // The rows are attached before the reply comes, so they must follow the notifier's later
    // change and not just copy what it held at setSource.
    MoverRows rows;
    rows.setSource(&notifier);
    repository.movers.answer(
        0, MoversResult::fromJson(heldJson(R"({"gainers":{"movers":[{"symbol":"A"},{"symbol":"B"},{"symbol":"C"}],
            "patterns":[{"key":"small_cap","symbols":["C","A"]}]},
            "losers":{"movers":[{"symbol":"D"}]}})")));
    const auto shown = [&] {
        QStringList symbols;
        for (const Mover &mover : rows.rows()->rows())
            symbols << mover.symbol();
        return symbols;
    };
    EXPECT_EQ(shown(), (QStringList {"A", "B", "C"}));
    rows.setPatternKey(QStringLiteral("small_cap"));
    // The pattern lists C before A, yet the rows keep A before C: the pattern decides which movers
    // stay, the side decides their order.
    EXPECT_EQ(shown(), (QStringList {"A", "C"})) << "in the side's order";
    EXPECT_TRUE(rows.patternChosen());
    rows.setGainers(false);
    EXPECT_EQ(shown(), QStringList {"D"}) << "the losers have no such pattern";
    // The flag tells whether a pattern applies to the side on show, so it turns false here
    // although a key was set earlier.
    EXPECT_FALSE(rows.patternChosen());
}

} // namespace
