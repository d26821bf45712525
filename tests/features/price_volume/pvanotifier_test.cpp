/*
 * Drives PvaNotifier against a repository whose calls stay open until the test answers or fails
 * them, which makes the order of replies a matter of choice. The notifier loads the discovery once
 * the event loop turns, then scans with the discovery's defaults; later commands change the query
 * and scan again. Calls are addressed by their index in order of arrival, so a test must know how
 * many scans came before. Visible scans show progress and errors, while silent ones must leave the
 * page as it is unless they succeed.
 */
#include "features/price_volume/pvanotifier.h"

#include "../scanner_kit/scantesting.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace tessaron;

namespace {

// Discoveries and scans are held in separate lists, each numbered from 0.
class HeldPva : public PvaRepository {
public:
    QCoro::Task<PvaDiscovery> fetchDiscovery() override { return discoveries.call(); }
    QCoro::Task<PvaResponse> scan(PvaQuery query) override
    {
        // Recorded in the same step as the held call, so queries.at(n) is the query behind scan n.
        queries.append(query);
        return scans.call();
    }

    test::HeldCalls<PvaDiscovery> discoveries;
    test::HeldCalls<PvaResponse> scans;
    QList<PvaQuery> queries;
};

PvaResponse replyOf(const char *json)
{
    return PvaResponse::fromJson(test::scanJson(json));
}

// These defaults differ from the ones a PvaQuery starts with (2.0 against 1.5, changePct against
// volumeRatio), so a test can tell whether the discovery was really applied.
const char *const discoveryJson = R"({"sectors": [{"slug": "hydro", "displayName": "Hydro Power"}],
    "defaults": {"volMultiplier": 2.0, "sort": "changePct"}, "sortKeys": ["volumeRatio", "changePct"]})";
const char *const strongUp = R"({"live": true, "bucket": "bullishConfirmed", "counts": {"bullishConfirmed": 2},
    "results": [{"symbol": "ABC"}, {"symbol": "XYZ"}]})";
// A settled reply carries the rows of several buckets at once and names no bucket of its own.
const char *const settled = R"({"counts": {"bullishConfirmed": 1, "neutral": 1},
    "lists": {"bullishConfirmed": [{"symbol": "UP"}], "neutral": [{"symbol": "FLAT"}]}})";

// Reads the rows from the model a view would use, not from the reply, so it also covers the step
// from reply to model.
QStringList shown(PvaNotifier &notifier)
{
    QStringList symbols;
    for (const PvaRow &row : notifier.pvaRows()->rows())
        symbols << row.symbol();
    return symbols;
}

// A notifier whose discovery and first scan have been answered.
struct Loaded {
    // Declared before the notifier because the notifier calls into it: members are built in this
    // order and destroyed in reverse, so the repository outlives its user.
    HeldPva pva;
    PvaNotifier notifier {pva};

    explicit Loaded(const char *first = strongUp)
    {
        // The discovery is requested only when the event loop turns. Without this there would be
        // no call 0 to answer.
        QCoreApplication::processEvents();
        pva.discoveries.answer(0, PvaDiscovery::fromJson(test::scanJson(discoveryJson)));
        // Answering the discovery has already started scan 0. After this constructor the first
        // scan a test causes is number 1.
        pva.scans.answer(0, replyOf(first));
    }
};

TEST(PvaNotifier, FirstState_LoadsTheDiscoveryThenScansItsDefaultsLive)
{
    HeldPva pva;
    PvaNotifier notifier(pva);
    EXPECT_EQ(notifier.activeBucket(), u"bullishConfirmed");
    EXPECT_TRUE(notifier.isLoadingDiscovery());
    EXPECT_TRUE(notifier.waiting());
    EXPECT_EQ(pva.discoveries.count(), 0) << "not inside construction";
    QCoreApplication::processEvents();
    ASSERT_EQ(pva.discoveries.count(), 1);
    pva.discoveries.answer(0, PvaDiscovery::fromJson(test::scanJson(discoveryJson)));
    ASSERT_EQ(pva.queries.size(), 1);
    // The discovery supplies the strength and the sort, while the bucket comes from the notifier's
    // own starting choice.
    PvaQuery expected;
    expected.volMultiplier = 2.0;
    expected.sort = QStringLiteral("changePct");
    expected.bucket = QStringLiteral("bullishConfirmed");
    EXPECT_EQ(pva.queries.first(), expected);
    EXPECT_TRUE(notifier.isScanning());
    pva.scans.answer(0, replyOf(strongUp));
    EXPECT_EQ(shown(notifier), (QStringList {"ABC", "XYZ"}));
    EXPECT_FALSE(notifier.isScanning() || notifier.loading());
    EXPECT_EQ(notifier.activeCount(), 2);
}

