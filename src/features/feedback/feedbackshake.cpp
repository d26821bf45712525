/*
 * Answers a shake by taking a picture of the current page and then opening the feedback sheet with
 * it. shaken() starts report() detached; report() checks that a sheet may open, awaits
 * captureFeedbackScreen() and passes the picture to the gate. m_opening spans that whole path and
 * keeps a second shake out.
 */
#include "features/feedback/feedbackshake.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/base/errortext.h"
#include "core/base/timelimit.h"
#include "core/storage/boxstore.h"
#include "features/feedback/feedbackprompt.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QUrl>

#include <qcorosignal.h>

namespace tessaron {

namespace {

constexpr std::chrono::milliseconds GrabLimit {5000};

// Takes the pointer by value so that the coroutine frame keeps the grab alive until its ready
// signal arrives.
QCoro::Task<QImage> grabbed(QSharedPointer<QQuickItemGrabResult> result)
{
    co_await qCoro(result.data(), &QQuickItemGrabResult::ready);
    co_return result->image();
}

} // namespace

QCoro::Task<std::optional<FeedbackImage>> captureFeedbackScreen(QQuickItem *boundary, double pixelRatio, Clock &clock)
{
    try {
        // A grab needs a window and a real area, so anything less ends here without a picture.
        if (!boundary || !boundary->window() || boundary->width() <= 0 || boundary->height() <= 0)
            co_return std::nullopt;
        const QSize target = feedbackCaptureSize(boundary->size(), pixelRatio);
        QSharedPointer<QQuickItemGrabResult> result = boundary->grabToImage(target);
        if (!result)
            co_return std::nullopt;
        // Named tasks: GCC 12 may destroy an awaited call's arguments twice.
        QCoro::Task<QImage> grabbing = withTimeLimit(clock, GrabLimit, grabbed(result));
        QImage picture = co_await std::move(grabbing);
        // The image is already held in picture, so the grab is let go before the encoding starts.
        result.reset();
        QCoro::Task<FeedbackImage> encoding = feedbackJpegOf(std::move(picture));
        FeedbackImage image = co_await std::move(encoding);
        co_return image;
    } catch (...) {
        // Running into the time limit also lands here if it throws, and is logged like any other
        // failure.
        AppLogger::w(QStringLiteral("Feedback screen capture failed"), errorText(std::current_exception()));
    }
    co_return std::nullopt;
}

bool shakeToReportEnabled(const BoxStore *store)
{
    if (!store || !store->isBoxOpen(QStringLiteral("cache_metadata")))
        return false;
    const std::optional<QJsonValue> value
        = store->get(QStringLiteral("cache_metadata"), QStringLiteral("shake_to_report_enabled"));
    // A stored text "true" or a number 1 fails isBool and leaves the feature off.
    return value && value->isBool() && value->toBool();
}

FeedbackShakeReport::FeedbackShakeReport(Parts parts) : m_parts(std::move(parts)) { }

bool FeedbackShakeReport::isQuietLocation(const std::optional<QString> &location)
{
    // Taking the path drops the query: "/login?next=/home" is quiet, while "/login/help" is not.
    // No location gives an empty path, which is not quiet, so report() tests for that itself.
    const QString path = location ? QUrl(*location).path() : QString();
    return path == u"/splash" || path == u"/login" || path == u"/signup" || path == u"/auth/action";
}

void FeedbackShakeReport::shaken(QQuickItem *boundary)
{
    startDetached(report(boundary));
}

QCoro::Task<> FeedbackShakeReport::report(QQuickItem *boundary)
{
    const std::shared_ptr<FeedbackPromptGate> gate = m_parts.gate;
    const std::optional<QString> location = m_parts.location ? m_parts.location() : std::nullopt;
    bool signedIn = false;
    try {
        signedIn = m_parts.signedIn && m_parts.signedIn();
    } catch (...) {
        // A check that throws counts as signed out.
        signedIn = false;
    }
    if (m_opening || gate->isShowing() || gate->isSheetOpen() || !signedIn || !location || isQuietLocation(location))
        co_return;
    // Set before the first suspension, because during the capture the gate does not yet know of
    // the coming sheet.
    m_opening = true;
    AppLogger::i(QStringLiteral("Shake to report on ") + *location);
    QPointer<QQuickItem> item(boundary);
    double ratio = 2.0;
    if (item && item->window())
        ratio = item->window()->effectiveDevicePixelRatio();
    // Captured before the sheet opens, so the picture shows the page beneath. The item is touched
    // only before the capture first suspends, so it may go away while waiting. If there is no
    // picture, the sheet still opens.
    QCoro::Task<std::optional<FeedbackImage>> capturing = captureFeedbackScreen(item, ratio, *m_parts.clock);
    std::optional<FeedbackImage> shot = co_await std::move(capturing);
    try {
        QCoro::Task<std::optional<FeedbackPromptResult>> showing
            = gate->showNow(QStringLiteral("shake"), false, std::move(shot), *location, FeedbackSource::shake);
        co_await std::move(showing);
    } catch (...) {
        // Without this reset, one failed opening would block every later shake.
        m_opening = false;
        throw;
    }
    m_opening = false;
}

} // namespace tessaron
