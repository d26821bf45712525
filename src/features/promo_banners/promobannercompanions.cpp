/*
 * Runs one attempt at a time to show a banner: pick a due one, load its picture, mark it as shown,
 * present it, then act on the answer. The fetch starts before the wait for a signed-in user, so
 * the two overlap. After the slow steps the attempt asks the stage again whether the page is still
 * current, and ends quietly if not. The providers at the end connect these steps to the
 * repository, router and analytics, and keep alive what the companions hold by reference.
 */
#include "features/promo_banners/promobannercompanions.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/base/errortext.h"
#include "core/base/timelimit.h"
#include "core/di/clockprovider.h"
#include "core/routers/routerproviders.h"
#include "core/services/serviceproviders.h"
#include "core/storage/storageproviders.h"
#include "features/auth/authproviders.h"
#include "features/promo_banners/promobannerrepository.h"
#include "features/services/featurelinks.h"
#include "features/services/servicesqml.h"

#include <QPointer>
#include <QScopeGuard>

namespace tessaron {

namespace {

const QString BannerShown = QStringLiteral("promo_banner_shown");
const QString BannerClicked = QStringLiteral("promo_banner_clicked");
const QString BannerClosed = QStringLiteral("promo_banner_closed");

// Everything is taken by value: the task runs detached, so references to the caller's strings
// could dangle once it suspends.
QCoro::Task<> logBannerEvent(std::shared_ptr<AnalyticsService> analytics, QString event, QString bannerId)
{
    // Nobody awaits the detached task, so a failure is logged here and does not disturb the
    // banner.
    try {
        QVariantMap parameters;
        parameters.insert(QStringLiteral("banner_id"), bannerId);
        co_await analytics->logCustomEvent(event, parameters);
    } catch (const std::exception &error) {
        AppLogger::w(QStringLiteral("PromoBannerDialog analytics failed: ") + errorText(error));
    }
}

} // namespace

PromoBannerCompanions::PromoBannerCompanions(
    Clock &clock, BoxStore &store, PromoBannerStage &stage, PromoBannerParts parts)
    : m_clock(clock), m_stage(stage), m_parts(std::move(parts)), m_seen(store)
{
}

QCoro::Task<> PromoBannerCompanions::showDueBanner()
{
    // Set before the first suspension, the flag turns a second call made during any wait into a
    // no-op.
    if (m_inProgress)
        co_return;
    m_inProgress = true;
    // The guard runs on every way out, an exception included, so the flag cannot stay set and
    // block later attempts. The flag is cleared before the stage hears that the attempt ended.
    const auto cleared = qScopeGuard([this] {
        m_inProgress = false;
        m_stage.attemptEnded();
    });
    try {
        co_await showOne();
    } catch (const std::exception &error) {
        // A listing that exceeds its time limit also lands here, since pick() lets the exception
        // through.
        AppLogger::w(QStringLiteral("PromoBannerDialog failed"), errorText(error));
    }
}

QCoro::Task<> PromoBannerCompanions::showBannerAfterReturn(std::chrono::milliseconds away)
{
    // Exactly 3,600,000 ms away is enough; one less is not. The flag is tested here as well, so
    // that a return during a showing does not start a new session under it.
    if (away < LongAbsence || m_inProgress)
        co_return;
    m_seen.startNewSession();
    co_await showDueBanner();
}

// The order matters: the picture comes before the mark, and the mark before the dialog.
QCoro::Task<> PromoBannerCompanions::showOne()
{
    const std::optional<PromoBanner> banner = co_await pick();
    if (!banner || !m_stage.pageCurrent())
        co_return;
    const bool loaded = co_await pictureLoaded(*banner);
    // Nothing is marked for a picture that did not come: the banner stays due.
    if (!loaded || !m_stage.pageCurrent())
        co_return;
    // Marked before it opens, so a dialog that fails to open still counts.
    co_await m_seen.markShown(*banner, m_clock.now());
    // Marking is a wait too, so the page is asked once more before the dialog opens.
    if (!m_stage.pageCurrent())
        co_return;
    const QString id = banner->id.value_or(QString());
    if (m_parts.log)
        m_parts.log(BannerShown, id);
    // Suspends until the dialog is answered, so the attempt counts as in progress for as long as
    // the banner is open. True means the main button, and anything else is logged as closed.
    const bool primary = co_await m_stage.present(*banner);
    if (m_parts.log)
        m_parts.log(primary ? BannerClicked : BannerClosed, id);
    if (primary && banner->action == PromoBannerAction::feature && banner->featureKey && m_parts.openTool)
        m_parts.openTool(*banner->featureKey);
}

// Asks up to 32 times with 250 ms after each refusal, about 8 seconds in all, and returns at once
// when the user is already there. With no signedIn function it waits the full time and gives
// false.
QCoro::Task<bool> PromoBannerCompanions::waitForUser()
{
    for (int round = 0; round < UserPolls; ++round) {
        if (m_parts.signedIn && m_parts.signedIn())
            co_return true;
        co_await m_clock.sleep(UserPoll);
    }
    co_return false;
}

QCoro::Task<std::optional<PromoBanner>> PromoBannerCompanions::pick()
{
    // The listing runs while the signed-in user is awaited.
    QCoro::Task<QList<PromoBanner>> listing = withTimeLimit(m_clock, ListingLimit, m_parts.fetchLive());
    // Nobody signed in: give up at once; the listing runs on unheard (its
    // task ends by itself, and its failure is no one's concern).
    const bool signedIn = co_await waitForUser();
    if (!signedIn)
        co_return std::nullopt;
    QList<PromoBanner> banners = co_await std::move(listing);
    // One instant is used for the whole list, so every banner is judged against the same time.
    const QDateTime now = m_clock.now();
    // The first match wins, so the order in which the listing arrives decides between several due
    // banners.
    for (const PromoBanner &banner : banners) {
        if (m_seen.isDue(banner, now) && passesAction(banner))
            co_return banner;
    }
    co_return std::nullopt;
}

bool PromoBannerCompanions::passesAction(const PromoBanner &banner) const
{
    if (banner.action == PromoBannerAction::none)
        return true;
    // A banner whose tool this app does not know is passed over, and the next one gets its chance.
    // Without a toolExists function no feature banner passes.
    return banner.featureKey && m_parts.toolExists && m_parts.toolExists(*banner.featureKey);
}

QCoro::Task<bool> PromoBannerCompanions::pictureLoaded(const PromoBanner &banner)
{
    // Only the time limit is turned into false; other errors go on to showDueBanner(), which logs
    // them.
    try {
        const bool loaded = co_await withTimeLimit(m_clock, PictureLimit, m_stage.preload(banner.imageUrl.trimmed()));
        co_return loaded;
    } catch (const TimeoutError &) {
        co_return false;
    }
}

// The companions present on this object and the QML watch reads the same provider, so both sides
// meet in one presenter.
const Provider<PromoBannerPresenter> promoBannerPresenterProvider {"promoBannerPresenterProvider",
    [](Ref &) { return std::make_shared<PromoBannerPresenter>(); }, ProviderLifetime::KeepAlive};

const Provider<PromoBannerCompanions> promoBannerCompanionsProvider {"promoBannerCompanionsProvider",
    [](Ref &ref) {
        // A showing that waits (for the user, a picture, the dialog) holds the
        // companions, and may outlive the container it reads afterwards.
        const QPointer<ProviderContainer> container(&ref.container());
        std::shared_ptr<Clock> clock = ref.watch(clockProvider);
        std::shared_ptr<BoxStore> store = ref.watch(boxStoreProvider);
        std::shared_ptr<PromoBannerPresenter> presenter = ref.watch(promoBannerPresenterProvider);
        std::shared_ptr<PromoBannerRepository> repository = ref.watch(promoBannerRepositoryProvider);
        std::shared_ptr<AnalyticsService> analytics = ref.watch(analyticsServiceProvider);
        PromoBannerParts parts;
        parts.fetchLive = [repository] { return repository->fetchLive(); };
        parts.signedIn = [container] {
            if (!container)
                return false;
            // Read afresh on each poll, so a sign-in during the wait is noticed.
            const std::shared_ptr<UserNotifier> users = container->read(userProvider);
            return users->user().has_value();
        };
        parts.toolExists = [](const QString &key) { return FeatureLinks::resolve(key).has_value(); };
        parts.openTool = [container](const QString &key) {
            // The key is resolved again at the moment of opening, and an unknown key or a vanished
            // container makes the tap do nothing.
            const std::optional<ServiceItem> item = FeatureLinks::resolve(key);
            if (!item || !container)
                return;
            std::shared_ptr<Router> router = container->read(appRouterProvider);
            container->read(serviceOpenerProvider)->open(router.get(), item->title);
        };
        parts.log = [analytics](const QString &event, const QString &id) {
            startDetached(logBannerEvent(analytics, event, id));
        };
        // The companions store plain references to the clock, the box and the presenter. The
        // pointer returned below therefore owns all four through its deleter, which drops the
        // companions explicitly first, while the three others still exist.
        auto companions = std::make_shared<PromoBannerCompanions>(*clock, *store, *presenter, std::move(parts));
        // The clock, the box and the presenter stay while the companions live.
        return std::shared_ptr<PromoBannerCompanions>(companions.get(),
            [companions, clock, store, presenter](PromoBannerCompanions *) mutable { companions.reset(); });
    },
    ProviderLifetime::KeepAlive};

} // namespace tessaron

#include "moc_promobannercompanions.cpp"
