/*
 * Renders a share card to an image file, keeps one file ready while the scope is active, and hands
 * it to the share sheet. Visibility reports and content changes start a delayed pre-render, while
 * share() takes the cached file or waits for a render. Both get their image through
 * captureShared(), which lets a second caller join a running render. A generation number marks
 * renders outdated by invalidate(), and a shared flag tells a coroutine after a wait that the
 * controller is gone.
 */
#include "kits/interface/brandedsharecontroller.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/base/errortext.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "kits/interface/brandedshare.h"
#include "kits/interface/quickshareimagerenderer.h"
#include "kits/interface/sharesheet.h"
#include "kits/interface/visiblefraction.h"

#include <QDir>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QQuickItem>
#include <QQuickWindow>

#include <filesystem>

#include <qcorofuture.h>

namespace tessaron {

namespace {

BrandedShareController *s_active = nullptr;

const QString shareFailedText = QStringLiteral("Could not create the image. Please retry.");
const QString pngType = QStringLiteral("image/png");
const QString shareFailedLog = QStringLiteral("BrandedShareScope: capture/share failed");
const QString prewarmFailedLog = QStringLiteral("BrandedShareScope: pre-render failed (non-fatal)");

[[noreturn]] void throwNotWritten(const QString &path)
{
    throw std::filesystem::filesystem_error(
        "Share image was not written", path.toStdString(), std::make_error_code(std::errc::no_such_file_or_directory));
}

} // namespace

BrandedShareController::BrandedShareController(QObject *parent) : QObject(parent), m_folder(QDir::tempPath())
{
    becomeActive(this);
}

BrandedShareController::BrandedShareController(const Dependencies &dependencies, QObject *parent)
    : QObject(parent),
      m_clock(&dependencies.clock),
      m_sheet(&dependencies.sheet),
      m_renderer(&dependencies.renderer),
      m_folder(dependencies.folder)
{
    becomeActive(this);
}

// The flag is cleared first: waiting coroutines hold their own reference to it and may resume
// after the members are gone.
BrandedShareController::~BrandedShareController()
{
    *m_alive = false;
    if (isActive())
        becomeActive(nullptr);
    m_prewarmTimer.reset();
    ++m_generation;
    m_cached.reset();
}

void BrandedShareController::componentComplete()
{
    // Dependencies given to the constructor are kept; only a controller made without them asks the
    // engine's providers.
    if (m_clock && m_sheet)
        return;
    ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this));
    if (!container) {
        qmlWarning(this) << "BrandedShareController: this engine has no providers; sharing is off";
        return;
    }
    m_heldClock = container->read(clockProvider);
    m_heldSheet = container->read(shareSheetProvider);
    m_clock = m_heldClock.get();
    m_sheet = m_heldSheet.get();
}

BrandedShareController *BrandedShareController::activeScope()
{
    return s_active;
}

void BrandedShareController::becomeActive(BrandedShareController *scope)
{
    // The new scope is stored before either signal goes out, so a slot that calls isActive()
    // already gets the new answer.
    BrandedShareController *previous = std::exchange(s_active, scope);
    if (previous == scope)
        return;
    if (previous)
        emit previous->activeChanged();
    if (scope)
        emit scope->activeChanged();
}

QString BrandedShareController::cachedFile() const
{
    return m_cached ? m_cached->path() : QString();
}

void BrandedShareController::setContentKey(const QVariant &key)
{
    if (key == m_contentKey)
        return;
    m_contentKey = key;
    emit contentKeyChanged();
    // The cached image shows the old content, so it must go before a new pre-render is scheduled.
    invalidate();
    if (m_prewarm && isActive())
        schedulePrewarm(prewarmDelay);
}

QString BrandedShareController::subject() const
{
    return BrandedShare::subject(m_symbol, m_brandName);
}

void BrandedShareController::setQuickRenderer(QuickShareImageRenderer *renderer)
{
    if (renderer == m_quickRenderer)
        return;
    m_quickRenderer = renderer;
    m_renderer = renderer;
    emit rendererChanged();
}

// Exactly half visible is enough. A scope that falls below half clears the active place only if it
// still holds it, so it cannot push out another scope that has taken over.
void BrandedShareController::reportVisibility(double visibleFraction)
{
    if (visibleFraction >= visibleEnough) {
        becomeActive(this);
        if (m_prewarm)
            schedulePrewarm(prewarmDelay);
    } else if (isActive()) {
        becomeActive(nullptr);
        invalidate();
    }
}

void BrandedShareController::invalidate()
{
    m_prewarmTimer.reset();
    // A render already running is not stopped; runPrewarm() sees that the number has moved on and
    // leaves its image uncached.
    ++m_generation;
    setCached(nullptr);
}

void BrandedShareController::setCached(ShareImage image)
{
    if (image == m_cached)
        return;
    m_cached = std::move(image); // a dropped image is deleted once no share holds it
    emit cachedFileChanged();
}

void BrandedShareController::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void BrandedShareController::schedulePrewarm(std::chrono::milliseconds delay)
{
    if (!m_clock)
        return;
    m_prewarmTimer = m_clock->singleShot(delay, [this] {
        m_prewarmTimer.reset();
        startDetached(runPrewarm());
    });
}