TEST(PvaNotifier, FilterCommands_ScanWithTheChangedQuery)
{
    // One notifier goes through all the cases, so each starts from the state the previous one
    // left. The order matters: the later cases expect the bearishWeak bucket that the first one
    // chose, and the reset has something to undo only because sort, direction and strength were
    // changed before it.
    Loaded l;
    struct Case {
        const char *what;
        std::function<void(PvaNotifier &)> command;
        std::function<bool(const PvaQuery &)> sent;
    } const cases[] = {
        {"bucket in live mode", [](PvaNotifier &n) { n.setActiveBucket("bearishWeak"); },
            [](const PvaQuery &q) { return q.bucket == QStringLiteral("bearishWeak") && q.isLive; }},
        {"sector", [](PvaNotifier &n) { n.setSector(QStringLiteral("hydro")); },
            [](const PvaQuery &q) { return q.sector == QStringLiteral("hydro"); }},
        {"every sector again", [](PvaNotifier &n) { n.setSector(QVariant()); },
            [](const PvaQuery &q) { return !q.sector; }},
        {"sort", [](PvaNotifier &n) { n.setSort("ltp"); }, [](const PvaQuery &q) { return q.sort == u"ltp"; }},
        {"direction flipped", [](PvaNotifier &n) { n.flipDirection(); },
            [](const PvaQuery &q) { return q.direction == u"asc"; }},
        {"volume strength", [](PvaNotifier &n) { n.setVolMultiplier(3.0); },
            [](const PvaQuery &q) { return q.volMultiplier == 3.0; }},
        {"settled mode drops the bucket", [](PvaNotifier &n) { n.setLive(false); },
            [](const PvaQuery &q) { return !q.isLive && !q.bucket; }},
        {"live again asks for the bucket on view", [](PvaNotifier &n) { n.setLive(true); },
            [](const PvaQuery &q) { return q.isLive && q.bucket == QStringLiteral("bearishWeak"); }},
        {"reset keeps the mode and bucket, the rest back to the defaults", [](PvaNotifier &n) { n.resetFilters(); },
            [](const PvaQuery &q) {
                // Sort, direction and strength return from ltp, asc and 3.0 to the discovery's
                // changePct and 2.0 and to the default desc.
                return q.isLive && q.bucket == QStringLiteral("bearishWeak") && q.sort == u"changePct"
                    && q.direction == u"desc" && q.volMultiplier == 2.0 && !q.sector;
            }},
    };
    for (const Case &c : cases) {
        // The count must grow by exactly one, so a command that sends two scans fails just like
        // one that sends none. The scans are left unanswered, which shows that a new command does
        // not wait for the previous reply.
        const qsizetype before = l.pva.queries.size();
        c.command(l.notifier);
        ASSERT_EQ(l.pva.queries.size(), before + 1) << c.what;
        EXPECT_TRUE(c.sent(l.pva.queries.last())) << c.what;
        EXPECT_EQ(l.notifier.query(), l.pva.queries.last()) << c.what;
    }
    const qsizetype before = l.pva.queries.size();
    l.notifier.setLive(true);
    l.notifier.setActiveBucket("bearishWeak");
    EXPECT_EQ(l.pva.queries.size(), before) << "no change, no scan";
}

TEST(PvaNotifier, SettledBuckets_SwitchTheShownListWithoutARequest)
{
    Loaded l;
    l.notifier.setLive(false);
    // This one reply holds both the UP and the FLAT list, so the bucket change below needs no
    // further request.
    l.pva.scans.answer(1, replyOf(settled));
    EXPECT_EQ(shown(l.notifier), (QStringList {"UP"}));
    l.notifier.setActiveBucket("neutral");
    EXPECT_EQ(shown(l.notifier), (QStringList {"FLAT"}));
    // The two queries are the first live scan and the settled one.
    EXPECT_EQ(l.pva.queries.size(), 2);
    EXPECT_EQ(l.notifier.countFor("neutral"), 1);
    // A bucket the reply does not mention counts as 0.
    EXPECT_EQ(l.notifier.countFor("bearishWeak"), 0);
}

