#pragma once

#include "features/home/homepage.h"

#include <memory>

namespace tessaron {

class FeedbackEngagementTracker;
class FeedbackPromptGate;
class ShakeReportSink;

// The home page's feedback half: the engagement counters and the automatic
// prompt. Banners are another companion's, handed in and asked as they are.
class FeedbackHomeCompanions : public HomeCompanions {
public:
    FeedbackHomeCompanions(std::shared_ptr<FeedbackEngagementTracker> tracker, std::shared_ptr<FeedbackPromptGate> gate,
        std::shared_ptr<HomeCompanions> banners);

    void appStarted() override;
    void appForeground() override;
    void appBackground() override;
    QCoro::Task<> showDueBanner() override;
    QCoro::Task<> showBannerAfterReturn(std::chrono::milliseconds away) override;
    bool bannerInProgress() const override;
    QCoro::Task<> maybeShowFeedbackPrompt(bool marketLive) override;

private:
    std::shared_ptr<FeedbackEngagementTracker> m_tracker;
    std::shared_ptr<FeedbackPromptGate> m_gate;
    std::shared_ptr<HomeCompanions> m_banners;
};

// The companions of the running program, for homeCompanionsProvider, with
// the banners' companion.
std::shared_ptr<HomeCompanions> makeFeedbackHomeCompanions(Ref &ref, std::shared_ptr<HomeCompanions> banners);
// The shake handling of the running program, for shakeReportSinkProvider.
std::shared_ptr<ShakeReportSink> makeFeedbackShakeReport(Ref &ref);

} // namespace tessaron
