/*
 * Joins the feedback feature to the home page and the shake handling. App lifecycle calls go first
 * to the engagement tracker and then to the wrapped banner companion, banner calls pass straight
 * through, and the prompt call goes to the gate. The two factories build these objects from the
 * providers.
 */
#include "features/feedback/feedbackhomecompanions.h"

#include "core/di/clockprovider.h"
#include "core/routers/routerproviders.h"
#include "features/feedback/engagementtracker.h"
#include "features/feedback/feedbackprompt.h"
#include "features/feedback/feedbackservices.h"
#include "features/feedback/feedbackshake.h"

namespace tessaron {

FeedbackHomeCompanions::FeedbackHomeCompanions(std::shared_ptr<FeedbackEngagementTracker> tracker,
    std::shared_ptr<FeedbackPromptGate> gate, std::shared_ptr<HomeCompanions> banners)
    : m_tracker(std::move(tracker)), m_gate(std::move(gate)), m_banners(std::move(banners))
{
}

void FeedbackHomeCompanions::appStarted()
{
    m_tracker->onAppStart();
    m_banners->appStarted();
}

void FeedbackHomeCompanions::appForeground()
{
    m_tracker->onForeground();
    m_banners->appForeground();
}

void FeedbackHomeCompanions::appBackground()
{
    m_tracker->onBackground();
    m_banners->appBackground();
}

QCoro::Task<> FeedbackHomeCompanions::showDueBanner()
{
    // The local copy keeps the banner companion alive while the coroutine is suspended, even if
    // this object is destroyed meanwhile.
    const std::shared_ptr<HomeCompanions> banners = m_banners;
    co_await banners->showDueBanner();
}

QCoro::Task<> FeedbackHomeCompanions::showBannerAfterReturn(std::chrono::milliseconds away)
{
    const std::shared_ptr<HomeCompanions> banners = m_banners;
    co_await banners->showBannerAfterReturn(away);
}

bool FeedbackHomeCompanions::bannerInProgress() const
{
    return m_banners->bannerInProgress();
}

QCoro::Task<> FeedbackHomeCompanions::maybeShowFeedbackPrompt(bool marketLive)
{
    // maybeShow() uses the gate's members again after the sheet closes, so the gate must live
    // until then; this copy sees to it.
    const std::shared_ptr<FeedbackPromptGate> gate = m_gate;
    co_await gate->maybeShow(marketLive);
}

std::shared_ptr<HomeCompanions> makeFeedbackHomeCompanions(Ref &ref, std::shared_ptr<HomeCompanions> banners)
{
    return std::make_shared<FeedbackHomeCompanions>(
        ref.watch(feedbackEngagementTrackerProvider), ref.watch(feedbackPromptGateProvider), std::move(banners));
}

std::shared_ptr<ShakeReportSink> makeFeedbackShakeReport(Ref &ref)
{
    ProviderContainer &container = ref.container();
    FeedbackShakeReport::Parts parts;
    parts.gate = ref.watch(feedbackPromptGateProvider);
    parts.clock = ref.watch(clockProvider);
    parts.signedIn = [check = ref.watch(signedInCheckProvider)] { return (*check)(); };
    // The route is looked up at the time of the call, so it is the page then on screen. The
    // container is captured by reference and must outlive the returned sink. An empty route or a
    // failing router gives no location instead of an error.
    parts.location = [&container]() -> std::optional<QString> {
        try {
            const QString location = container.read(appRouterProvider)->currentLocation();
            return location.isEmpty() ? std::nullopt : std::optional<QString>(location);
        } catch (...) {
            return std::nullopt;
        }
    };
    return std::make_shared<FeedbackShakeReport>(std::move(parts));
}

} // namespace tessaron
