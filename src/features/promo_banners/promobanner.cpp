/*
 * Translates a banner between its stored document, the C++ struct and the map that QML draws.
 * Reading checks the type of each field and falls back to a default instead of failing, so one
 * malformed document still gives a usable banner. Enums travel as names taken from tables indexed
 * by the enum's value, and the same tables serve both directions. Writing trims the texts and
 * leaves the id out of the map.
 */
#include "features/promo_banners/promobanner.h"

#include "core/firebase/fieldvalue.h"
#include "core/firebase/timestamp.h"

namespace tessaron {

namespace {

// The position of the matching name is cast to the enum, so "daily" at index 2 of a table would
// give the enumerator with value 2. The comparison is exact: "Daily" or " daily" gives the
// fallback.
template <typename E, size_t N> E enumFromStored(const QVariant &stored, const char *const (&names)[N], E fallback)
{
    // The type is tested before converting because QVariant would turn a number or a bool into
    // text as well.
    if (stored.metaType().id() != QMetaType::QString)
        return fallback;
    const QString text = stored.toString();
    for (size_t i = 0; i < N; ++i) {
        if (text == QLatin1String(names[i]))
            return E(i);
    }
    return fallback;
}

// These three tables are indexed by the enum's integer value, so their order must follow the
// declarations in the header. A new enumerator needs its name at the same position, or
// promoBannerName() reads past the end or gives the wrong name.
constexpr const char *AudienceNames[] = {"everyone"};
constexpr const char *ActionNames[] = {"feature", "none"};
constexpr const char *FrequencyNames[] = {"once", "daily", "everyLaunch"};

QString storedString(const QVariantMap &data, const QString &key)
{
    const QVariant value = data.value(key);
    return value.metaType().id() == QMetaType::QString ? value.toString() : QString();
}

// No value means missing or of another type; the caller chooses what that stands for. Only a
// Timestamp counts, so a date stored as text is not parsed.
std::optional<QDateTime> storedTime(const QVariantMap &data, const QString &key)
{
    const QVariant value = data.value(key);
    if (value.metaType() != QMetaType::fromType<Timestamp>())
        return std::nullopt;
    return value.value<Timestamp>().toDateTime();
}

} // namespace

QString promoBannerName(PromoBannerAudience audience)
{
    return QLatin1String(AudienceNames[int(audience)]);
}

QString promoBannerName(PromoBannerAction action)
{
    return QLatin1String(ActionNames[int(action)]);
}

QString promoBannerName(PromoBannerFrequency frequency)
{
    return QLatin1String(FrequencyNames[int(frequency)]);
}

PromoBannerAudience promoBannerAudienceFromString(const QVariant &stored)
{
    return enumFromStored(stored, AudienceNames, PromoBannerAudience::everyone);
}

PromoBannerAction promoBannerActionFromString(const QVariant &stored)
{
    return enumFromStored(stored, ActionNames, PromoBannerAction::none);
}

PromoBannerFrequency promoBannerFrequencyFromString(const QVariant &stored)
{
    return enumFromStored(stored, FrequencyNames, PromoBannerFrequency::daily);
}

QString promoBannerTextForm(PromoBannerAudience audience)
{
    return QStringLiteral("PromoBannerAudience.") + promoBannerName(audience);
}

QString promoBannerTextForm(PromoBannerAction action)
{
    return QStringLiteral("PromoBannerAction.") + promoBannerName(action);
}

QString promoBannerTextForm(PromoBannerFrequency frequency)
{
    return QStringLiteral("PromoBannerFrequency.") + promoBannerName(frequency);
}

QString PromoBanner::effectiveCtaLabel() const
{
    // A label of spaces alone counts as empty and gets the default text too.
    const QString label = ctaLabel.trimmed();
    return label.isEmpty() ? QStringLiteral("Claim offer") : label;
}

QVariantMap PromoBanner::toFirestore() const
{
    // A key that is absent and one that is blank both end up as an empty string here, and both are
    // stored as null below.
    const QString key = featureKey ? featureKey->trimmed() : QString();
    // The label is written as entered, not as effectiveCtaLabel(), so the default text does not
    // get into the database. A known creation time is written back unchanged, which keeps it
    // across edits.
    return {{QStringLiteral("title"), title.trimmed()}, {QStringLiteral("ctaLabel"), ctaLabel.trimmed()},
        {QStringLiteral("audience"), promoBannerName(audience)}, {QStringLiteral("action"), promoBannerName(action)},
        {QStringLiteral("featureKey"), key.isEmpty() ? QVariant::fromValue(nullptr) : QVariant(key)},
        {QStringLiteral("imageUrl"), imageUrl.trimmed()}, {QStringLiteral("frequency"), promoBannerName(frequency)},
        {QStringLiteral("isActive"), isActive},
        {QStringLiteral("expiresAt"), QVariant::fromValue(Timestamp::fromDateTime(expiresAt))},
        {QStringLiteral("createdAt"),
            createdAt ? QVariant::fromValue(Timestamp::fromDateTime(*createdAt)) : FieldValue::serverTimestamp()},
        {QStringLiteral("updatedAt"), FieldValue::serverTimestamp()}};
}

PromoBanner PromoBanner::fromFirestore(const QString &id, const QVariantMap &data)
{
    PromoBanner banner;
    banner.id = id;
    banner.title = storedString(data, QStringLiteral("title"));
    banner.ctaLabel = storedString(data, QStringLiteral("ctaLabel"));
    banner.audience = promoBannerAudienceFromString(data.value(QStringLiteral("audience")));
    banner.action = promoBannerActionFromString(data.value(QStringLiteral("action")));
    const QString key = storedString(data, QStringLiteral("featureKey"));
    // An empty stored key leaves featureKey without a value, so callers can test the optional
    // alone.
    if (!key.isEmpty())
        banner.featureKey = key;
    banner.imageUrl = storedString(data, QStringLiteral("imageUrl"));
    banner.frequency = promoBannerFrequencyFromString(data.value(QStringLiteral("frequency")));
    const QVariant active = data.value(QStringLiteral("isActive"));
    // Only a real bool can switch a banner on: the text "true" would convert to true, but the type
    // test makes it inactive.
    banner.isActive = active.metaType().id() == QMetaType::Bool && active.toBool();
    banner.expiresAt
        = storedTime(data, QStringLiteral("expiresAt")).value_or(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
    banner.createdAt = storedTime(data, QStringLiteral("createdAt"));
    return banner;
}

// The card gets hasAction instead of the enum, and a button text that is never empty. An id not
// yet assigned becomes an empty string.
QVariantMap PromoBanner::toVariantMap() const
{
    return {{QStringLiteral("id"), id.value_or(QString())}, {QStringLiteral("title"), title},
        {QStringLiteral("hasAction"), action != PromoBannerAction::none},
        {QStringLiteral("ctaLabel"), effectiveCtaLabel()}, {QStringLiteral("imageUrl"), imageUrl.trimmed()}};
}

} // namespace tessaron
