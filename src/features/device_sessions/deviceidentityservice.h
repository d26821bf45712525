#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class Clock;
class SecureStore;

// Only picks where a vendor id comes from; this build always uses other.
enum class DevicePlatform { ios, android, other };

// How this installation describes itself to the device-session callables.
struct DeviceMetadata {
    QString deviceId;
    QString name;
    QString platform;
    QString osVersion;
    QString appVersion;

    // Trimmed, white space collapsed, defaults for empty fields, platform in
    // lower case.
    DeviceMetadata normalized() const;
    // The five normalised fields, keys "deviceId", "name", "platform",
    // "osVersion", "appVersion".
    QVariantMap toMap() const;

    bool operator==(const DeviceMetadata &) const = default;
};

// What the platform says about the computer and the package. Each read may
// throw.
struct DeviceInfoSource {
    // The package's version and build number.
    std::function<QCoro::Task<std::pair<QString, QString>>()> packageVersion;
    // The computer name and the operating system's display version.
    std::function<QCoro::Task<std::pair<QString, QString>>()> computer;
    // The vendor id of a phone (none on desktops).
    std::function<QCoro::Task<std::optional<QString>>()> vendorId;

    // This program on this computer.
    static DeviceInfoSource system();
};

inline constexpr auto InstallationIdKey = "tessaron_installation_id_v1";
inline constexpr auto DeviceTrustKey = "tessaron_device_trust_v1";

// The installation's stable device id, its metadata and the trust marker of
// the account activated here last. Caches nothing: every call reads the store.
class DeviceIdentityService {
public:
    DeviceIdentityService(
        SecureStore &store, DeviceInfoSource info, Clock &clock, DevicePlatform platform = DevicePlatform::other);

    // Errors of the secure store propagate.
    QCoro::Task<QString> getDeviceId();
    // Errors of getDeviceId and of the package information propagate.
    QCoro::Task<DeviceMetadata> getMetadata();
    // Never fails.
    QCoro::Task<bool> wasRecentlyTrusted(QString uid);
    // Never fails.
    QCoro::Task<> markTrusted(QString uid);

private:
    QCoro::Task<std::optional<QString>> platformDerivedId();
    static QString randomId();

    SecureStore &m_store;
    DeviceInfoSource m_info;
    Clock &m_clock;
    DevicePlatform m_platform;
};

} // namespace tessaron