QCoro::Task<> BrandedShareController::runPrewarm()
{
    // The cached file is looked up on disk too, since it may have been removed from the folder
    // meanwhile.
    if ((m_cached && m_cached->exists()) || m_inFlight || !m_renderer)
        co_return;
    // Both are copied before the wait. If the number was 3 at the start and invalidate() made it 4
    // during the render, the image is dropped.
    const auto alive = m_alive;
    const int generation = m_generation;
    try {
        ShareImage image = co_await captureShared();
        if (!*alive)
            co_return;
        // A share may already have taken this render while it was running.
        if (generation == m_generation && !image->wasShared())
            setCached(std::move(image));
    } catch (...) {
        // A scope that went away mid-render has nothing to report.
        if (*alive)
            AppLogger::e(prewarmFailedLog, errorText(std::current_exception()));
    }
}

QCoro::Task<ShareImage> BrandedShareController::captureShared()
{
    // Held here: a capture that fails at once has forgotten itself before it returns.
    QFuture<ShareImage> pending;
    if (m_inFlight) {
        pending = *m_inFlight;
    } else {
        QPromise<ShareImage> promise;
        pending = promise.future();
        // Stored before capture() starts, because a render that ends at once resets m_inFlight
        // within that call. Stored afterwards, the finished future would stay and later callers
        // would get its old image.
        m_inFlight = pending;
        promise.start();
        startDetached(capture(std::move(promise)));
    }
    ShareImage image = co_await pending;
    co_return image;
}

QCoro::Task<> BrandedShareController::capture(QPromise<ShareImage> promise)
{
    // What is needed after the wait is copied to locals, since the controller may be destroyed
    // during the render.
    const auto alive = m_alive;
    const std::shared_ptr<Clock> heldClock = m_heldClock;
    Clock &clock = *m_clock;
    const QString folder = m_folder;
    try {
        // Thrown inside the try, a missing renderer becomes a failed future, which the waiting
        // callers handle like any failed render.
        if (!m_renderer)
            throw std::runtime_error("the share scope has no renderer");
        QImage image = co_await m_renderer->render(clock);
        promise.addResult(ShareImageFile::write(image, folder, clock.now()));
    } catch (...) {
        promise.setException(std::current_exception());
    }
    promise.finish();
    // Frees the place for the next render; otherwise later callers would keep getting this same
    // image.
    if (*alive)
        m_inFlight.reset();
}

QCoro::Task<> BrandedShareController::share(QRectF origin)
{
    // The flag is raised before the first wait, so a second request during the render or while the
    // sheet is open ends here.
    if (m_busy)
        co_return;
    setBusy(true);
    const auto alive = m_alive;
    // Keeps a sheet obtained from the providers alive through the wait, even if the controller
    // goes.
    const std::shared_ptr<ShareSheet> heldSheet = m_heldSheet;
    try {
        if (!m_sheet || !m_clock)
            throw std::runtime_error(std::string("the share scope has no share sheet"));
        ShareSheet &sheet = *m_sheet;
        // This reference keeps the file while the sheet is open, even if a content change empties
        // the cache meanwhile.
        ShareImage image;
        if (m_cached && m_cached->exists()) {
            image = m_cached;
        } else {
            ShareImage rendered = co_await captureShared();
            if (!*alive)
                co_return;
            image = std::move(rendered);
        }
        if (!image->exists())
            throwNotWritten(image->path());
        // Marked before the sheet opens, so a pre-render that resumes later from the same capture
        // does not cache this image.
        image->markShared();
        const QStringList files {image->path()};
        QCoro::Task<> sheetClosed = sheet.share(files, pngType, m_shareText, subject(), origin);
        co_await std::move(sheetClosed);
        if (!*alive)
            co_return;
        // The next share renders afresh; this image goes when `image` does.
        setCached(nullptr);
        if (isActive())
            schedulePrewarm(prewarmAfterShare);
    } catch (...) {
        AppLogger::e(shareFailedLog, errorText(std::current_exception()));
        if (*alive)
            emit errorSnackBar(shareFailedText);
    }
    // Reached after success and failure alike, so a failed attempt can be repeated.
    if (*alive)
        setBusy(false);
}

QQuickItem *BrandedShareController::watchedItem() const
{
    return m_watchedItem;
}

void BrandedShareController::setWatchedItem(QQuickItem *item)
{
    if (item == m_watchedItem)
        return;
    if (m_watchedItem)
        disconnect(m_watchedItem, nullptr, this, nullptr);
    m_watchedItem = item;
    // With no last fraction, the next frame reports even if the new item is exactly as visible as
    // the old one.
    m_lastFraction.reset();
    watchWindow(item ? item->window() : nullptr);
    if (item)
        connect(item, &QQuickItem::windowChanged, this, &BrandedShareController::watchWindow);
    emit watchedItemChanged();
}

void BrandedShareController::watchWindow(QQuickWindow *window)
{
    disconnect(m_frameConnection);
    // Every frame may have moved the scope (scrolling, a page change); a
    // report follows only when its visible share changed.
    if (window)
        m_frameConnection
            = connect(window, &QQuickWindow::afterAnimating, this, &BrandedShareController::checkVisibility);
}

void BrandedShareController::checkVisibility()
{
    const double fraction = visibleFraction(m_watchedItem);
    // qFuzzyCompare is unsuited to values at zero, so 1 is added to both sides: two hidden frames
    // compare 1 with 1.
    if (m_lastFraction && qFuzzyCompare(1 + *m_lastFraction, 1 + fraction))
        return;
    m_lastFraction = fraction;
    reportVisibility(fraction);
}

} // namespace tessaron

#include "moc_brandedsharecontroller.cpp"
