/*
 * Drives the home page's state and its discover cards through plain calls, with no window and a
 * clock that the tests move by hand. Fixture gives HomePageState its callbacks: update checks and
 * list refreshes become held calls that stay open until a test answers them, and the others read
 * or write the fixture's own fields. A test makes the state, sends it frames, lifecycle names or
 * returns, moves the clock to the edge of a delay, and then compares what the companions and the
 * fixture recorded. One test reaches the state through the provider container instead, and the
 * last one covers DiscoverSectionModel.
 */
#include "features/home/discoversection.h"
#include "features/home/homepage.h"
#include "features/services/servicecatalogue.h"

#include "core/di/clockprovider.h"
#include "core/ui/applifecycle.h"
#include "fakeclock.h"
#include "heldcalls.h"

#include <QSignalSpy>

#include <algorithm>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// Records what the page asks of the banner and feedback pieces.
class RecordingCompanions final : public HomeCompanions {
public:
    void appStarted() override { events.append(QStringLiteral("start")); }
    void appForeground() override { events.append(QStringLiteral("foreground")); }
    void appBackground() override { events.append(QStringLiteral("background")); }
    // A QCoro task runs as soon as it is called, and this one never suspends, so the event is in
    // the list by the time the call returns. The tests can therefore check it right after moving
    // the clock.
    QCoro::Task<> showDueBanner() override
    {
        events.append(QStringLiteral("banner"));
        co_return;
    }
    // Keeps the time away exactly as it was passed and decides nothing, so a test can check the
    // measured length itself, short absences included.
    QCoro::Task<> showBannerAfterReturn(std::chrono::milliseconds away) override
    {
        aways.append(away);
        co_return;
    }
    bool bannerInProgress() const override { return bannerBusy; }
    QCoro::Task<> maybeShowFeedbackPrompt(bool marketLive) override
    {
        prompts.append(marketLive);
        co_return;
    }

    QStringList events;
    QList<std::chrono::milliseconds> aways;
    QList<bool> prompts;
    bool bannerBusy = false;
};

// The callbacks made in make() capture this fixture by address. It must stay where it is and
// outlive the state, which the tests get by declaring the state after the fixture.
struct Fixture {
    // Sunday 5 January 2025, 04:00 UTC: 09:45 in Nepal, before the open.
    test::FakeClock clock;
    std::shared_ptr<RecordingCompanions> companions = std::make_shared<RecordingCompanions>();
    // Each check stays unanswered until a test calls answer() with its index, which lets an answer
    // arrive late, out of order or after the page has gone.
    test::HeldCalls<std::optional<DesktopUpdateInfo>> updates;
    test::HeldCalls<bool> chartRefreshes;
    test::HeldCalls<bool> stockRefreshes;
    bool supported = true;
    int supplyDemandReloads = 0;
    std::optional<QString> status;
    QList<QUrl> opened;
    bool openSucceeds = true;

    std::unique_ptr<HomePageState> make()
    {
        HomePageParts parts;
        parts.updateSupported = [this] { return supported; };
        parts.checkForUpdate = [this] { return updates.call(); };
        // The held call yields a bool while the page expects a task without a value, so awaitBool
        // stands between them: it finishes when the held call is answered and drops the result.
        parts.refreshChart = [this]() -> QCoro::Task<> { return awaitBool(chartRefreshes.call()); };
        parts.refreshStocks = [this]() -> QCoro::Task<> { return awaitBool(stockRefreshes.call()); };
        parts.reloadSupplyDemand = [this] { ++supplyDemandReloads; };
        parts.marketStatus = [this] { return status; };
        parts.openExternal = [this](const QUrl &url) {
            opened.append(url);
            return openSucceeds;
        };
        parts.downloadHost = QStringLiteral("downloads.example.com");
        // The companions are shared, not handed over, so a test can still read the recorded events
        // after the state has been destroyed.
        return std::make_unique<HomePageState>(clock, std::move(parts), companions);
    }

