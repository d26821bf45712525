/*
 * Tests when a promo banner is due and how a showing runs from listing to dialog. The seen store
 * combines a time kept in the box with a memory of the current session. The popup tests drive a
 * showing step by step: the listing, the picture and the dialog are held calls, and time passes
 * only when the fake clock is advanced. A showing resumes inside the answer or the advance, so the
 * checks can follow directly. The last two tests swap in the real presenter and a provider
 * container that is destroyed during a showing.
 */
#include "core/base/timelimit.h"
#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/storage/storageproviders.h"
#include "features/auth/authproviders.h"
#include "features/promo_banners/promobannercompanions.h"
#include "features/promo_banners/promobannerrepository.h"

#include "asynctesting.h"
#include "bannerboxes.h"
#include "destroyedinplace.h"
#include "fakeclock.h"
#include "heldcalls.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// 2025-01-05 20:00 in Nepal.
const QDateTime Evening(QDate(2025, 1, 5), QTime(14, 15), Qt::UTC);

PromoBanner banner(const QString &id, PromoBannerFrequency frequency,
    PromoBannerAction action = PromoBannerAction::none, std::optional<QString> key = std::nullopt)
{
    PromoBanner b;
    b.id = id;
    b.title = id;
    b.frequency = frequency;
    b.action = action;
    b.featureKey = key;
    b.imageUrl = "https://x/" + id + ".png";
    b.isActive = true;
    return b;
}

} // namespace

TEST(PromoBannerSeenStore, Frequency_OnceDailyEveryLaunch)
{
    struct Case {
        const char *name;
        PromoBannerFrequency frequency;
        std::optional<QJsonValue> stored; // under the banner's key
        bool due;
    };
    // Nepal is 5:45 ahead of UTC: 18:14 UTC is 23:59 there on the 5th, and 03:00 UTC below is
    // 08:45 the same day.
    const QString lastNight = PromoBannerSeenStore::seenText(QDateTime(QDate(2025, 1, 5), QTime(18, 14), Qt::UTC));
    const QString thisMorning = PromoBannerSeenStore::seenText(QDateTime(QDate(2025, 1, 5), QTime(3, 0), Qt::UTC));
    // A stored value that cannot be read as a time counts as never shown. For everyLaunch the
    // stored time does not matter, only the session does.
    const QList<Case> cases {
        {"once, never shown", PromoBannerFrequency::once, std::nullopt, true},
        {"once, shown before", PromoBannerFrequency::once, QJsonValue(thisMorning), false},
        {"once, damaged memory", PromoBannerFrequency::once, QJsonValue("not a time"), true},
        {"once, memory not a text", PromoBannerFrequency::once, QJsonValue(17), true},
        {"daily, shown this morning", PromoBannerFrequency::daily, QJsonValue(thisMorning), false},
        {"daily, never shown", PromoBannerFrequency::daily, std::nullopt, true},
        {"every launch, shown in an earlier session", PromoBannerFrequency::everyLaunch, QJsonValue(thisMorning), true},
    };
    for (const Case &c : cases) {
        test::BannerBoxes boxes;
        // No value leaves the key out of the box altogether.
        if (c.stored)
            boxes.values.insert("promo_banner_seen_b", *c.stored);
        const PromoBannerSeenStore seen(boxes);
        EXPECT_EQ(seen.isDue(banner("b", c.frequency), Evening), c.due) << c.name;
    }

    // Shown at 23:59 in Nepal: due again from midnight.
    test::BannerBoxes boxes;
    boxes.values.insert("promo_banner_seen_b", lastNight);
    const PromoBannerSeenStore seen(boxes);
    // Still 23:59:30 on the 5th in Nepal, the day it was shown.
    EXPECT_FALSE(
        seen.isDue(banner("b", PromoBannerFrequency::daily), QDateTime(QDate(2025, 1, 5), QTime(18, 14, 30), Qt::UTC)));
    // 18:15 UTC is 00:00 on the 6th. One minute after the showing is enough, since the calendar
    // day in Nepal decides and not a span of 24 hours.
    EXPECT_TRUE(
        seen.isDue(banner("b", PromoBannerFrequency::daily), QDateTime(QDate(2025, 1, 5), QTime(18, 15), Qt::UTC)));
}

