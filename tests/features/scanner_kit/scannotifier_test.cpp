/*
 * Tests the ScanNotifier base through TinyScan, a small tool whose discovery and scans are held
 * calls the test answers or fails by index. Construction only queues the first discovery; once the
 * event loop has run, the discovery's answer leads straight into the first scan. After that the
 * tests start scans, quiet scans, refreshes and filter changes in overlapping orders and check
 * which answers may change the tool. The indexes count calls since construction, so an extra or
 * missing call shifts the ones after it.
 */
#include "features/scanner_kit/scannotifier.h"

#include "core/base/detached.h"
#include "core/errors/appexception.h"
#include "destroyedinplace.h"
#include "fakeclock.h"
#include "heldcalls.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// The smallest tool over the base: a discovery (a number), scans (a text).
class TinyScan : public ScanNotifier {
public:
    explicit TinyScan(Clock &clock) : m_clock(clock)
    {
        // Set before the task is queued, so that the tool already reports loading between its
        // construction and the first turn of the event loop.
        setLoading(true);
        startSoon([this] { return discoveryTask(); });
    }

    bool hasDiscovery() const override { return discovery.has_value(); }
    bool hasResponse() const override { return answer.has_value(); }
    const ScanFlags &state() const { return m_flags; }

    QCoro::Task<> scanTask()
    {
        // An empty result means this answer must not land, as when a newer scan has been started
        // or the tool is gone. The task then has to return without touching a member.
        auto result = co_await callScan(scans.call(), [this] { publishViews(); });
        if (!result)
            co_return;
        if (result->ok()) {
            answer = result->value();
        } else {
            // A failed visible scan drops the earlier rows, so the error is not shown over an old
            // answer.
            answer.reset();
            m_flags.scanError = scanErrorSentence(result->error());
        }
        publishViews();
    }
    // The live refresh's scan over what is shown.
    QCoro::Task<> quietScanTask()
    {
        // Passed as a callable, not as a started call: while a visible scan runs the callable is
        // not invoked and no scan is made.
        auto answered = co_await callQuietScan([this] { return scans.call(); });
        if (!answered)
            co_return;
        // Reached only with an answer. A refused or failed quiet scan has returned above, leaving
        // the rows and any error as they were; clearing an older error once an answer comes is
        // left to the base.
        answer = *answered;
        publishViews();
    }
    // What refresh() runs, without waiting for it.
    void refreshNow() { reload(); }
    void filterChanged()
    {
        // The clock is the test's own, so the 300 ms pass only when the test advances it. Further
        // changes within the pause put the scan off again.
        scanAfterPauseIfApplied(m_clock, 300ms, [this] { return scanTask(); });
    }
    void reset()
    {
        // With the applied mark gone, a refresh that is still reloading its discovery no longer
        // scans by itself when that reload ends.
        m_flags.hasApplied = false;
        answer.reset();
        publishViews();
    }

    test::HeldCalls<int> discoveries;
    test::HeldCalls<QString> scans;
    std::optional<int> discovery;
    std::optional<QString> answer;

protected:
    QCoro::Task<> load() override
    {
        // Discovery first, then the scan if one was applied. Both are passed as callables so that
        // the base decides whether and when the second one starts.
        return reloadAndRescan([this] { return discoveryTask(); }, [this] { return scanTask(); });
    }
    // The base keeps its state in these flags through this reference: hasApplied becomes true with
    // a scan although nothing in this class sets it.
    ScanFlags &scanFlags() override { return m_flags; }

private:
    QCoro::Task<> discoveryTask()
    {
        auto result = co_await callDiscovery(discoveries.call(), [this] { publishViews(); });
        if (!result)
            co_return;
        if (!result->ok()) {
            // The earlier discovery is kept when a reload fails, so a refresh can still rescan
            // with it.
            m_flags.discoveryError = scanErrorSentence(result->error());
            publishViews();
            co_return;
        }
        discovery = result->value();
        publishViews();
        // Only a tool without an applied scan goes on to scan here. On a refresh of an applied one
        // the rescan comes from load(), and scanning here as well would make two.
        if (!m_flags.hasApplied)
            co_await scanTask();
    }

    Clock &m_clock;
    ScanFlags m_flags;
};

struct Started {
    // Declared before the tool, which holds a reference to it, so it is built first and destroyed
    // last.
    test::FakeClock clock;
    TinyScan tool {clock};

    // Runs the queued start, so discovery call 0 is waiting when the test body begins.
    Started() { QCoreApplication::processEvents(); }
};