// Another bucket or filter lays the rows out afresh, so a view starts at its
// first match; a live scan of the same choice is diffed.
TEST(PvaNotifier, ANewChoiceResetsTheRows_ALiveScanDoesNot)
{
    Loaded l;
    l.notifier.setLive(false);
    l.pva.scans.answer(1, replyOf(settled));
    // Attached after the settled reply has been laid out, so the resets counted start with the
    // bucket change.
    QSignalSpy resets(l.notifier.pvaRows(), &QAbstractItemModel::modelReset);
    l.notifier.setActiveBucket("neutral");
    EXPECT_EQ(resets.count(), 1) << "a settled reply's other bucket";
    l.notifier.setLive(true);
    // The answer lists its rows under bullishConfirmed while neutral is on view. Only the reset
    // matters at this point; the next scan brings a neutral row.
    l.pva.scans.answer(2, replyOf(strongUp));
    EXPECT_EQ(resets.count(), 2) << "another query's answer";
    l.notifier.scanQuietly();
    l.pva.scans.answer(3, replyOf(R"({"live": true, "bucket": "neutral", "results": [{"symbol": "XYZ"}]})"));
    // Checked together with the reset count: the row did arrive, so the unchanged count means it
    // was inserted and not that the reply was ignored.
    EXPECT_EQ(shown(l.notifier), (QStringList {"XYZ"}));
    EXPECT_EQ(resets.count(), 2) << "a live scan is no new list";
}

TEST(PvaNotifier, ASupersededReply_IsDroppedAndTheLastFilterWins)
{
    Loaded l;
    // The two sorts start scans 1 and 2. They are answered in reverse, so the outdated reply
    // arrives last and would win if arrival order decided.
    l.notifier.setSort("ltp");
    l.notifier.setSort("volume");
    l.pva.scans.answer(2, replyOf(R"({"bucket": "bullishConfirmed", "results": [{"symbol": "NEW"}]})"));
    l.pva.scans.answer(1, replyOf(R"({"bucket": "bullishConfirmed", "results": [{"symbol": "OLD"}]})"));
    EXPECT_EQ(shown(l.notifier), (QStringList {"NEW"}));
    // Progress belongs to the newest scan, so the late reply must not leave it running.
    EXPECT_FALSE(l.notifier.isScanning());
}

// A superseded scan's failure used to clear the newer reply and show its error.
TEST(PvaNotifier, ASupersededFailure_NeverClearsANewerReply)
{
    Loaded l;
    l.notifier.setSort("ltp");
    l.notifier.setSort("volume");
    l.pva.scans.answer(2, replyOf(R"({"bucket": "bullishConfirmed", "results": [{"symbol": "NEW"}]})"));
    l.pva.scans.fail(1, ScanException("Please choose a valid sort."));
    // All three are checked because a late failure could spoil the view in three ways: dropping
    // the reply, setting an error or emptying the rows.
    EXPECT_TRUE(l.notifier.hasResponse());
    EXPECT_EQ(l.notifier.scanError(), u"");
    EXPECT_EQ(shown(l.notifier), (QStringList {"NEW"}));
}

TEST(PvaNotifier, AVisibleFailure_DropsTheReplyAndShowsItsText)
{
    Loaded l;
    l.notifier.setSort("ltp");
    // A plain exception is accepted as well as a ScanException, and its leading "Exception: " is
    // cut from the shown text.
    l.pva.scans.fail(1, std::runtime_error("Exception: Socket closed"));
    EXPECT_FALSE(l.notifier.hasResponse());
    EXPECT_EQ(l.notifier.scanError(), u"Socket closed");
    EXPECT_EQ(l.notifier.viewError(), u"Socket closed");
    EXPECT_TRUE(shown(l.notifier).isEmpty());
    // With the reply gone and nothing shown, the page must count as failed and not as still
    // loading.
    EXPECT_FALSE(l.notifier.waiting());
}