TEST(PromoBannerSeenStore, MarkShown_KeepsTheSessionAndTheTime_NoBoxLeavesOnlyEveryLaunch)
{
    test::BannerBoxes boxes;
    PromoBannerSeenStore seen(boxes);
    const PromoBanner everyLaunch = banner("e", PromoBannerFrequency::everyLaunch);
    test::waitFor(seen.markShown(everyLaunch, Evening));
    EXPECT_FALSE(seen.isDue(everyLaunch, Evening)) << "once per session";
    // Written as Nepal's wall time with six decimals and no offset: 14:15 UTC becomes 20:00.
    EXPECT_EQ(boxes.values.value("promo_banner_seen_e").toString(), "2025-01-05T20:00:00.000000");
    // Forgets the session only; the time in the box stays, and everyLaunch does not look at it.
    seen.startNewSession();
    EXPECT_TRUE(seen.isDue(everyLaunch, Evening));

    PromoBanner unstored = banner("x", PromoBannerFrequency::everyLaunch);
    // Without an id there is no key to remember the showing under, so even an everyLaunch banner
    // is not due.
    unstored.id.reset();
    EXPECT_FALSE(seen.isDue(unstored, Evening));

    // The first round has a closed box, the second an open one that throws when asked. Both must
    // end alike: once and daily are held back because an earlier showing cannot be ruled out,
    // while everyLaunch needs no box.
    for (const bool throwsWhenAsked : {false, true}) {
        test::BannerBoxes none;
        none.open_ = throwsWhenAsked;
        none.askThrows = throwsWhenAsked;
        const PromoBannerSeenStore without(none);
        EXPECT_FALSE(without.isDue(banner("o", PromoBannerFrequency::once), Evening)) << throwsWhenAsked;
        EXPECT_FALSE(without.isDue(banner("d", PromoBannerFrequency::daily), Evening)) << throwsWhenAsked;
        EXPECT_TRUE(without.isDue(banner("e", PromoBannerFrequency::everyLaunch), Evening)) << throwsWhenAsked;
    }

    boxes.writesThrow = true;
    const PromoBanner daily = banner("d", PromoBannerFrequency::daily);
    // The write error has to stay inside markShown, as waitFor would otherwise throw it here.
    // Nothing reaches the box, so the check below rests on the session's memory alone.
    test::waitFor(seen.markShown(daily, Evening));
    EXPECT_FALSE(seen.isDue(daily, Evening)) << "a failed write still counts for the session";
}

namespace {

// Notes what it is asked for before handing out the held call, so a test can see a request while
// it is still open. A dialog answered with true means its button was pressed, with false that it
// was closed.
class FakeStage : public PromoBannerStage {
public:
    bool pageCurrent() const override { return current; }
    QCoro::Task<bool> preload(QString url) override
    {
        preloaded << url;
        return pictures.call();
    }
    QCoro::Task<bool> present(PromoBanner banner) override
    {
        shown << banner.id.value_or("?");
        return dialogs.call();
    }
    void attemptEnded() override { ++attempts; }

    bool current = true;
    QStringList preloaded;
    QStringList shown;
    int attempts = 0;
    test::HeldCalls<bool> pictures;
    test::HeldCalls<bool> dialogs;
};

class BannerPopup : public ::testing::Test {
protected:
    BannerPopup()
    {
        PromoBannerParts parts;
        // Takes the repository's place, so a listing arrives only when the test calls list().
        parts.fetchLive = [this] { return listings.call(); };
        parts.signedIn = [this] { return signedIn; };
        parts.toolExists = [](const QString &key) { return key == "smart_portfolio"; };
        parts.openTool = [this](const QString &key) { opened << key; };
        // Joins event and banner id, as in "promo_banner_shown:older".
        parts.log = [this](const QString &event, const QString &id) { events << event + ":" + id; };
        companions = std::make_unique<PromoBannerCompanions>(clock, boxes, stage, std::move(parts));
    }

