/*
 * Orders a scanner's calls: the first load is queued, a refresh runs the discovery before the
 * scan, and filter changes scan after a pause. The flags that steer this live in the subclass's
 * state, and publishViews turns them into the base notifier's loading or finished state.
 */
#include "features/scanner_kit/scannotifier.h"

#include "core/base/clock.h"
#include "core/base/detached.h"

#include <QPointer>

namespace tessaron {

std::optional<QString> scanChoiceOf(const QVariant &choice)
{
    const QString text = choice.isValid() && !choice.isNull() ? choice.toString().trimmed() : QString();
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

QVariant scanChoiceValue(const std::optional<QString> &choice)
{
    return choice ? QVariant(*choice) : QVariant::fromValue(nullptr);
}

QString scanErrorSentence(QString text)
{
    static const QString prefix = QStringLiteral("Exception: ");
    if (text.startsWith(prefix))
        text.remove(0, prefix.size());
    return text;
}

QString scanShownSort(const QString &sort, const QStringList &offered)
{
    return offered.isEmpty() || offered.contains(sort) ? sort : offered.first();
}

ScanNotifier::ScanNotifier(QObject *parent) : StateNotifier(parent) { }

ScanNotifier::~ScanNotifier() = default;

void ScanNotifier::startSoon(std::function<QCoro::Task<>()> first)
{
    // With this as the context object, Qt drops the queued call if the notifier is destroyed
    // first.
    QMetaObject::invokeMethod(
        this, [first = std::move(first)] { startDetached(first()); }, Qt::QueuedConnection);
}

QCoro::Task<> ScanNotifier::reloadAndRescan(
    std::function<QCoro::Task<>()> discovery, std::function<QCoro::Task<>()> scan)
{
    const QPointer<ScanNotifier> self(this);
    // Read before the discovery, which may itself run the first scan and set the flag; checking
    // only afterwards would scan twice.
    const bool applied = flags().hasApplied;
    co_await discovery();
    if (self && applied && self->flags().hasApplied && self->hasDiscovery())
        co_await scan();
}

void ScanNotifier::scanAfterPause(Clock &clock, std::chrono::milliseconds pause, std::function<QCoro::Task<>()> scan)
{
    // One timer is held, and a new call replaces it: with a 300 ms pause, calls at 0 and 100 ms
    // scan once, at 400 ms.
    m_pause = clock.singleShot(pause, [scan = std::move(scan)] { startDetached(scan()); });
}

void ScanNotifier::scanAfterPauseIfApplied(
    Clock &clock, std::chrono::milliseconds pause, std::function<QCoro::Task<>()> scan)
{
    // Before the first scan a changed query waits: the discovery's arrival
    // fits it and scans.
    if (flags().hasApplied)
        scanAfterPause(clock, pause, std::move(scan));
}

void ScanNotifier::publishViews()
{
    if (flags().isLoadingDiscovery || flags().isScanning)
        setLoading(true);
    else
        finishWith(viewError());
    notify();
}

} // namespace tessaron

#include "moc_scannotifier.cpp"
