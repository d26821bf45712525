#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include <qcorotask.h>

namespace tessaron {

class BoxStore;
class PushNotificationService;
class RemoteConfigService;

enum class NotificationNudgeContext { stockAlerts, targetAlerts, watchlistAlerts, ipoAlerts };

// "targetAlerts" -> the context; none for any other text.
std::optional<NotificationNudgeContext> nudgeContextFromName(const QString &name);

// The permission sheet's texts for one feature; the button reads as the title.
struct NudgeCopy {
    QString icon;
    QString title;
    QString message;
    QStringList bullets;
    QString buttonLabel() const { return title; }
};

NudgeCopy pickNudgeCopy(NotificationNudgeContext context);

// "/stock-alerts" -> "stock_alerts"; "unknown" when nothing is left.
QString nudgeSurfaceKey(const QString &surface);
// Only these pages may show the sheet.
bool isRequiredFeaturePath(const QString &path);

// The remote switch and the deny count from which a stored never-again flag
// survives a grant (negative reads as 0).
struct NudgeSettings {
    bool enabled = true;
    int maxDeniesForNever = 5;
};

// When the permission sheet may show, and what each showing left behind,
// kept in the "cache_metadata" box: a surface may be nudged again 30 s after
// its last showing or answer; surfaces count apart. Without the box every
// value reads as 0 and nothing is written.
class NotificationNudgeService {
public:
    static constexpr qint64 surfaceGapMs = 30'000;
    static constexpr int policyVersion = 2;

    NotificationNudgeService(BoxStore &store, PushNotificationService &push, std::function<NudgeSettings()> settings);
    // The settings read from the remote configuration at each decision.
    NotificationNudgeService(BoxStore &store, PushNotificationService &push, RemoteConfigService &config);

    QCoro::Task<bool> shouldShow(qint64 nowMs, QString surface);
    QCoro::Task<> markShown(qint64 nowMs, QString surface);
    QCoro::Task<> markDeniedOrDismissed(qint64 nowMs, QString surface);
    // Sent to the system settings: not a refusal.
    QCoro::Task<> markDeferredNoEscalation(qint64 nowMs, QString surface);
    QCoro::Task<> markGranted();

    qint64 denyCount() const { return readInt(QStringLiteral("notif_nudge_deny_count")); }
    qint64 copyRotation() const { return readInt(QStringLiteral("notif_nudge_copy_rotation")); }
    bool shouldOfferNeverAgain() const;

private:
    bool boxOpen() const;
    qint64 readInt(const QString &key) const;
    QCoro::Task<> write(QString key, qint64 value);
    QCoro::Task<> erase(QString key);
    QCoro::Task<> migrate();
    QCoro::Task<> stamp(qint64 nowMs, QString surface);

    BoxStore &m_store;
    PushNotificationService &m_push;
    std::function<NudgeSettings()> m_settings;
};

} // namespace tessaron