// A failed silent scan used to leave an empty list where the error card was.
TEST(PvaNotifier, AFailedSilentScan_KeepsTheShownErrorOrReply)
{
    Loaded l;
    // Scan 1 is visible and sets the error; scan 2 is silent and fails with a different text, so
    // it is clear which of the two stays on view.
    l.notifier.setSort("ltp");
    l.pva.scans.fail(1, ScanException("Please choose a valid sort."));
    l.notifier.scanQuietly();
    EXPECT_EQ(l.notifier.scanError(), u"Please choose a valid sort.") << "not cleared by the silent start";
    EXPECT_FALSE(l.notifier.isScanning());
    l.pva.scans.fail(2, ScanException("Price & Volume could not load right now (418)."));
    EXPECT_EQ(l.notifier.scanError(), u"Please choose a valid sort.");
    EXPECT_FALSE(l.notifier.waiting()) << "the error card stays";

    l.notifier.scanQuietly();
    l.pva.scans.answer(3, replyOf(strongUp));
    EXPECT_EQ(l.notifier.scanError(), u"") << "a silent success replaces the error";
    EXPECT_EQ(shown(l.notifier), (QStringList {"ABC", "XYZ"}));

    // The same silent failure, now with a reply on view instead of an error: the rows stay and no
    // error appears.
    l.notifier.scanQuietly();
    l.pva.scans.fail(4, ScanException("down"));
    EXPECT_EQ(shown(l.notifier), (QStringList {"ABC", "XYZ"})) << "the last reply stays";
    EXPECT_EQ(l.notifier.scanError(), u"");
}

TEST(PvaNotifier, ASilentScan_WaitsOutAVisibleOne)
{
    Loaded l;
    l.notifier.setSort("ltp");
    EXPECT_TRUE(l.notifier.isScanning());
    // Ignored rather than queued: the number of scans stays at 2, the first one and the visible
    // one, and a third comes only from the later call.
    l.notifier.scanQuietly();
    EXPECT_EQ(l.pva.scans.count(), 2) << "the visible scan asks for the same query";
    l.pva.scans.answer(1, replyOf(strongUp));
    EXPECT_FALSE(l.notifier.isScanning());
    l.notifier.scanQuietly();
    EXPECT_EQ(l.pva.scans.count(), 3);
    EXPECT_FALSE(l.notifier.isScanning()) << "a silent scan shows no progress";
}

TEST(PvaNotifier, DiscoveryFailure_KeepsWhatWasThere_AndRefreshLoadsItAgain)
{
    HeldPva pva;
    PvaNotifier notifier(pva);
    QCoreApplication::processEvents();
    pva.discoveries.fail(0, ScanException("Price & Volume is not available yet."));
    EXPECT_TRUE(notifier.discoveryFailed());
    EXPECT_EQ(notifier.viewError(), u"Price & Volume is not available yet.");
    EXPECT_FALSE(notifier.isLoadingDiscovery());
    // A failed discovery starts no scan, because there are no defaults to scan with.
    EXPECT_EQ(pva.scans.count(), 0);

    // A command still scans without a discovery, so the first held scan here is the settled one,
    // number 0.
    notifier.setLive(false);
    pva.scans.answer(0, replyOf(settled));
    notifier.refresh();
    ASSERT_EQ(pva.discoveries.count(), 2) << "refresh without a discovery loads it";
    pva.discoveries.answer(1, PvaDiscovery::fromJson(test::scanJson(discoveryJson)));
    // The late discovery leads to a scan of its own, which takes the sort from the discovery but
    // the mode from the user's earlier choice.
    ASSERT_EQ(pva.queries.size(), 2);
    EXPECT_FALSE(pva.queries.last().isLive) << "the mode stays";
    EXPECT_EQ(pva.queries.last().sort, u"changePct");
    notifier.refresh();
    EXPECT_EQ(pva.discoveries.count(), 2) << "with a discovery refresh scans";
    EXPECT_EQ(pva.queries.size(), 3);
}

TEST(PvaNotifier, PaceAndSortViews)
{
    // Volume counts as projected only in a live reply whose pace is clearly below a full session.
    // A pace of 0.999 is treated as complete, and a missing pace or a settled reply is never
    // projected.
    struct Case {
        const char *reply;
        bool projected;
    } const cases[] = {
        {R"({"live": true, "sessionPace": 0.42})", true},
        {R"({"live": true, "sessionPace": 0.999})", false},
        {R"({"live": true})", false},
        {R"({"live": false, "sessionPace": 0.42})", false},
    };
    for (const Case &c : cases) {
        // A fresh notifier for each case, with the reply under test as its first scan, so no
        // earlier pace can carry over.
        Loaded l(c.reply);
        EXPECT_EQ(l.notifier.projected(), c.projected) << c.reply;
    }
    Loaded l;
    // The discovery does not offer turnover, so the view falls back to a key it can show while the
    // query is left untouched.
    l.notifier.setSort("turnover");
    EXPECT_EQ(l.notifier.shownSort(), u"volumeRatio") << "the first offered key";
    EXPECT_EQ(l.notifier.sort(), u"turnover") << "the query keeps its own";
    EXPECT_EQ(l.notifier.offeredSortKeys(), (QStringList {"volumeRatio", "changePct"}));
}

} // namespace
