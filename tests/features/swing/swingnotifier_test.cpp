/*
 * Drives SwingNotifier and the per-symbol analysis provider through loading, scanning, filtering
 * and caching, with time and replies both under the test's control. A setting goes into the
 * notifier, the fake clock is moved past the pause, and the scan then appears in HeldSwing, where
 * the test answers or fails it by its index. What the user would see is read back from the
 * notifier's row model and state. Indexes follow the order of the calls, so an extra or a lost
 * scan shifts every later answer in a test. The provider test uses a container instead, with the
 * repository and clock overridden.
 */
#include "features/swing/swinganalysis.h"
#include "features/swing/swingnotifier.h"

#include "core/di/providercontainer.h"
#include "fakeclock.h"
#include "heldcalls.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// The repository with every reply held until the test gives it.
class HeldSwing : public SwingRepository {
public:
    // The call is recorded and its task stays unfinished until answer or fail is given the same
    // index. This lets a test look at the loading state in between, or finish calls out of order.
    QCoro::Task<SwingDiscovery> fetchDiscovery() override { return discoveries.call(); }
    QCoro::Task<SwingScanResult> scan(SwingQuery query) override
    {
        queries.append(query);
        return scans.call();
    }
    QCoro::Task<SwingAnalysis> fetchSymbol(QString symbol, int maxBarsSince, double thresholdPct) override
    {
        // The arguments are joined into one string such as NABIL|10|8, so that a single comparison
        // checks the symbol and both settings.
        symbols.append(symbol + u'|' + QString::number(maxBarsSince) + u'|' + QString::number(thresholdPct));
        return analyses.call();
    }

    test::HeldCalls<SwingDiscovery> discoveries;
    test::HeldCalls<SwingScanResult> scans;
    test::HeldCalls<SwingAnalysis> analyses;
    QList<SwingQuery> queries;
    QStringList symbols;
};

SwingScanResult resultOf(const char *json)
{
    return SwingScanResult::fromJson(QJsonDocument::fromJson(json).object());
}

// Reads the model that views use, so the result already reflects the chosen setup, the filters and
// the sort order.
QStringList shownSymbols(SwingNotifier &notifier)
{
    QStringList out;
    for (const SwingListRow &row : notifier.rows()->rows())
        out.append(row.symbol());
    return out;
}

// The bullish count is 0 and the bearish one 3, so a notifier with no setup chosen yet has to pass
// over the first and land on the second. One symbol per answer, HBL here and NICA below, tells
// which of them is on screen.
const SwingScanResult firstAnswer = resultOf(R"({
    "lists": {"breakoutBearish": [{"symbol": "HBL", "signals": [{"type": "breakout", "level": 1}]}]},
    "counts": {"breakoutBullish": 0, "breakoutBearish": 3}})");
const SwingScanResult secondAnswer = resultOf(R"({
    "lists": {"breakoutBearish": [{"symbol": "NICA", "signals": [{"type": "breakout", "level": 1}]}]},
    "counts": {"breakoutBearish": 1}})");

// A notifier whose discovery and first scan have been answered.
struct Started {
    // The order of these members matters: the notifier is built from the other two, so it must
    // come after them, and it is then destroyed before them.
    HeldSwing swing;
    test::FakeClock clock;
    SwingNotifier notifier {swing, clock};

    Started()
    {
        // Loading is queued at creation, and a step of zero time is enough to run it. Scan 0 is
        // used up here, so the first scan a test causes has index 1, and the shown setup is
        // breakoutBearish.
        clock.advance(0ms);
        swing.discoveries.answer(0, SwingDiscovery());
        swing.scans.answer(0, firstAnswer);
    }
};

TEST(SwingNotifier, Start_LoadsDiscoveryAfterCreation_ThenScansWithTheDefaults_AndLandsOnAListWithStocks)
{
    HeldSwing swing;
    test::FakeClock clock;
    SwingNotifier notifier(swing, clock);
    EXPECT_EQ(swing.discoveries.count(), 0) << "not inside creation";
    EXPECT_TRUE(notifier.state().isLoadingDiscovery);
    EXPECT_TRUE(notifier.loading());

    notifier.setNearZonePct(3.5);
    // One second is well past the 280 ms pause, so it is the unanswered discovery that holds the
    // scan back, not the timer.
    clock.advance(1s);
    ASSERT_EQ(swing.discoveries.count(), 1);
    EXPECT_EQ(swing.scans.count(), 0) << "settings wait for the first scan";

    // The discovery answer starts the first scan at once, with no further move of the clock.
    swing.discoveries.answer(0, SwingDiscovery());
    ASSERT_EQ(swing.scans.count(), 1);
    EXPECT_EQ(swing.queries[0].nearZonePct, 3.5) << "the first scan takes the waiting choice";
    EXPECT_TRUE(notifier.state().isScanning);

    swing.scans.answer(0, firstAnswer);
    EXPECT_FALSE(notifier.loading());
    EXPECT_EQ(notifier.state().query.setup(), SwingSetup::breakoutBearish) << "the first setup that has stocks";
    EXPECT_EQ(shownSymbols(notifier), QStringList {QStringLiteral("HBL")});
    EXPECT_EQ(notifier.state().fetchedAt, clock.now());

    // Every setup's list came with the one answer, so switching between them is local and asks for
    // nothing.
    notifier.setChip(QStringLiteral("breakoutBullish"));
    EXPECT_TRUE(shownSymbols(notifier).isEmpty()) << "a chosen setup is kept, even without stocks";
    EXPECT_EQ(swing.scans.count(), 1);
}