    // Starts a showing that the test drives to its end.
    void start() { running = std::make_unique<QCoro::Task<>>(companions->showDueBanner()); }
    // Answers the newest request, so it also works after a second start(). It needs a showing that
    // has already asked for its listing.
    void list(QList<PromoBanner> banners) { listings.answer(listings.count() - 1, std::move(banners)); }
    bool finished() const { return running && running->isReady(); }

    test::FakeClock clock {Evening};
    test::BannerBoxes boxes;
    FakeStage stage;
    test::HeldCalls<QList<PromoBanner>> listings;
    bool signedIn = true;
    QStringList opened;
    QStringList events;
    // Declared after the clock, boxes, stage and listings it works with, so it is destroyed before
    // them.
    std::unique_ptr<PromoBannerCompanions> companions;
    std::unique_ptr<QCoro::Task<>> running;
};

} // namespace

TEST_F(BannerPopup, TheNewestDueBannerShows_MarkedBeforeItOpens_TheButtonOpensItsTool)
{
    // Shown a minute ago with frequency once, so the first banner in the list is passed over for
    // the next one.
    boxes.values.insert("promo_banner_seen_newer", PromoBannerSeenStore::seenText(Evening.addSecs(-60)));
    start();
    EXPECT_TRUE(companions->bannerInProgress());
    list({banner("newer", PromoBannerFrequency::once),
        banner("older", PromoBannerFrequency::daily, PromoBannerAction::feature, "smart_portfolio")});
    EXPECT_EQ(stage.preloaded, (QStringList {"https://x/older.png"})) << "the newer one is not due";
    // Runs the showing on through the page check, the marking and the opening of the dialog, where
    // it stops again.
    stage.pictures.answer(0, true);
    // The dialog is still unanswered here, so a showing cut off at this point already counts as
    // seen.
    EXPECT_TRUE(boxes.values.contains("promo_banner_seen_older")) << "marked before the dialog";
    EXPECT_EQ(stage.shown, (QStringList {"older"}));
    EXPECT_EQ(events, (QStringList {"promo_banner_shown:older"}));
    // True stands for the button: it logs the click and opens the tool under the banner's feature
    // key.
    stage.dialogs.answer(0, true);
    EXPECT_TRUE(finished());
    EXPECT_EQ(events, (QStringList {"promo_banner_shown:older", "promo_banner_clicked:older"}));
    EXPECT_EQ(opened, (QStringList {"smart_portfolio"}));
    EXPECT_FALSE(companions->bannerInProgress());
    EXPECT_EQ(stage.attempts, 1);
}

