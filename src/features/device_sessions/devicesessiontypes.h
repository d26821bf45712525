#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <chrono>
#include <optional>
#include <stdexcept>

namespace tessaron {

// A device that holds one of the account's slots, as the begin and verify
// answers list them.
struct SlotDevice {
    QString deviceId;
    QString name;
    QString platform;
    std::optional<QDateTime> lastSeenAt;

    // Throws std::invalid_argument for a "deviceId" that is not text.
    static SlotDevice fromMap(const QVariantMap &map);
    // "Last used ..." from the time elapsed since lastSeenAt.
    QString lastSeenLabel(const QDateTime &now) const;

    bool operator==(const SlotDevice &) const = default;
};

// The answer of "begin_device_session" and "verify_device_otp".
struct DeviceSessionResult {
    QString status = QStringLiteral("unknown");
    bool requiresOtp = false;
    bool requiresApproval = false;
    bool reusedCode = false;
    std::optional<QString> maskedEmail;
    std::chrono::seconds expiresIn {0};
    std::chrono::seconds resendAfter {0};
    QList<SlotDevice> devices;

    // Throws std::invalid_argument when "status", "pendingKind" or
    // "maskedEmail" is present but not text.
    static DeviceSessionResult fromMap(const QVariantMap &map);
    bool isActive() const { return status == QLatin1String("active") && !requiresOtp; }

    bool operator==(const DeviceSessionResult &) const = default;
};

// Why the device could not be admitted: the sentence users see, a wait the
// server asks for and the callable's failure code (none for failures of the
// client itself).
class DeviceSessionFailure : public std::runtime_error {
public:
    static constexpr auto DefaultMessage = "We could not verify this device. Please try again.";

    explicit DeviceSessionFailure(QString message = QString::fromLatin1(DefaultMessage),
        std::optional<std::chrono::seconds> retryAfter = std::nullopt, std::optional<QString> code = std::nullopt);

    const QString &message() const { return m_message; }
    const std::optional<std::chrono::seconds> &retryAfter() const { return m_retryAfter; }
    const std::optional<QString> &code() const { return m_code; }

private:
    QString m_message;
    std::optional<std::chrono::seconds> m_retryAfter;
    std::optional<QString> m_code;
};

// The open approval request on the account's session document.
struct PendingApprovalRequest {
    QString requestId;
    QString deviceId;
    QString deviceName;
    QString status = QStringLiteral("pending");
    std::optional<QDateTime> expiresAt;

    // Throws std::invalid_argument for a non-text "requestId", "deviceId",
    // "deviceName", "platform" or "status".
    static PendingApprovalRequest fromMap(const QVariantMap &map);
    bool isDenied() const { return status == QLatin1String("denied"); }
    bool isExpired(const QDateTime &now) const { return expiresAt && now > *expiresAt; }
    bool isPending(const QDateTime &now) const { return status == QLatin1String("pending") && !isExpired(now); }

    bool operator==(const PendingApprovalRequest &) const = default;
};

// One read of the account's session document ("device_sessions/{uid}").
struct DeviceSessionSnapshot {
    bool exists = false;
    QStringList activeDeviceIds;
    std::optional<int> maxDevices;
    std::optional<PendingApprovalRequest> pendingRequest;
    bool isFromCache = false;

    static DeviceSessionSnapshot fromDocument(bool exists, const QVariantMap &data, bool fromCache);
    // A missing document counts every device as active.
    bool isDeviceActive(const QString &deviceId) const { return !exists || activeDeviceIds.contains(deviceId); }
};

// One document of users/{uid}/devices.
struct AccountDevice {
    QString id;
    QString name;
    QString platform;
    QString osVersion;
    bool isActive = false;
    bool isCurrent = false;
    std::optional<QDateTime> lastSeenAt;

    static AccountDevice fromMap(const QString &documentId, const QVariantMap &map, const QString &currentDeviceId);
    QString platformLabel() const;

    bool operator==(const AccountDevice &) const = default;
};

} // namespace tessaron
