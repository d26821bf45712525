#pragma once

#include <QString>

#include <qcorotask.h>

namespace tessaron {

// What the messaging client says of its notification authorisation.
enum class MessagingAuthorization { authorized, provisional, notDetermined, denied };
// The operating system's notification permission.
enum class SystemPermission { granted, denied, permanentlyDenied, restricted, limited, provisional };

// The two platform services behind push notifications: the messaging client
// and the system's permission service. Any call may throw.
class PushPlatform {
public:
    virtual ~PushPlatform() = default;
    virtual QCoro::Task<MessagingAuthorization> authorization() = 0;
    // Asks for alerts, badges and sounds and shows them in the foreground too.
    virtual QCoro::Task<MessagingAuthorization> requestPermission() = 0;
    virtual QCoro::Task<SystemPermission> systemPermission() = 0;
    virtual QCoro::Task<bool> openAppSettings() = 0;
    virtual QCoro::Task<> deleteToken() = 0;
    virtual QCoro::Task<> unsubscribeFromTopic(QString topic) = 0;
};

// This desktop has no push transport: it is authorised, has no settings page
// to open, and its token and topic calls fail.
class DesktopPushPlatform final : public PushPlatform {
public:
    QCoro::Task<MessagingAuthorization> authorization() override;
    QCoro::Task<MessagingAuthorization> requestPermission() override;
    QCoro::Task<SystemPermission> systemPermission() override;
    QCoro::Task<bool> openAppSettings() override;
    QCoro::Task<> deleteToken() override;
    QCoro::Task<> unsubscribeFromTopic(QString topic) override;
};

// A stand-in platform in a chosen state, to try the permission sheet:
// "notAsked" (a request grants), "denied" (a request refuses for good),
// "permanentlyDenied" (only the settings help; opening them grants) or
// "granted". Anything else reads as "notAsked".
class ScriptedPushPlatform final : public PushPlatform {
public:
    explicit ScriptedPushPlatform(const QString &state);

    QCoro::Task<MessagingAuthorization> authorization() override;
    QCoro::Task<MessagingAuthorization> requestPermission() override;
    QCoro::Task<SystemPermission> systemPermission() override;
    QCoro::Task<bool> openAppSettings() override;
    QCoro::Task<> deleteToken() override;
    QCoro::Task<> unsubscribeFromTopic(QString topic) override;

    QString state() const { return m_state; }

private:
    QString m_state;
};

// The developer setting that picks the stand-in platform's state; empty
// when unset (the desktop platform then answers).
QString pushPermissionSetting();

} // namespace tessaron
