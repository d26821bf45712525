/*
 * Implements two push platforms: one with fixed answers for a desktop without push transport, and
 * one driven by a state string. In the scripted one, authorization() and systemPermission()
 * translate m_state, while requestPermission() and openAppSettings() move it on, so later checks
 * see the change.
 */
#include "features/push_permission/pushplatform.h"

#include <QtGlobal>

#include <stdexcept>

namespace tessaron {

QCoro::Task<MessagingAuthorization> DesktopPushPlatform::authorization()
{
    co_return MessagingAuthorization::authorized;
}

QCoro::Task<MessagingAuthorization> DesktopPushPlatform::requestPermission()
{
    co_return MessagingAuthorization::authorized;
}

QCoro::Task<SystemPermission> DesktopPushPlatform::systemPermission()
{
    co_return SystemPermission::granted;
}

QCoro::Task<bool> DesktopPushPlatform::openAppSettings()
{
    co_return false;
}

QCoro::Task<> DesktopPushPlatform::deleteToken()
{
    throw std::runtime_error("no push token on this desktop");
    // Never reached, but it makes the function a coroutine: the exception is stored in the task
    // and surfaces when the caller awaits it, not at the call.
    co_return;
}

QCoro::Task<> DesktopPushPlatform::unsubscribeFromTopic(QString)
{
    throw std::runtime_error("no push topics on this desktop");
    co_return;
}

// The match is exact and case-sensitive: "Granted" becomes "notAsked".
ScriptedPushPlatform::ScriptedPushPlatform(const QString &state)
    : m_state(
        state == u"granted" || state == u"denied" || state == u"permanentlyDenied" ? state : QStringLiteral("notAsked"))
{
}

QCoro::Task<MessagingAuthorization> ScriptedPushPlatform::authorization()
{
    co_return m_state == u"granted" ? MessagingAuthorization::authorized
        : m_state == u"notAsked"    ? MessagingAuthorization::notDetermined
                                    : MessagingAuthorization::denied;
}

QCoro::Task<MessagingAuthorization> ScriptedPushPlatform::requestPermission()
{
    // Starting from "denied", the first request moves to "permanentlyDenied" and later ones change
    // nothing; both answer denied.
    if (m_state == u"notAsked")
        m_state = QStringLiteral("granted");
    else if (m_state == u"denied")
        m_state = QStringLiteral("permanentlyDenied");
    co_return m_state == u"granted" ? MessagingAuthorization::authorized : MessagingAuthorization::denied;
}

QCoro::Task<SystemPermission> ScriptedPushPlatform::systemPermission()
{
    // "notAsked" falls into the last case too; PushNotificationService does not ask here in that
    // state, as authorization() has already answered notDetermined.
    co_return m_state == u"granted" ? SystemPermission::granted
        : m_state == u"denied"      ? SystemPermission::denied
                                    : SystemPermission::permanentlyDenied;
}

QCoro::Task<bool> ScriptedPushPlatform::openAppSettings()
{
    // As if the user switched notifications on there.
    m_state = QStringLiteral("granted");
    co_return true;
}

QCoro::Task<> ScriptedPushPlatform::deleteToken()
{
    co_return;
}

QCoro::Task<> ScriptedPushPlatform::unsubscribeFromTopic(QString)
{
    co_return;
}

QString pushPermissionSetting()
{
    // Surrounding blanks are dropped, so a value of spaces alone counts as unset.
    return qEnvironmentVariable("TESSARON_PUSH_PERMISSION").trimmed();
}

} // namespace tessaron