TEST_F(BannerPopup, ClosingRunsNoAction_FeatureBannersThatNameNoToolAreSkipped)
{
    start();
    list({banner("gone-tool", PromoBannerFrequency::daily, PromoBannerAction::feature, "no_such_tool"),
        banner("no-key", PromoBannerFrequency::daily, PromoBannerAction::feature),
        banner("notice", PromoBannerFrequency::daily)});
    // The first two are skipped before any picture is asked for: one names a tool that toolExists
    // does not know, the other has no key. Asserted, because the answers below need these calls to
    // exist.
    ASSERT_EQ(stage.preloaded, (QStringList {"https://x/notice.png"}));
    stage.pictures.answer(0, true);
    stage.dialogs.answer(0, false);
    EXPECT_TRUE(finished());
    EXPECT_EQ(events, (QStringList {"promo_banner_shown:notice", "promo_banner_closed:notice"}));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(BannerPopup, APictureThatFailsOrTakesTooLong_ShowsNothing_AndTheBannerStaysDue)
{
    // Both rounds share one fixture. The second can only work because the first left the banner
    // unmarked.
    for (const bool timesOut : {false, true}) {
        start();
        list({banner("b", PromoBannerFrequency::once)});
        // Reaching the limit exactly is enough. The picture of this round is never answered.
        if (timesOut)
            clock.advance(PromoBannerCompanions::PictureLimit);
        else
            stage.pictures.answer(stage.pictures.count() - 1, false);
        EXPECT_TRUE(finished()) << timesOut;
        EXPECT_TRUE(stage.shown.isEmpty()) << timesOut;
        // Uses the clock's present time, which the timeout round has moved on.
        EXPECT_TRUE(companions->seen().isDue(banner("b", PromoBannerFrequency::once), clock.now())) << timesOut;
    }
}

TEST_F(BannerPopup, APageOverHome_WhileThePictureLoads_ShowsNothing)
{
    start();
    list({banner("b", PromoBannerFrequency::once)});
    // The page was current at the start, so this shows that it is asked again once the picture is
    // there, and before the banner is marked.
    stage.current = false;
    stage.pictures.answer(0, true);
    EXPECT_TRUE(finished());
    EXPECT_TRUE(stage.shown.isEmpty());
    EXPECT_FALSE(boxes.values.contains("promo_banner_seen_b"));
}

TEST_F(BannerPopup, NoUserWithin32Rounds_OrAListingOver8Seconds_ShowsNothing)
{
    signedIn = false;
    start();
    // Stops one round short of the last: with 32 rounds, 31 have passed.
    clock.advance(PromoBannerCompanions::UserPoll * (PromoBannerCompanions::UserPolls - 1));
    EXPECT_FALSE(finished()) << "still waiting for a user";
    clock.advance(PromoBannerCompanions::UserPoll);
    EXPECT_TRUE(finished()) << "the 32nd round ends it without waiting for the listing";
    EXPECT_FALSE(companions->bannerInProgress());
    // Answers the listing asked for at the start, whose showing is already over.
    list({banner("b", PromoBannerFrequency::everyLaunch)});
    EXPECT_TRUE(stage.preloaded.isEmpty()) << "a listing that comes later shows nothing";

    signedIn = true;
    start();
    // With a user signed in and no answer given, the listing's own limit is what ends this
    // showing.
    clock.advance(PromoBannerCompanions::ListingLimit);
    EXPECT_TRUE(finished());
    EXPECT_TRUE(stage.preloaded.isEmpty());
    EXPECT_FALSE(companions->bannerInProgress());
}

TEST_F(BannerPopup, BackAfterAnHour_StartsANewSession_ShorterAbsencesDoNothing)
{
    start();
    list({banner("e", PromoBannerFrequency::everyLaunch)});
    stage.pictures.answer(0, true);
    stage.dialogs.answer(0, false);
    ASSERT_TRUE(finished());

    // Below the hour not even a listing is asked for, so the count stays at the one from the first
    // showing.
    running = std::make_unique<QCoro::Task<>>(companions->showBannerAfterReturn(59min));
    EXPECT_TRUE(finished());
    EXPECT_EQ(listings.count(), 1) << "59 minutes: nothing";

    // The hour itself counts as long enough. The box still holds the time of the first showing,
    // which does not hold back an everyLaunch banner.
    running = std::make_unique<QCoro::Task<>>(companions->showBannerAfterReturn(60min));
    list({banner("e", PromoBannerFrequency::everyLaunch)});
    EXPECT_EQ(stage.preloaded.size(), 2) << "the session's memory was cleared";
    stage.pictures.answer(1, true);
    stage.dialogs.answer(1, false);
    EXPECT_TRUE(finished());
    EXPECT_EQ(stage.shown, (QStringList {"e", "e"}));
}

TEST_F(BannerPopup, ASecondCallWhileOneRuns_ReturnsAtOnce)
{
    start();
    auto second = companions->showDueBanner();
    EXPECT_TRUE(second.isReady());
    // Two hours would start a new session, but the running showing comes first.
    auto afterReturn = companions->showBannerAfterReturn(2h);
    EXPECT_TRUE(afterReturn.isReady());
    EXPECT_EQ(listings.count(), 1);
    // An empty list ends the first showing without a picture or dialog.
    list({});
    EXPECT_TRUE(finished());
}

TEST(BannerPresenter, HeldBack_NoPictureIsAskedFor_AndTheBannerStaysDue_UntilLetGo)
{
    test::FakeClock clock {Evening};
    test::BannerBoxes boxes;
    PromoBannerPresenter presenter;
    QObject host;
    presenter.attach(&host, true);
    test::HeldCalls<QList<PromoBanner>> listings;
    // The tool and log parts stay unset: the banner has no action, and no dialog opens in this
    // test.
    PromoBannerParts parts;
    parts.fetchLive = [&listings] { return listings.call(); };
    parts.signedIn = [] { return true; };
    PromoBannerCompanions companions(clock, boxes, presenter, std::move(parts));
    QSignalSpy asked(&presenter, &PromoBannerPresenter::preloadRequested);
    const PromoBanner b = banner("b", PromoBannerFrequency::once);

    // Set before the showing starts. The listing is still fetched, but the showing ends before it
    // asks for the picture, so the banner is not marked.
    presenter.setHeldBack(true);
    QCoro::Task<> held = companions.showDueBanner();
    listings.answer(0, {b});
    EXPECT_TRUE(held.isReady());
    EXPECT_EQ(asked.count(), 0);
    EXPECT_FALSE(presenter.expectingBanner()) << "the page settles";
    EXPECT_TRUE(companions.seen().isDue(b, clock.now()));

    presenter.setHeldBack(false);
    QCoro::Task<> letGo = companions.showDueBanner();
    // The second showing made its own request, hence index 1.
    listings.answer(1, {b});
    EXPECT_EQ(asked.count(), 1);
    presenter.detach(&host); // every open request ends unanswered
    // Polled rather than checked at once, so the showing may end a little after detach returns.
    EXPECT_TRUE(test::waitUntil([&letGo] { return letGo.isReady(); }));
}

namespace {

class HeldBanners final : public PromoBannerRepository {
public:
    QCoro::Task<QList<PromoBanner>> fetchLive() override { return listings.call(); }
    test::HeldCalls<QList<PromoBanner>> listings;
};

} // namespace

// The home page's run holds the companions while a showing waits for the
// user; the application's container may go first.
TEST(PromoBannerCompanionsProvider, AShowingThatOutlivesItsContainer_EndsWithoutReadingIt)
{
    // The test keeps its own references to the clock and the banners, so both can still be driven
    // once the container is gone.
    auto clock = std::make_shared<test::FakeClock>(Evening);
    auto banners = std::make_shared<HeldBanners>();
    test::DestroyedInPlace<ProviderContainer> container;
    // The overrides come before the first read, so that the companions are built from them.
    container->overrideWithValue<Clock>(clockProvider, clock);
    container->overrideWithValue<BoxStore>(boxStoreProvider, std::make_shared<test::BannerBoxes>());
    container->overrideWithValue<PromoBannerRepository>(promoBannerRepositoryProvider, banners);
    // This reference keeps the companions alive past the container.
    const std::shared_ptr<PromoBannerCompanions> companions = container->read(promoBannerCompanionsProvider);
    QCoro::Task<> showing = companions->showDueBanner();
    // Proves that the showing has already asked the container for the user, so later rounds would
    // be tempted to ask it again.
    ASSERT_TRUE(container->exists(userProvider)) << "nobody signed in: it polls";

    container.destroy();
    banners->listings.answer(0, {});
    // Runs through all the remaining rounds, each of which looks for a user, with the container
    // already destroyed.
    clock->advance(PromoBannerCompanions::UserPoll * PromoBannerCompanions::UserPolls);

    EXPECT_TRUE(showing.isReady());
    EXPECT_FALSE(companions->bannerInProgress());
    EXPECT_TRUE(container.untouched());
}
