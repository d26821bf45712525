/*
 * Gives the installation a device id that survives restarts, describes the device to the backend,
 * and remembers which account was trusted here and when. The id comes from the secure store, or
 * else is made from a vendor id or random bytes and written back. getMetadata() joins that id with
 * what the injected DeviceInfoSource reports and normalises the result. The trust marker is one
 * stored string, "uid|time", written by markTrusted() and parsed by wasRecentlyTrusted(), so the
 * two must agree on its format.
 */
#include "features/device_sessions/deviceidentityservice.h"

#include "core/base/clock.h"
#include "core/storage/securestore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>

#include <array>
#include <chrono>

#ifndef TESSARON_APP_VERSION
#define TESSARON_APP_VERSION "0.0.0"
#endif
#ifndef TESSARON_BUILD_NUMBER
#define TESSARON_BUILD_NUMBER "1"
#endif

namespace tessaron {

namespace {

// A stored id shorter than this counts as missing and is replaced by getDeviceId().
constexpr int MinimumIdLength = 12;
// 14 days, or 1,209,600 seconds.
constexpr std::chrono::seconds TrustWindow {14 * 24 * 3600};

// Turns "  My   PC " into "My PC"; a value of nothing but white space becomes the fallback.
QString normalizedField(const QString &value, const char *fallback)
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    QString text = value.trimmed();
    text.replace(whiteSpace, QStringLiteral(" "));
    return text.isEmpty() ? QString::fromLatin1(fallback) : text;
}

QString systemPlatform()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("linux");
#else
    return QSysInfo::productType();
#endif
}

} // namespace

DeviceMetadata DeviceMetadata::normalized() const
{
    DeviceMetadata out;
    out.deviceId = normalizedField(deviceId, "unknown-device");
    out.name = normalizedField(name, "Unknown device");
    out.platform = normalizedField(platform, "unknown").toLower();
    out.osVersion = normalizedField(osVersion, "Unknown");
    out.appVersion = normalizedField(appVersion, "Unknown");
    return out;
}

QVariantMap DeviceMetadata::toMap() const
{
    const DeviceMetadata n = normalized();
    return {{QStringLiteral("deviceId"), n.deviceId}, {QStringLiteral("name"), n.name},
        {QStringLiteral("platform"), n.platform}, {QStringLiteral("osVersion"), n.osVersion},
        {QStringLiteral("appVersion"), n.appVersion}};
}

DeviceInfoSource DeviceInfoSource::system()
{
    DeviceInfoSource source;
    source.packageVersion = []() -> QCoro::Task<std::pair<QString, QString>> {
        QString version = QCoreApplication::applicationVersion();
        // The compiled-in version stands in when the application never set one.
        if (version.isEmpty())
            version = QStringLiteral(TESSARON_APP_VERSION);
        co_return std::pair {version, QStringLiteral(TESSARON_BUILD_NUMBER)};
    };
    source.computer = []() -> QCoro::Task<std::pair<QString, QString>> {
        co_return std::pair {QSysInfo::machineHostName(), QSysInfo::productVersion()};
    };
    // With no vendor id, platformDerivedId() yields nothing for any platform value, and a new id
    // is random.
    source.vendorId = []() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; };
    return source;
}

DeviceIdentityService::DeviceIdentityService(
    SecureStore &store, DeviceInfoSource info, Clock &clock, DevicePlatform platform)
    : m_store(store), m_info(std::move(info)), m_clock(clock), m_platform(platform)
{
}

QCoro::Task<QString> DeviceIdentityService::getDeviceId()
{
    const std::optional<QString> stored = co_await m_store.read(QString::fromLatin1(InstallationIdKey));
    if (stored && stored->size() >= MinimumIdLength)
        co_return *stored;
    // The random id is the last resort: unlike the derived one, it cannot be produced again if the
    // store is lost.
    QString id = (co_await platformDerivedId()).value_or(QString());
    if (id.isEmpty())
        id = randomId();
    // Stored before it is returned. If the write throws, the caller gets no id, rather than one
    // the next call would not find.
    co_await m_store.write(QString::fromLatin1(InstallationIdKey), id);
    co_return id;
}

QCoro::Task<std::optional<QString>> DeviceIdentityService::platformDerivedId()
{
    if (m_platform == DevicePlatform::other || !m_info.vendorId)
        co_return std::nullopt;
    try {
        const std::optional<QString> vendor = co_await m_info.vendorId();
        if (!vendor || vendor->trimmed().isEmpty())
            co_return std::nullopt;
        // The same vendor id always gives the same 64 hex digits, so an emptied store gets its
        // former id back.
        const QByteArray digest = QCryptographicHash::hash(
            (QStringLiteral("tessaron-device:") + vendor->trimmed()).toUtf8(), QCryptographicHash::Sha256);
        co_return QString::fromLatin1(digest.toHex());
    } catch (...) {
        co_return std::nullopt;
    }
}

QString DeviceIdentityService::randomId()
{
    std::array<quint32, 24> draws {};
    // Each draw is a byte value from 0 to 255. Two padded hex digits per draw (10 becomes "0a")
    // make 24 draws into 48 characters, well above MinimumIdLength.
    for (quint32 &draw : draws)
        draw = QRandomGenerator::system()->bounded(256u);
    QString id;
    id.reserve(48);
    for (const quint32 draw : draws)
        id += QStringLiteral("%1").arg(draw, 2, 16, QLatin1Char('0'));
    return id;
}

QCoro::Task<DeviceMetadata> DeviceIdentityService::getMetadata()
{
    DeviceMetadata metadata;
    metadata.deviceId = co_await getDeviceId();
    const auto [version, build] = co_await m_info.packageVersion();
    // Version "1.2.0" and build "7" give "1.2.0+7".
    metadata.appVersion = version + QLatin1Char('+') + build;
    // A failing computer read costs just these three fields; the id and the version are already
    // set and are kept.
    try {
        const auto [name, osVersion] = co_await m_info.computer();
        metadata.name = name;
        metadata.platform = systemPlatform();
        metadata.osVersion = osVersion;
    } catch (...) {
        metadata.name = QStringLiteral("Unknown device");
        metadata.platform = QStringLiteral("unknown");
        metadata.osVersion = QStringLiteral("Unknown");
    }
    co_return metadata.normalized();
}

QCoro::Task<bool> DeviceIdentityService::wasRecentlyTrusted(QString uid)
{
    try {
        const std::optional<QString> marker = co_await m_store.read(QString::fromLatin1(DeviceTrustKey));
        if (!marker)
            co_return false;
        const qsizetype bar = marker->indexOf(QLatin1Char('|'));
        // Covers a marker without a bar (-1) and one with an empty uid (0), as well as a marker
        // left by another account.
        if (bar <= 0 || marker->left(bar) != uid)
            co_return false;
        const QDateTime at = QDateTime::fromString(marker->mid(bar + 1), Qt::ISODateWithMs);
        if (!at.isValid())
            co_return false;
        // The comparison is strict: a marker exactly 14 days old is no longer recent.
        co_return at.msecsTo(m_clock.now()) < std::chrono::milliseconds(TrustWindow).count();
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<> DeviceIdentityService::markTrusted(QString uid)
{
    try {
        // wasRecentlyTrusted() parses this same ISO format with milliseconds; change both
        // together.
        const QString at = m_clock.now().toUTC().toString(Qt::ISODateWithMs);
        co_await m_store.write(QString::fromLatin1(DeviceTrustKey), uid + QLatin1Char('|') + at);
    } catch (...) {
    }
}

} // namespace tessaron