TEST(SwingNotifier, ABurstOfSettingChanges_ScansOnce_AfterThePause)
{
    Started s;
    // Each change restarts the pause. The last one sets 2.5 and is followed by 100 ms inside the
    // loop, so 179 ms more makes 279 and the final millisecond reaches 280.
    for (int i = 1; i <= 5; ++i) {
        s.notifier.setNearZonePct(2.0 + i / 10.0);
        s.clock.advance(100ms);
    }
    EXPECT_EQ(s.swing.scans.count(), 1) << "no scan while the changes go on";
    s.clock.advance(179ms);
    EXPECT_EQ(s.swing.scans.count(), 1);
    s.clock.advance(1ms);
    ASSERT_EQ(s.swing.scans.count(), 2) << "one scan, 280 ms after the last change";
    EXPECT_DOUBLE_EQ(s.swing.queries[1].nearZonePct, 2.5);

    s.swing.scans.answer(1, secondAnswer);
    // 2.5 is already the current value, so no pause is started. The section and sort only
    // rearrange what has been loaded.
    s.notifier.setNearZonePct(2.5);
    s.notifier.setSection(QStringLiteral("zones"));
    s.notifier.setSort(QStringLiteral("name"));
    s.clock.advance(1s);
    EXPECT_EQ(s.swing.scans.count(), 2) << "an equal value and local choices ask nothing";

    // No sector was set earlier in this test, yet choosing none still scans, unlike the equal
    // number above.
    s.notifier.setSector(QVariant());
    s.clock.advance(280ms);
    EXPECT_EQ(s.swing.scans.count(), 3) << "a sector choice always scans";
}

TEST(SwingNotifier, AnAnswerOvertakenByANewerScan_IsDropped_EvenWhenTheNewerOneFails)
{
    Started s;
    // The two changes are 280 ms apart, so they do not merge: scan 1 is for 12 and scan 2 for 5,
    // both open at the same time.
    s.notifier.setThresholdPct(12);
    s.clock.advance(280ms);
    s.notifier.setThresholdPct(5);
    s.clock.advance(280ms);
    ASSERT_EQ(s.swing.scans.count(), 3);

    s.swing.scans.answer(2, secondAnswer);
    s.swing.scans.answer(1, firstAnswer);
    EXPECT_EQ(shownSymbols(s.notifier), QStringList {QStringLiteral("NICA")}) << "the older answer came late";

    s.notifier.setThresholdPct(8);
    s.clock.advance(280ms);
    s.notifier.setThresholdPct(12);
    s.clock.advance(280ms);
    // Scan 4 is the newest, and its failure settles the matter. If scan 3 were then accepted, rows
    // for a threshold of 8 would appear under a setting of 12.
    s.swing.scans.fail(4, SwingException(QStringLiteral("Swing Trades could not load right now.")));
    s.swing.scans.answer(3, firstAnswer);
    EXPECT_FALSE(s.notifier.state().result) << "the visible failure cleared the list";
    EXPECT_EQ(s.notifier.error(), QStringLiteral("Swing Trades could not load right now."));
    EXPECT_EQ(s.notifier.state().scanError, QStringLiteral("Swing Trades could not load right now."));
}