TEST(ScanNotifier, FirstLoad_WaitsForTheEventLoopThenScansWhatTheDiscoveryGave)
{
    test::FakeClock clock;
    TinyScan tool(clock);
    EXPECT_EQ(tool.discoveries.count(), 0) << "not inside construction";
    EXPECT_TRUE(tool.isLoadingDiscovery());
    EXPECT_TRUE(tool.firstLoad());
    QCoreApplication::processEvents();
    ASSERT_EQ(tool.discoveries.count(), 1);
    // The answer resumes the discovery task within this call, so the first scan is already running
    // on the next line without another turn of the event loop.
    tool.discoveries.answer(0, 7);
    EXPECT_FALSE(tool.isLoadingDiscovery());
    EXPECT_TRUE(tool.isScanning());
    EXPECT_TRUE(tool.hasApplied());
    EXPECT_TRUE(tool.loading());
    tool.scans.answer(0, QStringLiteral("rows"));
    EXPECT_FALSE(tool.isScanning());
    EXPECT_FALSE(tool.loading());
    EXPECT_EQ(tool.answer, u"rows");
    EXPECT_FALSE(tool.firstLoad());
}

TEST(ScanNotifier, Views_FollowTheDiscoveryAndTheScan)
{
    Started s;
    // The "Exception: " prefix is removed from the message before it is shown.
    s.tool.discoveries.fail(0, AppException(AppExceptionKind::server, QStringLiteral("Exception: Offline")));
    EXPECT_TRUE(s.tool.discoveryFailed());
    EXPECT_FALSE(s.tool.firstLoad());
    EXPECT_EQ(s.tool.viewError(), u"Offline");
    EXPECT_EQ(s.tool.error(), u"Offline") << "the notifier's error is the one on view";
    EXPECT_EQ(s.tool.scans.count(), 0);

    s.tool.refreshNow();
    // The failed first discovery was call 0. No scan has been applied yet, so this answer also
    // starts the first scan, which is scan 0.
    s.tool.discoveries.answer(1, 7);
    EXPECT_FALSE(s.tool.discoveryFailed());
    EXPECT_EQ(s.tool.discoveryError(), QString());
    s.tool.scans.answer(0, QStringLiteral("rows"));
    startDetached(s.tool.scanTask());
    EXPECT_TRUE(s.tool.refreshing()) << "a scan over an answer";
    s.tool.scans.fail(1, AppException(AppExceptionKind::server, QStringLiteral("Busy")));
    EXPECT_FALSE(s.tool.hasResponse()) << "a failed scan drops the answer";
    EXPECT_EQ(s.tool.viewError(), u"Busy");
}

TEST(ScanNotifier, Calls_OnlyTheNewestScanLands)
{
    Started s;
    s.tool.discoveries.answer(0, 7);
    // The first scan is still unanswered, so this one, scan 1, overtakes it. The late answer to
    // scan 0 must neither replace the newer text nor change the scanning state.
    startDetached(s.tool.scanTask());
    s.tool.scans.answer(1, QStringLiteral("newest"));
    EXPECT_FALSE(s.tool.isScanning());
    s.tool.scans.answer(0, QStringLiteral("superseded"));
    EXPECT_EQ(s.tool.answer, u"newest");
    EXPECT_FALSE(s.tool.isScanning());
}

// The live refresh: no spinner, nothing while a visible scan runs, a failure
// keeps the rows and the error on view, an answer clears the error.
TEST(ScanNotifier, QuietScan_KeepsWhatIsShownUnlessItsAnswerComes)
{
    Started s;
    s.tool.discoveries.answer(0, 7);
    startDetached(s.tool.quietScanTask());
    EXPECT_EQ(s.tool.scans.count(), 1) << "the visible first scan runs: no quiet one beside it";
    s.tool.scans.answer(0, QStringLiteral("rows"));

    startDetached(s.tool.quietScanTask());
    EXPECT_FALSE(s.tool.isScanning());
    EXPECT_FALSE(s.tool.loading());
    // To the quiet scan a failure looks like no answer: it leaves both the rows and the empty
    // error alone.
    s.tool.scans.fail(1, AppException(AppExceptionKind::server, QStringLiteral("Busy")));
    EXPECT_EQ(s.tool.answer, u"rows");
    EXPECT_EQ(s.tool.scanError(), QString());

    startDetached(s.tool.scanTask());
    // A visible scan fails first, to put an error on view that the next quiet scan must keep while
    // it runs.
    s.tool.scans.fail(2, AppException(AppExceptionKind::server, QStringLiteral("Busy")));
    EXPECT_EQ(s.tool.scanError(), u"Busy");
    startDetached(s.tool.quietScanTask());
    EXPECT_EQ(s.tool.scanError(), u"Busy") << "shown until an answer replaces it";
    s.tool.scans.answer(3, QStringLiteral("fresh"));
    EXPECT_EQ(s.tool.answer, u"fresh");
    EXPECT_EQ(s.tool.scanError(), QString());
    EXPECT_EQ(s.tool.viewError(), QString());
}

TEST(ScanNotifier, Calls_NothingLandsOnceTheToolIsGone)
{
    test::FakeClock clock;
    test::DestroyedInPlace<TinyScan> tool(clock);
    QCoreApplication::processEvents();
    tool->discoveries.answer(0, 7);
    // The copy refers to the same pending calls; without it the late answer would have to go
    // through a member of the destroyed tool.
    test::HeldCalls<QString> scans = tool->scans; // the calls outlive the tool
    tool.destroy();
    scans.answer(0, QStringLiteral("late"));
    EXPECT_TRUE(tool.untouched()) << "the late scan wrote to the gone tool";
}