    // The task is taken by value so that it lives in this coroutine's own frame until the answer
    // comes. A reference would point at a temporary that is gone after the first suspension.
    static QCoro::Task<> awaitBool(QCoro::Task<bool> call) { co_await std::move(call); }
};

// Builds an equal value on each call, so one offer can be given as the answer and another compared
// with what the signal carried.
DesktopUpdateInfo offer()
{
    return {QStringLiteral("1.2.0"), QStringLiteral("1.3.0"), QStringLiteral("Faster charts"),
        QStringLiteral("https://downloads.example.com/tessaron-1.3.0.msix")};
}

} // namespace

TEST(HomePageState, Start_ChecksForAnUpdateBesideTheIntro_BannerAfter1200ms)
{
    Fixture fixture;
    auto state = fixture.make();
    QSignalSpy offered(state.get(), &HomePageState::updateOffered);
    // The start is reported while the state is being made, before any frame is shown.
    EXPECT_EQ(fixture.companions->events, QStringList {QStringLiteral("start")});

    state->firstFrameShown();
    state->firstFrameShown(); // only the first frame starts the sequence
    ASSERT_EQ(fixture.updates.count(), 1);
    // The two advances meet the delay from both sides: at 1199 ms there is no banner, and at 1200
    // ms there is exactly one, although firstFrameShown was called twice.
    fixture.clock.advance(1199ms);
    EXPECT_FALSE(fixture.companions->events.contains(QStringLiteral("banner")));
    fixture.clock.advance(1ms);
    EXPECT_EQ(fixture.companions->events.count(QStringLiteral("banner")), 1);

    // The check has been open since the first frame, so the banner above did not wait for it. The
    // answer now has to reach the signal on its own.
    fixture.updates.answer(0, offer());
    ASSERT_EQ(offered.count(), 1) << "the offer may come after the banner";
    EXPECT_EQ(offered.at(0).at(0).value<DesktopUpdateInfo>(), offer());
    // 1200 ms and 800 ms make the 2 s. A timer still pending here would mean that the second
    // firstFrameShown had started a sequence of its own, or that one was left behind.
    fixture.clock.advance(800ms);
    EXPECT_EQ(fixture.clock.pendingTimers(), 0) << "the sequence ends at 2 s";
}

TEST(HomePageState, Update_StoreInstallNeverChecks_NoUpdateOffersNothing)
{
    Fixture store;
    // Where updates are not supported the check must not even be called, so the count of calls is
    // tested rather than the lack of an offer.
    store.supported = false;
    auto storeState = store.make();
    storeState->firstFrameShown();
    EXPECT_EQ(store.updates.count(), 0);

    Fixture current;
    auto state = current.make();
    QSignalSpy offered(state.get(), &HomePageState::updateOffered);
    state->firstFrameShown();
    // The check does run here and ends without a value, which is a different path from the
    // store's: one call made, no signal sent.
    current.updates.answer(0, std::nullopt);
    EXPECT_EQ(offered.count(), 0);
}

TEST(HomePageState, Update_AnswerAfterThePageWentIsDropped)
{
    Fixture fixture;
    auto state = fixture.make();
    state->firstFrameShown();
    // The state goes while check 0 is still open and the intro's delay is still running, so both
    // have to cope with an owner that no longer exists.
    state.reset();
    fixture.updates.answer(0, offer()); // nothing to tell, nothing crashes
    // 3 s is well past the banner's 1200 ms, so a delay that had outlived the page would have
    // recorded its banner by now.
    fixture.clock.advance(3s);
    EXPECT_FALSE(fixture.companions->events.contains(QStringLiteral("banner"))) << "the intro stops with the page";
}