TEST(SwingNotifier, Refresh_IsQuietOverShownRows_AndVisibleWithout)
{
    Started s;
    // A refresh skips the pause: scan 1 is already open on the next lines without the clock
    // moving.
    auto quiet = s.notifier.refresh();
    EXPECT_FALSE(s.notifier.loading()) << "the rows stay, without a spinner";
    // A failed quiet scan leaves both the rows and the error text alone, since what is shown is
    // still usable.
    s.swing.scans.fail(1, SwingException(QStringLiteral("One of the scan settings was out of range.")));
    EXPECT_EQ(shownSymbols(s.notifier), QStringList {QStringLiteral("HBL")});
    EXPECT_EQ(s.notifier.error(), QString());

    // A scan caused by a setting is a visible one, so its failure clears the rows. That gives the
    // refresh below nothing to stay quiet over.
    s.notifier.setNearLinePct(4);
    s.clock.advance(280ms);
    s.swing.scans.fail(2, SwingException(QStringLiteral("Swing Trades is having trouble right now.")));
    EXPECT_TRUE(shownSymbols(s.notifier).isEmpty());
    auto visible = s.notifier.refresh();
    EXPECT_TRUE(s.notifier.loading());
    // The old error goes as soon as the new attempt starts, not when its answer arrives.
    EXPECT_TRUE(s.notifier.error().isEmpty());
    s.swing.scans.answer(3, secondAnswer);
    EXPECT_EQ(shownSymbols(s.notifier), QStringList {QStringLiteral("NICA")});
}

// Another filter or sector lays the rows out afresh, so a view starts at its
// first match; a live scan of the same choice is diffed.
TEST(SwingNotifier, ANewChoiceResetsTheRows_ALiveScanDoesNot)
{
    Started s;
    // The extra text is spliced in after the second row, so it must bring its own leading comma.
    // The joined bytes live until the end of the return expression, which is long enough for
    // resultOf to parse them.
    const auto bullish = [](const char *extra) {
        return resultOf((R"({"lists": {"breakoutBullish": [
            {"symbol": "SWING", "signals": [{"type": "breakout", "direction": "bullish", "kind": "swing", "level": 1}]},
            {"symbol": "RANGE", "signals": [{"type": "breakout", "direction": "bullish", "kind": "range", "level": 1}]})"
            + QByteArray(extra) + "]}}")
                            .constData());
    };
    s.notifier.setChip(QStringLiteral("breakoutBullish"));
    s.notifier.setSector(QStringLiteral("banking"));
    s.clock.advance(280ms);
    s.swing.scans.answer(1, bullish(""));
    ASSERT_EQ(shownSymbols(s.notifier).size(), 2);
    // The spy is attached only now, so the resets caused by the chip, the sector and the first
    // answer are not counted.
    QSignalSpy resets(s.notifier.rows(), &QAbstractItemModel::modelReset);
    auto quiet = s.notifier.scanQuietly();
    s.swing.scans.answer(2,
        bullish(
            R"(, {"symbol": "MORE", "signals": [{"type": "breakout", "direction": "bullish", "kind": "range", "level": 1}]})"));
    EXPECT_EQ(shownSymbols(s.notifier).size(), 3);
    EXPECT_EQ(resets.count(), 0) << "a live scan is no new list";
    // Of the three rows only SWING is hidden, leaving RANGE and MORE. The rows are laid out anew
    // although no scan was made.
    s.notifier.setBreakType(QStringLiteral("range"));
    EXPECT_EQ(shownSymbols(s.notifier).size(), 2);
    EXPECT_EQ(resets.count(), 1);
    s.notifier.setSector(QVariant());
    s.clock.advance(280ms);
    // The count is taken right before the answer, so that the one reset expected next can only
    // come from the answer, whatever the sector change itself did.
    const qsizetype beforeAnswer = resets.count();
    s.swing.scans.answer(3, bullish(""));
    EXPECT_EQ(resets.count(), beforeAnswer + 1) << "another sector's answer";
}

TEST(SwingNotifier, Settings_AreClampedToTheDiscoveryBounds)
{
    HeldSwing swing;
    test::FakeClock clock;
    SwingNotifier notifier(swing, clock);
    clock.advance(0ms);
    SwingDiscovery discovery;
    // The lower bound is a fraction while the setting is a whole number, so the order of steps
    // shows: 5 is raised to 5.5 and then rounded to 6, which stays inside the bounds. 9.5 needs no
    // clamping and rounds to 10.
    discovery.bounds.insert(QStringLiteral("maxBarsSince"), SwingBound {5.5, 20});
    discovery.bounds.insert(QStringLiteral("nearLinePct"), SwingBound {0.5, 25});
    swing.discoveries.answer(0, discovery);

    struct Case {
        double value;
        int expected;
    };
    for (const Case &c : std::initializer_list<Case> {{7, 7}, {5, 6}, {30, 20}, {9.5, 10}}) {
        // The value is clamped in the state right away, before the pause and the scan, so the
        // clock does not have to move here.
        notifier.setMaxBarsSince(c.value);
        EXPECT_EQ(notifier.state().query.maxBarsSince, c.expected) << c.value;
    }
    notifier.setNearLinePct(40);
    EXPECT_EQ(notifier.state().query.nearLinePct, 25);
    notifier.setNearZonePct(40);
    EXPECT_EQ(notifier.state().query.nearZonePct, 40) << "no bound, no clamp";
    // Resetting brings back 10 bars and 2.0%, whatever was set before.
    notifier.resetSettings();
    EXPECT_EQ(notifier.state().query.maxBarsSince, 10);
    EXPECT_EQ(notifier.state().query.nearZonePct, 2.0);
}

