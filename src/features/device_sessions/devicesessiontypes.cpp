/*
 * Turns loosely typed maps from backend answers and database documents into the device-session
 * value types, and words their labels. How strictly a field is read depends on the helper:
 * optionalText() throws on a wrong type, nonBlank() falls back to a default, exactlyTrue() takes
 * nothing but a real boolean, and asInt() accepts numbers and numeric text. An exception from a
 * nested fromMap() passes through the outer one, so a single bad field can reject the whole
 * answer.
 */
#include "features/device_sessions/devicesessiontypes.h"

#include "core/firebase/timestamp.h"

#include <cmath>

namespace tessaron {

namespace {

// A missing key and an explicit null both count as absent.
bool isPresent(const QVariant &value)
{
    return value.isValid() && !value.isNull();
}

bool isNumber(const QVariant &value)
{
    // Decided by the stored type, because QVariant would also convert text such as "5" or a
    // boolean to a number.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

bool isInteger(const QVariant &value)
{
    return isNumber(value) && value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Float;
}

// A text field that must be text when present; absent gives nothing.
std::optional<QString> optionalText(const QVariantMap &map, const char *key)
{
    const QVariant value = map.value(QLatin1String(key));
    if (!isPresent(value))
        return std::nullopt;
    if (value.typeId() != QMetaType::QString)
        throw std::invalid_argument(std::string("\"") + key + "\" is not text");
    return value.toString();
}

// Text that is not blank, trimmed; any other value gives the fallback.
QString nonBlank(const QVariantMap &map, const char *key, const QString &fallback)
{
    const QVariant value = map.value(QLatin1String(key));
    if (value.typeId() != QMetaType::QString)
        return fallback;
    const QString text = value.toString().trimmed();
    return text.isEmpty() ? fallback : text;
}

bool exactlyTrue(const QVariant &value)
{
    // The type test comes first because toBool() alone would also accept the number 1 or the text
    // "true".
    return value.typeId() == QMetaType::Bool && value.toBool();
}

// Integers unchanged, other numbers truncated, anything else read as a
// base-10 integer text; 0 when absent or unreadable.
qint64 asInt(const QVariant &value)
{
    if (!isPresent(value))
        return 0;
    if (isInteger(value))
        return value.toLongLong();
    if (isNumber(value)) {
        const double number = value.toDouble();
        // 3.9 gives 3 and -3.9 gives -3; NaN and the infinities give 0.
        return std::isfinite(number) ? qint64(std::trunc(number)) : 0;
    }
    bool ok = false;
    // "12" gives 12, while "12.5" does not parse as an integer and gives 0.
    const qint64 parsed = value.toString().toLongLong(&ok, 10);
    return ok ? parsed : 0;
}

// A database time stamp or a date-time; nothing for anything else.
std::optional<QDateTime> documentDate(const QVariant &value)
{
    if (value.canConvert<Timestamp>() && value.typeId() == qMetaTypeId<Timestamp>())
        return value.value<Timestamp>().toDateTime().toLocalTime();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    return std::nullopt;
}

QString plural(qint64 n, const char *one, const char *many)
{
    return QString::number(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}

} // namespace

SlotDevice SlotDevice::fromMap(const QVariantMap &map)
{
    SlotDevice device;
    // An absent id becomes an empty string, whereas the name and platform below never throw and
    // fall back to a default.
    device.deviceId = optionalText(map, "deviceId").value_or(QString()).trimmed();
    device.name = nonBlank(map, "name", QStringLiteral("Unknown device"));
    device.platform = nonBlank(map, "platform", QStringLiteral("unknown")).toLower();
    const QVariant seen = map.value(QStringLiteral("lastSeenAt"));
    if (seen.typeId() == QMetaType::QString) {
        // Text that does not parse leaves lastSeenAt empty, which lastSeenLabel() shows as
        // "recently".
        QDateTime parsed = QDateTime::fromString(seen.toString().trimmed(), Qt::ISODateWithMs);
        if (parsed.isValid())
            device.lastSeenAt = parsed.toLocalTime();
    }
    return device;
}

QString SlotDevice::lastSeenLabel(const QDateTime &now) const
{
    if (!lastSeenAt)
        return QStringLiteral("Last used recently");
    const qint64 seconds = lastSeenAt->secsTo(now);
    // A lastSeenAt later than now gives a negative difference and also lands here. Since minutes
    // start at 120 seconds, the smallest count shown below is 2, so that sentence needs no
    // singular.
    if (seconds < 120)
        return QStringLiteral("Last used just now");
    const qint64 minutes = seconds / 60;
    if (minutes < 60)
        return QStringLiteral("Last used ") + QString::number(minutes) + QStringLiteral(" minutes ago");
    const qint64 hours = minutes / 60;
    if (hours < 24)
        return QStringLiteral("Last used ") + plural(hours, "hour", "hours") + QStringLiteral(" ago");
    // Divisions round down: 47 hours are shown as 1 day.
    const qint64 days = hours / 24;
    if (days < 30)
        return QStringLiteral("Last used ") + plural(days, "day", "days") + QStringLiteral(" ago");
    // A month counts as 30 days and there is no larger unit: 59 days give "1 month", 400 days give
    // "13 months".
    return QStringLiteral("Last used ") + plural(days / 30, "month", "months") + QStringLiteral(" ago");
}

DeviceSessionResult DeviceSessionResult::fromMap(const QVariantMap &map)
{
    DeviceSessionResult result;
    result.status = optionalText(map, "status").value_or(QStringLiteral("unknown"));
    // Called just for its type check: a value that is not text throws, and text is dropped.
    optionalText(map, "pendingKind");
    result.maskedEmail = optionalText(map, "maskedEmail");
    result.requiresOtp = exactlyTrue(map.value(QStringLiteral("requiresOtp")));
    result.requiresApproval = exactlyTrue(map.value(QStringLiteral("requiresApproval")));
    result.reusedCode = exactlyTrue(map.value(QStringLiteral("reusedCode")));
    result.expiresIn = std::chrono::seconds(asInt(map.value(QStringLiteral("expiresInSeconds"))));
    result.resendAfter = std::chrono::seconds(asInt(map.value(QStringLiteral("resendAfterSeconds"))));
    const QVariant devices = map.value(QStringLiteral("devices"));
    if (devices.typeId() == QMetaType::QVariantList) {
        for (const QVariant &element : devices.toList()) {
            // Elements that are not maps are skipped, but a map whose "deviceId" is not text
            // throws and fails the whole answer.
            if (element.typeId() == QMetaType::QVariantMap)
                result.devices.append(SlotDevice::fromMap(element.toMap()));
        }
    }
    return result;
}

DeviceSessionFailure::DeviceSessionFailure(
    QString message, std::optional<std::chrono::seconds> retryAfter, std::optional<QString> code)
    : std::runtime_error(message.toStdString()),
      m_message(std::move(message)),
      m_retryAfter(retryAfter),
      m_code(std::move(code))
{
}

PendingApprovalRequest PendingApprovalRequest::fromMap(const QVariantMap &map)
{
    PendingApprovalRequest request;
    request.requestId = optionalText(map, "requestId").value_or(QString()).trimmed();
    request.deviceId = optionalText(map, "deviceId").value_or(QString()).trimmed();
    const std::optional<QString> name = optionalText(map, "deviceName");
    // Absent or blank names get the default, but unlike with nonBlank() a name that is not text
    // throws.
    request.deviceName = name && !name->trimmed().isEmpty() ? name->trimmed() : QStringLiteral("A new device");
    optionalText(map, "platform");
    // An absent status counts as pending; a blank one stays empty and is then neither pending nor
    // denied.
    request.status = optionalText(map, "status").value_or(QStringLiteral("pending")).trimmed();
    // Without a readable date the request has no expiry, and isExpired() stays false.
    request.expiresAt = documentDate(map.value(QStringLiteral("expiresAt")));
    return request;
}

DeviceSessionSnapshot DeviceSessionSnapshot::fromDocument(bool exists, const QVariantMap &data, bool fromCache)
{
    DeviceSessionSnapshot snapshot;
    snapshot.exists = exists;
    snapshot.isFromCache = fromCache;
    // The data is ignored here, and isDeviceActive() then answers true for whatever id it is
    // given.
    if (!exists)
        return snapshot;
    const QVariant ids = data.value(QStringLiteral("activeDeviceIds"));
    // A list wins even when it is empty: with "activeDeviceIds" [] and "activeDeviceId" "a", no
    // device is active. The single field is read when the list is absent or of another type.
    if (ids.typeId() == QMetaType::QVariantList) {
        for (const QVariant &id : ids.toList()) {
            if (id.typeId() != QMetaType::QString)
                continue;
            const QString trimmed = id.toString().trimmed();
            if (!trimmed.isEmpty())
                snapshot.activeDeviceIds.append(trimmed);
        }
    } else {
        const QVariant single = data.value(QStringLiteral("activeDeviceId"));
        if (single.typeId() == QMetaType::QString && !single.toString().trimmed().isEmpty())
            snapshot.activeDeviceIds.append(single.toString().trimmed());
    }
    const QVariant max = data.value(QStringLiteral("maxDevices"));
    // Anything but a finite number leaves maxDevices empty, not 0; 2.7 gives 2.
    if (isNumber(max)) {
        const double value = max.toDouble();
        if (std::isfinite(value))
            snapshot.maxDevices = int(std::trunc(value));
    }
    const QVariant pending = data.value(QStringLiteral("pendingRequest"));
    if (pending.typeId() == QMetaType::QVariantMap)
        snapshot.pendingRequest = PendingApprovalRequest::fromMap(pending.toMap());
    return snapshot;
}

AccountDevice AccountDevice::fromMap(const QString &documentId, const QVariantMap &map, const QString &currentDeviceId)
{
    AccountDevice device;
    device.id = documentId;
    device.name = nonBlank(map, "name", QStringLiteral("Unknown device"));
    device.platform = nonBlank(map, "platform", QStringLiteral("unknown")).toLower();
    device.osVersion = nonBlank(map, "osVersion", QStringLiteral("Unknown"));
    device.isActive = exactlyTrue(map.value(QStringLiteral("isActive")));
    // The document's own id is compared exactly, without trimming or case folding, so
    // currentDeviceId must have the same form.
    device.isCurrent = documentId == currentDeviceId;
    device.lastSeenAt = documentDate(map.value(QStringLiteral("lastSeenAt")));
    return device;
}

QString AccountDevice::platformLabel() const
{
    // The comparisons are case-sensitive and rely on fromMap() having lower-cased the platform, so
    // "iOS" arrives as "ios". Other values, "unknown" included, end at "Device".
    if (platform == QLatin1String("android"))
        return QStringLiteral("Android");
    if (platform == QLatin1String("ios"))
        return QStringLiteral("iPhone or iPad");
    if (platform == QLatin1String("web"))
        return QStringLiteral("Web browser");
    if (platform == QLatin1String("macos"))
        return QStringLiteral("Mac");
    if (platform == QLatin1String("windows"))
        return QStringLiteral("Windows");
    if (platform == QLatin1String("linux"))
        return QStringLiteral("Linux");
    return QStringLiteral("Device");
}

} // namespace tessaron