TEST(HomePageState, Installer_OnlyHttpsOnTheDownloadHostIsOpened)
{
    Fixture fixture;
    auto state = fixture.make();
    struct Case {
        const char *address;
        bool opened;
    };
    // The host must match as a whole, ignoring case: a longer name that merely begins with the
    // download host is refused. A user name, an explicit other port or a scheme other than https
    // is refused too, even when the host is right.
    const Case cases[] {
        {"https://downloads.example.com/tessaron.msix", true},
        {"https://DOWNLOADS.example.com/tessaron.msix", true},
        {"http://downloads.example.com/tessaron.msix", false},
        {"https://downloads.example.com.evil.test/tessaron.msix", false},
        {"https://user@downloads.example.com/tessaron.msix", false},
        {"https://downloads.example.com:8443/tessaron.msix", false},
        {"file:///tmp/tessaron.msix", false},
        {"not an address", false},
    };
    for (const Case &c : cases) {
        // Emptied for each case, so the size below is 0 or 1 for this address alone. A refused
        // address must not reach openExternal at all.
        fixture.opened.clear();
        EXPECT_EQ(state->openInstaller(QString::fromLatin1(c.address)), c.opened) << c.address;
        EXPECT_EQ(fixture.opened.size(), c.opened ? 1 : 0) << c.address;
    }

    // The address below passes every check, so the false can only come from openExternal and has
    // to be handed on to the caller.
    fixture.openSucceeds = false;
    EXPECT_FALSE(state->openInstaller(QStringLiteral("https://downloads.example.com/a.msix")))
        << "a browser that cannot open it is reported";
}

TEST(HomePageState, Lifecycle_FirstOfHiddenAndPausedCounts_BannerOfferedWithTheTimeAway)
{
    Fixture fixture;
    auto state = fixture.make();
    const QDateTime hiddenAt = fixture.clock.now();
    state->lifecycleChanged(QStringLiteral("hidden"));
    fixture.clock.advance(5s);
    // The second background state comes 5 s after the first. The companion hears of both, but the
    // time away keeps counting from the first.
    state->lifecycleChanged(QStringLiteral("paused"));
    EXPECT_EQ(state->backgroundSince(), hiddenAt);
    EXPECT_EQ(fixture.companions->events.count(QStringLiteral("background")), 2);

    fixture.clock.advance(59min);
    state->lifecycleChanged(QStringLiteral("resumed"));
    EXPECT_FALSE(state->backgroundSince());
    ASSERT_EQ(fixture.companions->aways.size(), 1);
    // Counted from hidden this is 5 s + 59 min; counted from paused it would be only 59 min.
    EXPECT_EQ(fixture.companions->aways[0], 59min + 5s) << "the companion decides on the hour";
    EXPECT_EQ(fixture.chartRefreshes.count(), 1) << "the chart is fetched again";
    EXPECT_EQ(fixture.stockRefreshes.count(), 1) << "and the stock list";

    // The first resume cleared the background time, so this one has nothing to measure from and
    // adds no second entry.
    state->lifecycleChanged(QStringLiteral("resumed"));
    EXPECT_EQ(fixture.companions->aways.size(), 1) << "a resume without a background time offers nothing";
    // Losing the focus alone does not count as going to the background, so no time is noted.
    state->lifecycleChanged(QStringLiteral("inactive"));
    EXPECT_FALSE(state->backgroundSince());
}

// A desktop window that only loses the focus stays in the foreground: its
// return reads nothing again.
TEST(HomePageState, Lifecycle_AFocusRegainedRefreshesNothing_AReturnFromTheBackgroundDoes)
{
    Fixture fixture;
    auto state = fixture.make();
    state->lifecycleChanged(QStringLiteral("inactive"));
    state->lifecycleChanged(QStringLiteral("resumed"));
    EXPECT_EQ(fixture.chartRefreshes.count(), 0);
    EXPECT_EQ(fixture.stockRefreshes.count(), 0);
    EXPECT_TRUE(fixture.companions->aways.isEmpty());

    // The usual order on the way out is the loss of focus first and hidden after it. Here hidden
    // must start the time away even though inactive came before.
    state->lifecycleChanged(QStringLiteral("inactive"));
    state->lifecycleChanged(QStringLiteral("hidden"));
    fixture.clock.advance(61min);
    state->lifecycleChanged(QStringLiteral("resumed"));
    EXPECT_EQ(fixture.chartRefreshes.count(), 1);
    EXPECT_EQ(fixture.stockRefreshes.count(), 1);
    EXPECT_EQ(fixture.companions->aways, QList<std::chrono::milliseconds> {61min});
}