TEST(SwingNotifier, Filters_PickRowsOnTheDevice)
{
    Started s;
    const SwingScanResult answer = resultOf(R"({"lists": {"breakoutBullish": [
        {"symbol": "SWING", "signals": [{"type": "breakout", "direction": "bullish", "kind": "swing", "level": 1}]},
        {"symbol": "RANGE", "signals": [{"type": "breakout", "direction": "bullish", "kind": "range", "level": 1}]},
        {"symbol": "NONE"}]}})");
    s.notifier.setChip(QStringLiteral("breakoutBullish"));
    s.notifier.setSector(QStringLiteral("banking"));
    s.clock.advance(280ms);
    s.swing.scans.answer(1, answer);
    EXPECT_EQ(shownSymbols(s.notifier).size(), 2) << "a move row without moves is never shown";
    s.notifier.setBreakType(QStringLiteral("range"));
    EXPECT_EQ(shownSymbols(s.notifier), QStringList {QStringLiteral("RANGE")});
    // The first number is the total and the others add up to it, 1 + 1 + 0. They are taken before
    // the break type filter, so the total stays 2 while one row is shown, and NONE is not counted
    // because it has no move.
    EXPECT_EQ(s.notifier.breakTypeCounts(), (QVariantList {2, 1, 1, 0}));
    EXPECT_EQ(s.swing.scans.count(), 2);
}

TEST(SwingAnalysisProvider, AnEntryIsKeptThreeMinutesAfterItWasMade_ThenLoadsAnew)
{
    auto swing = std::make_shared<HeldSwing>();
    auto clock = std::make_shared<test::FakeClock>();
    ProviderContainer container;
    container.overrideWithValue<SwingRepository>(swingRepositoryProvider, swing);
    container.overrideWithValue<Clock>(clockProvider, clock);
    SwingQuery query;

    SwingAnalysisNotifier *first = nullptr;
    {
        // The subscription ends with this block, which leaves the entry unwatched. The pointer
        // kept outside is used only to compare addresses.
        auto use = container.subscribe(swingAnalysisProvider(swingSymbolKey(QStringLiteral("nabil"), query)));
        first = use.get();
        auto same = container.subscribe(swingAnalysisProvider(swingSymbolKey(QStringLiteral("NABIL"), query)));
        EXPECT_EQ(same.get(), first) << "the symbol's case does not matter";
    }
    EXPECT_EQ(swing->symbols, QStringList {QStringLiteral("NABIL|10|8")});
    swing->analyses.answer(0, SwingAnalysis());
    // Runs the disposals that are due. The entry has to survive this although nobody watches it.
    container.flushDisposals();

    clock->advance(179s);
    {
        // Being watched again at 179 s does not start a new three minutes: the time runs from when
        // the entry was made.
        auto again = container.subscribe(swingAnalysisProvider(swingSymbolKey(QStringLiteral("NABIL"), query)));
        EXPECT_EQ(again.get(), first) << "within three minutes nothing loads again";
        EXPECT_FALSE(again->loading());
    }
    container.flushDisposals();
    EXPECT_EQ(swing->symbols.size(), 1);

    query.thresholdPct = 12;
    auto other = container.subscribe(swingAnalysisProvider(swingSymbolKey(QStringLiteral("NABIL"), query)));
    EXPECT_EQ(swing->symbols.last(), QStringLiteral("NABIL|10|12")) << "other settings, another entry";

    // This makes 180 s since the first entry was made, though only one since it was last watched,
    // and that is enough for it to go. The entry for threshold 12 is still subscribed.
    clock->advance(1s);
    container.flushDisposals();
    query.thresholdPct = 8;
    auto later = container.subscribe(swingAnalysisProvider(swingSymbolKey(QStringLiteral("NABIL"), query)));
    // The fetches are for 8, 12 and 8 again. The count is the proof of a new entry, since a new
    // object may be given the address of the old one.
    EXPECT_EQ(swing->symbols.size(), 3) << "after three minutes unwatched, it loads anew";
    EXPECT_TRUE(later->loading());
}

} // namespace