// What refresh() scans, by what was applied before it and what happens while
// the discovery reloads.
TEST(ScanNotifier, Refresh_RescansOnlyAnAppliedScanWithADiscovery)
{
    enum class Reload { answers, fails };
    struct Case {
        const char *name;
        bool firstDiscovery; // the first discovery came in (and scanned)
        bool scanPressed; // a scan was asked for by hand before the refresh
        bool resetMeanwhile;
        Reload reload;
        int scansAfterRefresh;
    };
    // In the first case the tool is already applied, so the discovery task does not scan and the
    // refresh makes the one rescan. In the fourth nothing is applied, so the one scan comes from
    // the discovery task itself. The reset case uses a failing reload because an answered one
    // would start a first scan of its own.
    const Case cases[] = {
        {"applied, the discovery again", true, false, false, Reload::answers, 1},
        {"applied, the reload fails over a held discovery", true, false, false, Reload::fails, 1},
        {"applied, reset while the discovery reloads, which fails", true, false, true, Reload::fails, 0},
        {"never applied: the discovery's own first scan, once", false, false, false, Reload::answers, 1},
        {"applied by hand without any discovery", false, true, false, Reload::fails, 0},
    };
    for (const Case &c : cases) {
        Started s;
        if (c.firstDiscovery) {
            s.tool.discoveries.answer(0, 7);
            s.tool.scans.answer(0, QStringLiteral("rows"));
        } else {
            s.tool.discoveries.fail(0, std::runtime_error("Offline"));
        }
        if (c.scanPressed) {
            // A scan by hand marks the tool as applied although no discovery is held, which is the
            // state the last case needs.
            startDetached(s.tool.scanTask());
            s.tool.scans.answer(s.tool.scans.count() - 1, QStringLiteral("rows"));
        }
        // Scans made while setting up the case differ in number, so only those after this point
        // are compared.
        const int before = s.tool.scans.count();
        s.tool.refreshNow();
        // The reload is still held here, so the reset falls between the start of the refresh and
        // its decision whether to rescan.
        if (c.resetMeanwhile)
            s.tool.reset();
        if (c.reload == Reload::answers)
            s.tool.discoveries.answer(1, 8);
        else
            s.tool.discoveries.fail(1, std::runtime_error("Offline"));
        EXPECT_EQ(s.tool.scans.count() - before, c.scansAfterRefresh) << c.name;
    }
}

TEST(ScanNotifier, Pause_OneScanAfterABurstOnceApplied)
{
    Started s;
    s.tool.filterChanged();
    s.clock.advance(300ms);
    EXPECT_EQ(s.tool.scans.count(), 0) << "before the first scan a change waits for the discovery";
    s.tool.discoveries.answer(0, 7);
    s.tool.scans.answer(0, QStringLiteral("rows"));
    // The changes fall at 0, 100 and 200 ms, and the loop ends at 300 ms. Counted from the last
    // change the scan is due at 500 ms: 199 ms more reaches 499 with nothing new, and one more
    // millisecond starts it.
    for (int i = 0; i < 3; ++i) {
        s.tool.filterChanged();
        s.clock.advance(100ms);
    }
    s.clock.advance(199ms);
    EXPECT_EQ(s.tool.scans.count(), 1);
    s.clock.advance(1ms);
    EXPECT_EQ(s.tool.scans.count(), 2) << "one scan for the burst, 300 ms after its last change";
}

TEST(ScanNotifier, Choices_NullEmptyAndBlankAreNone)
{
    // A variant holding a null pointer counts as no choice, just like one holding nothing. Text is
    // trimmed before the test for emptiness, so " hydro " is read as "hydro" and blanks alone as
    // none.
    const struct {
        QVariant given;
        std::optional<QString> read;
    } cases[] = {
        {QVariant(), std::nullopt},
        {QVariant::fromValue(nullptr), std::nullopt},
        {QStringLiteral(""), std::nullopt},
        {QStringLiteral("  "), std::nullopt},
        {QStringLiteral(" hydro "), QStringLiteral("hydro")},
        {QStringLiteral("banking"), QStringLiteral("banking")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(scanChoiceOf(c.given), c.read) << c.given.toString().toStdString();
    // The way back: no choice becomes a null variant, not an empty text.
    EXPECT_TRUE(scanChoiceValue(std::nullopt).isNull());
    EXPECT_EQ(scanChoiceValue(QStringLiteral("hydro")).toString(), u"hydro");
}

TEST(ScanNotifier, ShownSort_TheQuerysWhenOfferedElseTheFirstOffered)
{
    const QStringList offered {QStringLiteral("volumeRatio"), QStringLiteral("changePct")};
    EXPECT_EQ(scanShownSort(QStringLiteral("changePct"), offered), u"changePct");
    EXPECT_EQ(scanShownSort(QStringLiteral("turnover"), offered), u"volumeRatio");
    // With an empty list there is no first entry to fall back on, so the query's own sort is kept.
    EXPECT_EQ(scanShownSort(QStringLiteral("turnover"), {}), u"turnover") << "nothing offered";
}

} // namespace