// The home state hears the application's one lifecycle watcher, which tells a
// minimised window as the background.
TEST(HomePageState, FollowsTheApplicationsLifecycleWatcher)
{
    auto clock = std::make_shared<test::FakeClock>();
    auto companions = std::make_shared<RecordingCompanions>();
    ProviderContainer container;
    container.overrideWithValue<Clock>(clockProvider, clock);
    container.overrideWithValue<HomeCompanions>(homeCompanionsProvider, companions);
    // The state is made before the window's change is sent, so that it is already there to hear
    // the watcher.
    auto state = container.subscribe(homePageStateProvider);
    auto lifecycle = container.read(appLifecycleProvider);

    // The window state is turned into a lifecycle name and handed to the watcher, not to the home
    // state. Only their connection through the container can set backgroundSince.
    lifecycle->handleState(AppLifecycle::stateName(QWindow::Minimized));
    EXPECT_EQ(state->backgroundSince(), clock->now());
    EXPECT_EQ(companions->events.count(QStringLiteral("background")), 1);
}

TEST(HomePageState, Return_FeedbackPromptAfter700ms_OnlyWhileHomeIsOnTopAndNoBanner)
{
    Fixture fixture;
    auto state = fixture.make();

    state->returnedTo();
    // 699 ms and 1 ms more meet the 700 ms delay from both sides.
    fixture.clock.advance(699ms);
    EXPECT_TRUE(fixture.companions->prompts.isEmpty());
    fixture.clock.advance(1ms);
    EXPECT_EQ(fixture.companions->prompts, QList<bool> {false}) << "09:45 on a Sunday is not live";

    // The clock still stands at about 09:45 in Nepal, outside trading hours, so the true below
    // comes from the summary's status alone.
    fixture.status = QStringLiteral("open");
    state->returnedTo();
    fixture.clock.advance(700ms);
    EXPECT_EQ(fixture.companions->prompts.last(), true);

    // The two prompts recorded so far are removed, so the final check covers just the two returns
    // that must stay silent.
    fixture.companions->prompts.clear();
    state->returnedTo();
    state->setHomeIsCurrent(false); // another page was pushed within 700 ms
    fixture.clock.advance(700ms);
    // Home is put back on top so that the busy banner is the only thing holding back the second
    // prompt.
    state->setHomeIsCurrent(true);
    fixture.companions->bannerBusy = true;
    state->returnedTo();
    fixture.clock.advance(700ms);
    EXPECT_TRUE(fixture.companions->prompts.isEmpty());
}

TEST(HomePageState, MarketLive_SummaryOpenOrTradingHoursOfATradingDayInNepal)
{
    const auto nepal = [](int day, int hour, int minute) {
        // 20700 seconds is 5 h 45 min, Nepal's offset from UTC. The result is turned into UTC, so
        // isMarketLive has to convert it back: 11:00 in Nepal goes in as 05:15.
        return QDateTime(QDate(2025, 1, day), QTime(hour, minute), QTimeZone(20700)).toUTC();
    };
    EXPECT_TRUE(HomePageState::isMarketLive(QStringLiteral("open"), nepal(4, 9, 0))) << "a Saturday, but open";
    EXPECT_TRUE(HomePageState::isMarketLive(std::nullopt, nepal(5, 11, 0)));
    // A summary that says closed does not overrule the trading hours: Thursday at 14:59 still
    // counts as live.
    EXPECT_TRUE(HomePageState::isMarketLive(QStringLiteral("closed"), nepal(9, 14, 59)));
    // The end of trading is exclusive, so 14:59 is inside and 15:00 is outside.
    EXPECT_FALSE(HomePageState::isMarketLive(std::nullopt, nepal(5, 15, 0)));
    EXPECT_FALSE(HomePageState::isMarketLive(std::nullopt, nepal(4, 12, 0))) << "Saturday is no trading day";
    EXPECT_FALSE(HomePageState::isMarketLive(std::nullopt, nepal(10, 12, 0))) << "nor Friday";
}

