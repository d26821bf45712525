#pragma once

#include "core/base/clock.h"
#include "core/di/providerwatch.h"
#include "features/push_permission/notificationnudge.h"
#include "features/push_permission/pushnotificationservice.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>

#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

enum class NudgeResult { granted, dismissed, sentToSettings };

// "granted", "sentToSettings"; anything else (a sheet closed without an
// answer) is dismissed.
NudgeResult nudgeResultFromName(const QString &name);

// The one question alert features ask before they switch an alert on:
// whether push notifications are allowed. When they are not, it may show the
// permission sheet under the nudge policy; one sheet at a time for the whole
// application. Switching an alert off never asks.
class NotificationPermissionGuard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from NotificationPermissionGuardWatch")
    Q_PROPERTY(bool showing READ showing NOTIFY showingChanged)
public:
    using ShowSheet = std::function<QCoro::Task<NudgeResult>(NotificationNudgeContext)>;

    NotificationPermissionGuard(
        PushNotificationService &push, NotificationNudgeService &nudge, Clock &clock, QObject *parent = nullptr);

    bool showing() const { return m_showing; }

    // `mounted` tells whether the asking page is still shown; `showSheet`
    // shows the sheet and answers how it closed.
    QCoro::Task<bool> requireFor(
        NotificationNudgeContext context, QString surface, std::function<bool()> mounted, ShowSheet showSheet);

    // QML: settles with whether the alert may be switched on. The sheet is
    // asked for through sheetRequested(requester, context) and answered with
    // answerSheet(); without a host to show it, it counts as put off.
    Q_INVOKABLE QCoro::QmlTask ask(QObject *requester, const QString &nudgeContext, const QString &surface);
    // What ask() runs; a failure counts as not allowed.
    QCoro::Task<bool> askThroughHost(QObject *requester, QString nudgeContext, QString surface);
    Q_INVOKABLE void answerSheet(const QString &result);
    // The sheet's reads and actions: the state's name, and flags.
    Q_INVOKABLE QCoro::QmlTask permissionState();
    Q_INVOKABLE QCoro::QmlTask requestPermission();
    Q_INVOKABLE QCoro::QmlTask openSystemSettings();
    // {icon, title, message, bullets, button}.
    Q_INVOKABLE QVariantMap copyFor(const QString &nudgeContext) const;

Q_SIGNALS:
    void showingChanged();
    void sheetRequested(QObject *requester, const QString &nudgeContext);

private:
    QCoro::Task<NudgeResult> sheetFromQml(QPointer<QObject> requester, NotificationNudgeContext context);
    void setShowing(bool showing);

    // The sheet being waited for: its answer, and who waits.
    struct SheetWait {
        std::optional<QString> answer;
        std::coroutine_handle<> waiter;
    };
    struct SheetAwaiter {
        std::shared_ptr<SheetWait> wait;
        bool await_ready() const noexcept { return wait->answer.has_value(); }
        void await_suspend(std::coroutine_handle<> handle) noexcept { wait->waiter = handle; }
        QString await_resume() const { return wait->answer.value_or(QString()); }
    };

    PushNotificationService &m_push;
    NotificationNudgeService &m_nudge;
    std::shared_ptr<SheetWait> m_wait;
    Clock &m_clock;
    bool m_showing = false;
};

// The application's push platform: the stand-in one in the state that
// TESSARON_PUSH_PERMISSION names, else this desktop's.
std::shared_ptr<PushPlatform> makePushPlatform();

inline const Provider<PushPlatform> pushPlatformProvider {
    "pushPlatformProvider", [](Ref &) { return makePushPlatform(); }, ProviderLifetime::KeepAlive};

} // namespace tessaron
