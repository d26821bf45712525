/*
 * Asks for notification permission on behalf of a feature and returns whether it may go ahead. A
 * request from QML enters at ask(), passes through askThroughHost() into requireFor(), and reaches
 * the screen as the sheetRequested signal from sheetFromQml(). That coroutine then sleeps on
 * m_wait until answerSheet() stores the result and resumes it, after which requireFor() records
 * the outcome with the nudge service. The guard keeps references to its services, so they must
 * outlive it.
 */
#include "features/push_permission/permissionguard.h"

#include "features/push_permission/permissionproviders.h"

#include <QMetaMethod>
#include <QStringList>

namespace tessaron {

NudgeResult nudgeResultFromName(const QString &name)
{
    if (name == u"granted")
        return NudgeResult::granted;
    if (name == u"sentToSettings")
        return NudgeResult::sentToSettings;
    // Any other text reads as a dismissal, which requireFor() then records as a denial.
    return NudgeResult::dismissed;
}

std::shared_ptr<PushPlatform> makePushPlatform()
{
    // A non-empty setting selects the scripted platform, which starts from that state instead of
    // asking the desktop.
    const QString state = pushPermissionSetting();
    if (!state.isEmpty())
        return std::make_shared<ScriptedPushPlatform>(state);
    return std::make_shared<DesktopPushPlatform>();
}

NotificationPermissionGuard::NotificationPermissionGuard(
    PushNotificationService &push, NotificationNudgeService &nudge, Clock &clock, QObject *parent)
    : QObject(parent), m_push(push), m_nudge(nudge), m_clock(clock)
{
}

void NotificationPermissionGuard::setShowing(bool showing)
{
    if (showing == m_showing)
        return;
    m_showing = showing;
    Q_EMIT showingChanged();
}

QCoro::Task<bool> NotificationPermissionGuard::requireFor(
    NotificationNudgeContext context, QString surface, std::function<bool()> mounted, ShowSheet showSheet)
{
    const auto state = co_await m_push.checkPermissionState();
    if (permissionAllows(state)) {
        co_await m_nudge.markGranted();
        co_return true;
    }
    // An empty `mounted` means there is no requester to watch. Otherwise it is asked after each
    // wait that comes before the sheet, since the page may have gone while this coroutine slept.
    if (m_showing || (mounted && !mounted()))
        co_return false;
    const qint64 shownAt = m_clock.now().toMSecsSinceEpoch();
    const bool due = co_await m_nudge.shouldShow(shownAt, surface);
    if (!due || (mounted && !mounted()))
        co_return false;
    setShowing(true);
    // The exception is held back so that the showing flag is cleared on both paths; left set, it
    // would turn away every later request that still needs the sheet.
    std::exception_ptr failure;
    bool allowed = false;
    try {
        const NudgeResult result = co_await showSheet(context);
        const qint64 answeredAt = m_clock.now().toMSecsSinceEpoch();
        // Recorded with the opening time, then overwritten by the answer time unless access was
        // granted. Shown at 100000 and dismissed at 108000, the surface is free again at 138000.
        co_await m_nudge.markShown(shownAt, surface);
        switch (result) {
        case NudgeResult::granted:
            co_await m_nudge.markGranted();
            allowed = true;
            break;
        case NudgeResult::dismissed: co_await m_nudge.markDeniedOrDismissed(answeredAt, surface); break;
        case NudgeResult::sentToSettings: co_await m_nudge.markDeferredNoEscalation(answeredAt, surface); break;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    setShowing(false);
    if (failure)
        std::rethrow_exception(failure);
    co_return allowed;
}

QCoro::Task<NudgeResult> NotificationPermissionGuard::sheetFromQml(
    QPointer<QObject> requester, NotificationNudgeContext context)
{
    static const QMetaMethod requested = QMetaMethod::fromSignal(&NotificationPermissionGuard::sheetRequested);
    // Without a receiver nobody would call answerSheet(), and the wait below would not end.
    if (!isSignalConnected(requested))
        co_return NudgeResult::dismissed; // no host to show it
    QString name;
    switch (context) {
    case NotificationNudgeContext::stockAlerts: name = QStringLiteral("stockAlerts"); break;
    case NotificationNudgeContext::targetAlerts: name = QStringLiteral("targetAlerts"); break;
    case NotificationNudgeContext::watchlistAlerts: name = QStringLiteral("watchlistAlerts"); break;
    case NotificationNudgeContext::ipoAlerts: name = QStringLiteral("ipoAlerts"); break;
    }
    // Waiting before asking: a host may answer at once.
    const auto wait = std::make_shared<SheetWait>();
    m_wait = wait;
    Q_EMIT sheetRequested(requester.data(), name);
    SheetAwaiter awaiter {wait};
    const QString result = co_await awaiter;
    co_return nudgeResultFromName(result);
}

QCoro::Task<bool> NotificationPermissionGuard::askThroughHost(QObject *requester, QString nudgeContext, QString surface)
{
    // The QPointer turns null when the requester is destroyed, which is how requireFor() learns
    // that the page is gone.
    const QPointer<QObject> asking(requester);
    const NotificationNudgeContext context
        = nudgeContextFromName(nudgeContext).value_or(NotificationNudgeContext::stockAlerts);
    // Named: GCC 12 mishandles temporaries inside co_await.
    std::function<bool()> mounted = [asking] { return !asking.isNull(); };
    ShowSheet show = [this, asking](NotificationNudgeContext c) { return sheetFromQml(asking, c); };
    bool allowed = false;
    // A failure anywhere in the request reaches QML as a plain false.
    try {
        QCoro::Task<bool> asked = requireFor(context, surface, std::move(mounted), std::move(show));
        allowed = co_await std::move(asked);
    } catch (...) {
    }
    co_return allowed;
}

QCoro::QmlTask NotificationPermissionGuard::ask(QObject *requester, const QString &nudgeContext, const QString &surface)
{
    return askThroughHost(requester, nudgeContext, surface);
}

void NotificationPermissionGuard::answerSheet(const QString &result)
{
    // Taken out before anything else, so a second answer finds no wait. The local pointer also
    // keeps the shared state alive while the coroutine runs.
    const auto wait = std::exchange(m_wait, nullptr);
    if (!wait || wait->answer)
        return; // no sheet asked for, or answered already
    wait->answer = result;
    // The handle is emptied before use so that it is resumed once. resume() continues
    // sheetFromQml() inside this call, up to its next suspension.
    if (const auto waiter = std::exchange(wait->waiter, {}))
        waiter.resume();
}

QCoro::QmlTask NotificationPermissionGuard::permissionState()
{
    // The service is a parameter and not a capture: captures live in the lambda object, which is
    // gone when this function returns, while parameters are kept in the coroutine's own frame.
    auto run = [](PushNotificationService &push) -> QCoro::Task<QString> {
        co_return permissionStateName(co_await push.checkPermissionState());
    };
    return run(m_push);
}

QCoro::QmlTask NotificationPermissionGuard::requestPermission()
{
    auto run = [](PushNotificationService &push) -> QCoro::Task<bool> {
        try {
            // A throwing request counts as not granted, so QML gets false and no error.
            co_return co_await push.requestPermission();
        } catch (...) {
        }
        co_return false;
    };
    return run(m_push);
}

QCoro::QmlTask NotificationPermissionGuard::openSystemSettings()
{
    return m_push.openSystemSettings();
}

QVariantMap NotificationPermissionGuard::copyFor(const QString &nudgeContext) const
{
    // An unknown name falls back to the stock alerts, as in askThroughHost(), so the texts fit the
    // context that is asked for.
    const NudgeCopy copy
        = pickNudgeCopy(nudgeContextFromName(nudgeContext).value_or(NotificationNudgeContext::stockAlerts));
    return {{QStringLiteral("icon"), copy.icon}, {QStringLiteral("title"), copy.title},
        {QStringLiteral("message"), copy.message}, {QStringLiteral("bullets"), copy.bullets},
        {QStringLiteral("button"), copy.buttonLabel()}};
}

} // namespace tessaron

#include "moc_permissionguard.cpp"