TEST(HomePageState, Refresh_WaitsForChartAndStocks_ThenReloadsSupplyAndDemand)
{
    Fixture fixture;
    auto state = fixture.make();
    bool done = false;
    // The lambda object is gone at the end of this statement while its coroutine still waits, so
    // it captures nothing. The state and the flag come in as parameters that refer to locals of
    // the test.
    auto waiting = [](HomePageState &s, bool &flag) -> QCoro::Task<> {
        co_await s.refreshTask();
        flag = true;
    }(*state, done);
    ASSERT_EQ(fixture.chartRefreshes.count(), 1);
    ASSERT_EQ(fixture.stockRefreshes.count(), 1) << "both start at once";

    // The stocks answer first, so a refresh that waited for only one of the two would set the flag
    // or reload supply and demand too early.
    fixture.stockRefreshes.answer(0, true);
    EXPECT_FALSE(done);
    EXPECT_EQ(fixture.supplyDemandReloads, 0);
    fixture.chartRefreshes.answer(0, true);
    EXPECT_TRUE(done);
    EXPECT_EQ(fixture.supplyDemandReloads, 1);
}

TEST(DiscoverSectionModel, ReportsEachCardOnce_TapsEveryTime_MissingToolsShowNothing)
{
    // The predicate lets through the titles that the catalogue knows, so a card whose tool is
    // missing would lower the count checked next.
    const QList<DiscoverCard> cards
        = discoverCardsFor(3, 0, [](const QString &title) { return discoverToolNamed(title).has_value(); });
    ASSERT_EQ(cards.size(), 3);
    DiscoverSectionModel model(
        cards, [] { return true; }, nullptr);
    QSignalSpy reported(&model, &DiscoverSectionModel::reported);

    model.pageShown(0);
    model.pageShown(1);
    model.pageShown(0);
    model.pageShown(7);
    // Of the pages 0, 1, 0 and 7 only the first two give a report: one is a repeat and one lies
    // past the three cards.
    ASSERT_EQ(reported.count(), 2) << "card 0 is not reported again, and no card at 7";
    EXPECT_EQ(reported.at(1).at(2).toInt(), 1);

    model.tapped(1);
    model.tapped(1);
    // Taps are not held to once per card: the two page reports and two taps on the same card make
    // four.
    EXPECT_EQ(reported.count(), 4);
    EXPECT_EQ(reported.last().at(0).toString(), QStringLiteral("discover_card_tapped"));

    // The cards lead to the catalogue's own tools.
    const std::optional<DiscoverTool> focus = discoverToolNamed(QStringLiteral("Broker Focus"));
    ASSERT_TRUE(focus);
    const QList<ServiceItem> catalogue = ServicesData::allSearchableServices();
    const auto item = std::find_if(
        catalogue.cbegin(), catalogue.cend(), [](const ServiceItem &i) { return i.title == "Broker Focus"; });
    // Stops the test before item is dereferenced, should the catalogue not hold the tool.
    ASSERT_NE(item, catalogue.cend());
    EXPECT_EQ(focus->featureKey, item->featureKey);
    EXPECT_EQ(focus->icon, item->icon);
    EXPECT_TRUE(discoverToolNamed(QStringLiteral("Candlestick Pattern"))) << "every card's title is in the catalogue";
    EXPECT_FALSE(discoverToolNamed(QStringLiteral("No Such Tool")));
    // The section needs both its switch and at least one card. This model has cards with the
    // switch off, and the next has the switch on and no cards.
    DiscoverSectionModel off(
        cards, [] { return false; }, nullptr);
    EXPECT_FALSE(off.shown());
    DiscoverSectionModel none(
        {}, [] { return true; }, nullptr);
    EXPECT_FALSE(none.shown());
}
