/*
 * Chooses the texts of the notification permission sheet and decides when it may show, from a
 * remote switch, the current permission and numbers kept in a storage box. shouldShow() is the
 * gate; the mark methods record afterwards what happened, and the times they store are what the
 * gate compares on its next call. All box access checks first that the box is open. The stored
 * surface keys come from nudgeSurfaceKey() on both the reading and the writing side, so both find
 * the same entry.
 */
#include "features/push_permission/notificationnudge.h"

#include "core/config/remoteconfigservice.h"
#include "core/storage/boxstore.h"
#include "features/push_permission/pushnotificationservice.h"

#include <QRegularExpression>

#include <algorithm>

namespace tessaron {

namespace {

const QString nudgeBox = QStringLiteral("cache_metadata");
const QString versionKey = QStringLiteral("notif_nudge_policy_version");
const QString lastShownKey = QStringLiteral("notif_nudge_last_shown_ms");
const QString surfacePrefix = QStringLiteral("notif_nudge_surface_last_ms_");
const QString neverAgainKey = QStringLiteral("notif_nudge_never_again");

} // namespace

// The match is exact and case-sensitive: "StockAlerts" gives none, and the caller picks the
// fallback.
std::optional<NotificationNudgeContext> nudgeContextFromName(const QString &name)
{
    if (name == u"stockAlerts")
        return NotificationNudgeContext::stockAlerts;
    if (name == u"targetAlerts")
        return NotificationNudgeContext::targetAlerts;
    if (name == u"watchlistAlerts")
        return NotificationNudgeContext::watchlistAlerts;
    if (name == u"ipoAlerts")
        return NotificationNudgeContext::ipoAlerts;
    return std::nullopt;
}

NudgeCopy pickNudgeCopy(NotificationNudgeContext context)
{
    switch (context) {
    case NotificationNudgeContext::stockAlerts:
        return {QStringLiteral("bell-ring"), QStringLiteral("Enable Stock Alerts"),
            QStringLiteral("Stock alerts need notifications to reach you when your price or volume condition hits."),
            {QStringLiteral("Price above and below alerts for your stocks"),
                QStringLiteral("Volume and percentage-move alerts when the market moves"),
                QStringLiteral("Personal alert delivery even when Tessaron is closed")}};
    case NotificationNudgeContext::targetAlerts:
        return {QStringLiteral("target"), QStringLiteral("Enable Target Alerts"),
            QStringLiteral("Target and stoploss alerts only work when Tessaron can notify you."),
            {QStringLiteral("Get pinged when your target level is reached"),
                QStringLiteral("Stoploss alerts for the stocks you track"),
                QStringLiteral("Keep your alert list useful outside the app")}};
    case NotificationNudgeContext::watchlistAlerts:
        return {QStringLiteral("eye"), QStringLiteral("Enable Watchlist Alerts"),
            QStringLiteral("Your watchlist alerts need notification access to reach you on time."),
            {QStringLiteral("Alerts tied to stocks in your watchlist"),
                QStringLiteral("Personalized delivery for your selected symbols"),
                QStringLiteral("Change alert settings anytime from Watchlist")}};
    case NotificationNudgeContext::ipoAlerts:
        return {QStringLiteral("calendar-check"), QStringLiteral("Enable IPO Alerts"),
            QStringLiteral("IPO reminders and result alerts need notifications to reach you."),
            {QStringLiteral("IPO open and close reminders"),
                QStringLiteral("Allotment result alerts when they are available"),
                QStringLiteral("Right-share and FPO updates without checking manually")}};
    }
    // Reached only by a value outside the enum, which gets empty texts.
    return {};
}

QString nudgeSurfaceKey(const QString &surface)
{
    static const QRegularExpression others(QStringLiteral("[^a-z0-9]+"));
    QString key = surface.isEmpty() ? QStringLiteral("unknown") : surface.toLower();
    // A whole run of other characters becomes one underscore: "/Stock--Alerts/" turns into
    // "_stock_alerts_" and, once the ends are trimmed, "stock_alerts". A surface of "//" shrinks
    // to nothing and ends as "unknown".
    key.replace(others, QStringLiteral("_"));
    while (key.startsWith(u'_'))
        key.remove(0, 1);
    while (key.endsWith(u'_'))
        key.chop(1);
    return key.isEmpty() ? QStringLiteral("unknown") : key;
}

bool isRequiredFeaturePath(const QString &path)
{
    static const QStringList required {QStringLiteral("/stock-alerts"), QStringLiteral("/target-alerts"),
        QStringLiteral("/watchlist"), QStringLiteral("/alerts"), QStringLiteral("/ipo-alerts")};
    // The whole path has to match, so "/watchlist/" or a path with a query does not count.
    return !path.isEmpty() && required.contains(path);
}

NotificationNudgeService::NotificationNudgeService(
    BoxStore &store, PushNotificationService &push, std::function<NudgeSettings()> settings)
    : m_store(store), m_push(push), m_settings(std::move(settings))
{
}

NotificationNudgeService::NotificationNudgeService(
    BoxStore &store, PushNotificationService &push, RemoteConfigService &config)
    : NotificationNudgeService(store, push, [&config] {
          // The lambda keeps a reference to `config`, which must therefore outlive this service.
          return NudgeSettings {config.nudgeEnabled(), config.nudgeMaxDeniesForNever()};
      })
{
}

bool NotificationNudgeService::boxOpen() const
{
    return m_store.isBoxOpen(nudgeBox);
}

qint64 NotificationNudgeService::readInt(const QString &key) const
{
    if (!boxOpen())
        return 0;
    const auto value = m_store.get(nudgeBox, key);
    // JSON numbers are doubles, which hold millisecond timestamps exactly. A missing value or one
    // of another type reads as 0, which the callers take as "not yet".
    return value && value->isDouble() ? qint64(value->toDouble()) : 0;
}

QCoro::Task<> NotificationNudgeService::write(QString key, qint64 value)
{
    if (boxOpen())
        co_await m_store.put(nudgeBox, key, QJsonValue(double(value)));
}

QCoro::Task<> NotificationNudgeService::erase(QString key)
{
    if (boxOpen())
        co_await m_store.remove(nudgeBox, key);
}

QCoro::Task<> NotificationNudgeService::migrate()
{
    // Runs on every shouldShow() that passes the switch, but does work only while the stored
    // version is below 2.
    if (!boxOpen() || readInt(versionKey) >= policyVersion)
        co_return;
    // The earlier policy's keys, one after the other.
    const QStringList old {lastShownKey, QStringLiteral("notif_nudge_passive_shown_day"),
        QStringLiteral("notif_nudge_multiplier_step"), QStringLiteral("notif_nudge_multiplier_hit_count")};
    for (const QString &key : old)
        co_await erase(key);
    // Written last: if an erase fails, the old version stays and the next call clears the keys
    // again. The deny count and the surface times are left as they are.
    co_await write(versionKey, policyVersion);
}

bool NotificationNudgeService::shouldOfferNeverAgain() const
{
    // With a limit of 5, four denials give false and the fifth gives true. A limit of 0 or less is
    // met from the start.
    return denyCount() >= std::max(0, m_settings().maxDeniesForNever);
}

QCoro::Task<bool> NotificationNudgeService::shouldShow(qint64 nowMs, QString surface)
{
    // The switch comes first, so while it is off neither the migration nor the permission check
    // runs.
    if (!m_settings().enabled)
        co_return false;
    co_await migrate();
    const auto state = co_await m_push.checkPermissionState();
    if (permissionAllows(state)) {
        // The permission may have been given elsewhere, for instance in the system settings, so
        // the clean-up after a grant happens here too.
        co_await markGranted();
        co_return false;
    }
    if (!isRequiredFeaturePath(surface))
        co_return false;
    const qint64 last = readInt(surfacePrefix + nudgeSurfaceKey(surface));
    // A surface without a stored time may show at once. With a last time of 100000, a call at
    // 129999 is refused and one at 130000 passes.
    co_return last == 0 || nowMs - last >= surfaceGapMs;
}

QCoro::Task<> NotificationNudgeService::stamp(qint64 nowMs, QString surface)
{
    co_await write(lastShownKey, nowMs);
    if (!surface.isEmpty())
        co_await write(surfacePrefix + nudgeSurfaceKey(surface), nowMs);
}

QCoro::Task<> NotificationNudgeService::markShown(qint64 nowMs, QString surface)
{
    co_await write(versionKey, policyVersion);
    co_await write(lastShownKey, nowMs);
    // Counts showings, whatever the answer; the deny count is kept separately.
    co_await write(QStringLiteral("notif_nudge_copy_rotation"), copyRotation() + 1);
    if (!surface.isEmpty())
        co_await write(surfacePrefix + nudgeSurfaceKey(surface), nowMs);
}

QCoro::Task<> NotificationNudgeService::markDeniedOrDismissed(qint64 nowMs, QString surface)
{
    co_await write(versionKey, policyVersion);
    // The one place where the deny count grows. It counts across all surfaces, unlike the times.
    co_await write(QStringLiteral("notif_nudge_deny_count"), denyCount() + 1);
    co_await stamp(nowMs, std::move(surface));
}

// Stores the same times as a refusal, so the gap applies here as well, but leaves the deny count
// alone.
QCoro::Task<> NotificationNudgeService::markDeferredNoEscalation(qint64 nowMs, QString surface)
{
    co_await write(versionKey, policyVersion);
    co_await stamp(nowMs, std::move(surface));
}

QCoro::Task<> NotificationNudgeService::markGranted()
{
    if (!boxOpen())
        co_return;
    const auto flag = m_store.get(nudgeBox, neverAgainKey);
    // Below the deny limit a grant wipes the flag, at or above it the flag stays: with a limit of
    // 5, three denials clear it and five keep it. A stored value that is not a boolean reads as
    // false.
    if (flag && flag->toBool(false) && !shouldOfferNeverAgain())
        co_await erase(neverAgainKey);
}

} // namespace tessaron
