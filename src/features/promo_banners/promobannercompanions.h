#pragma once

#include "features/home/homepage.h"
#include "features/promo_banners/promobanner.h"
#include "features/promo_banners/promobannerpresenter.h"
#include "features/promo_banners/promobannerseenstore.h"

#include <QList>

#include <chrono>
#include <functional>

namespace tessaron {

class BoxStore;
class Clock;

// What the banner pop-up reaches outside itself.
struct PromoBannerParts {
    std::function<QCoro::Task<QList<PromoBanner>>()> fetchLive;
    std::function<bool()> signedIn;
    // The tools catalogue knows the feature key.
    std::function<bool(const QString &)> toolExists;
    std::function<void(const QString &)> openTool;
    // An analytics event with the banner's id.
    std::function<void(const QString &, const QString &)> log;
};

// The home page's announcement banner: after the first frame, and again
// after an hour or more away, at most one live and due banner whose picture
// loaded pops up over the home page while nothing covers it. The other
// companions (engagement, feedback prompt) are not these.
class PromoBannerCompanions : public HomeCompanions {
public:
    static constexpr std::chrono::milliseconds ListingLimit {8000};
    static constexpr std::chrono::milliseconds UserPoll {250};
    static constexpr int UserPolls = 32;
    static constexpr std::chrono::milliseconds PictureLimit {10000};
    static constexpr std::chrono::milliseconds LongAbsence {3600 * 1000};

    PromoBannerCompanions(Clock &clock, BoxStore &store, PromoBannerStage &stage, PromoBannerParts parts);

    QCoro::Task<> showDueBanner() override;
    QCoro::Task<> showBannerAfterReturn(std::chrono::milliseconds away) override;
    bool bannerInProgress() const override { return m_inProgress; }

    PromoBannerSeenStore &seen() { return m_seen; }

private:
    QCoro::Task<> showOne();
    QCoro::Task<std::optional<PromoBanner>> pick();
    QCoro::Task<bool> waitForUser();
    QCoro::Task<bool> pictureLoaded(const PromoBanner &banner);
    bool passesAction(const PromoBanner &banner) const;

    Clock &m_clock;
    PromoBannerStage &m_stage;
    PromoBannerParts m_parts;
    PromoBannerSeenStore m_seen;
    bool m_inProgress = false;
};

// One for the run, so the session's memory of shown banners lasts it.
extern const Provider<PromoBannerPresenter> promoBannerPresenterProvider;
extern const Provider<PromoBannerCompanions> promoBannerCompanionsProvider;

// QML: PromoBannerPresenterWatch { id: banners } gives banners.value.
class PromoBannerPresenterWatch : public ProviderWatchOf<PromoBannerPresenter> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::PromoBannerPresenter *value READ value NOTIFY valueChanged)
public:
    explicit PromoBannerPresenterWatch(QObject *parent = nullptr)
        : ProviderWatchOf(promoBannerPresenterProvider, parent)
    {
    }
};

} // namespace tessaron
