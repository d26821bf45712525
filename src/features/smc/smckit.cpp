/*
 * Turns the concept names and bucket keys that QML passes in into the labels, icon names, tones
 * and plain maps the pages show. Methods that take a concept name resolve it through
 * smcKitConcept, then ask the concept tables or SmcEducation and repack the structs as
 * QVariantMaps, so QML reads their fields by name. Tone, icon and side all rest on smcBucketSide,
 * so they can't disagree about a key. The free functions hold the rules and SmcKit wraps them,
 * which gives C++ callers such as SmcRow the same wording as QML.
 */
#include "features/smc/smckit.h"

#include "core/time/figureformat.h"
#include "features/smc/smceducation.h"
#include "features/smc/smcoverlay.h"

#include <cmath>

namespace tessaron {

namespace {

// Holds the fallback for this class's lookups, so the methods below need no failure path of their
// own.
SmcConcept smcKitConcept(const QString &name)
{
    return smcConceptFromName(name).value_or(SmcConcept::structure);
}

// The freshness switch's title and hint by concept; none for the four without one.
std::optional<std::pair<QString, QString>> smcFreshTexts(SmcConcept kind)
{
    // A concept added later lands in the default and has no texts until it gets a case here.
    // smcFreshParam decides separately whether there is a switch at all, so the two have to agree
    // on the concepts.
    switch (kind) {
    case SmcConcept::orderBlocks:
        return std::pair {QStringLiteral("Fresh only"), QStringLiteral("Hide blocks price has already mitigated")};
    case SmcConcept::fvg:
        return std::pair {QStringLiteral("Unfilled only"), QStringLiteral("Hide gaps that have already filled")};
    case SmcConcept::zones:
        return std::pair {QStringLiteral("Fresh only"), QStringLiteral("Hide zones price has already tested")};
    default: return std::nullopt;
    }
}

} // namespace

QString smcFmt(std::optional<double> value)
{
    // The none check comes first because the other two read the value. Zero counts as no price:
    // SmcRow::ltp gives 0 when the reply has none, and that shows as a dash, as do NaN and the
    // infinities.
    if (!value || *value == 0 || !std::isfinite(*value))
        return QStringLiteral("—");
    return FigureFormat::price(value);
}

QString smcSignedPct(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("—");
    // The sign is chosen here and the digits come from the absolute value, so QString::number
    // can't add an ASCII hyphen of its own: -3.14 becomes "−", "3.1" and "%".
    const QString sign = value > 0 ? QStringLiteral("+") : value < 0 ? QStringLiteral("\u2212") : QString();
    return sign + QString::number(std::abs(value), 'f', 1) + QLatin1Char('%');
}

SmcBucketSide smcBucketSide(const QString &key)
{
    static const QStringList bullish {
        QStringLiteral("BOS"), QStringLiteral("bullish"), QStringLiteral("demand"), QStringLiteral("buy")};
    static const QStringList bearish {
        QStringLiteral("CHoCH"), QStringLiteral("bearish"), QStringLiteral("supply"), QStringLiteral("sell")};
    // Matching is exact and case-sensitive, so "bos" or an empty key falls through to neutral.
    if (bullish.contains(key))
        return SmcBucketSide::bullish;
    if (bearish.contains(key))
        return SmcBucketSide::bearish;
    return SmcBucketSide::neutral;
}

QString smcBucketLabel(SmcConcept kind, const QString &key)
{
    // SmcRow takes its bucket from the reply as it came, so a key outside the concept's buckets
    // can get here; it then shows as its own text instead of a blank.
    for (const SmcBucket &bucket : smcBuckets(kind)) {
        if (bucket.key == key)
            return bucket.label;
    }
    return key;
}

QString smcBucketTone(const QString &key)
{
    switch (smcBucketSide(key)) {
    case SmcBucketSide::bullish: return QStringLiteral("gain");
    case SmcBucketSide::bearish: return QStringLiteral("loss");
    // With no default, the compiler can warn when a side is added to the enum; the return below
    // serves neutral.
    case SmcBucketSide::neutral: break;
    }
    return QStringLiteral("brand");
}

QString smcBucketIcon(const QString &key)
{
    switch (smcBucketSide(key)) {
    case SmcBucketSide::bullish: return QStringLiteral("trending-up");
    case SmcBucketSide::bearish: return QStringLiteral("trending-down");
    case SmcBucketSide::neutral: break;
    }
    return QStringLiteral("circle-dot");
}

QStringList SmcKit::concepts()
{
    QStringList names;
    for (const SmcConcept kind : smcConcepts())
        names.append(smcConceptName(kind));
    return names;
}

QString SmcKit::fmt(const QVariant &value)
{
    bool ok = false;
    // QML's undefined arrives as an invalid variant and its null as a null one; both leave ok
    // false and so read as none. Text that converts, such as "12.5", is priced like a number,
    // while "abc" gives the dash.
    const double number = value.isValid() && !value.isNull() ? value.toDouble(&ok) : 0;
    return smcFmt(ok ? std::optional(number) : std::nullopt);
}

QString SmcKit::title(const QString &name)
{
    return smcTitle(smcKitConcept(name));
}

QString SmcKit::tabLabel(const QString &name)
{
    return smcTabLabel(smcKitConcept(name));
}

QString SmcKit::icon(const QString &name)
{
    return smcIcon(smcKitConcept(name));
}

QString SmcKit::segment(const QString &name)
{
    return smcSegment(smcKitConcept(name));
}

QString SmcKit::freshParam(const QString &name)
{
    return smcFreshParam(smcKitConcept(name)).value_or(QString());
}

QVariantList SmcKit::sortOptions(const QString &name)
{
    QVariantList options;
    for (const SmcSortOption &option : smcSortOptions(smcKitConcept(name)))
        options.append(QVariantMap {{QStringLiteral("key"), option.key}, {QStringLiteral("label"), option.label}});
    return options;
}

QString SmcKit::sortLabel(const QString &name, const QString &key)
{
    return smcSortLabel(smcKitConcept(name), key);
}

QVariantList SmcKit::buckets(const QString &name)
{
    QVariantList buckets;
    for (const SmcBucket &bucket : smcBuckets(smcKitConcept(name))) {
        // Label and caption belong to the concept's bucket, but tone and icon follow from the key
        // alone.
        buckets.append(QVariantMap {{QStringLiteral("key"), bucket.key}, {QStringLiteral("label"), bucket.label},
            {QStringLiteral("caption"), bucket.caption}, {QStringLiteral("tone"), smcBucketTone(bucket.key)},
            {QStringLiteral("icon"), smcBucketIcon(bucket.key)}});
    }
    return buckets;
}

QString SmcKit::bucketLabel(const QString &name, const QString &key)
{
    return smcBucketLabel(smcKitConcept(name), key);
}

QString SmcKit::bucketCaption(const QString &name, const QString &key)
{
    for (const SmcBucket &bucket : smcBuckets(smcKitConcept(name))) {
        if (bucket.key == key)
            return bucket.caption;
    }
    return {};
}

QString SmcKit::bucketSide(const QString &key)
{
    switch (smcBucketSide(key)) {
    case SmcBucketSide::bullish: return QStringLiteral("bullish");
    case SmcBucketSide::bearish: return QStringLiteral("bearish");
    case SmcBucketSide::neutral: break;
    }
    return QStringLiteral("neutral");
}

QVariant SmcKit::bucketTotal(const QString &name, const QVariantMap &counts)
{
    // Null tells "no counts came" apart from counts that add up to 0.
    if (counts.isEmpty())
        return QVariant::fromValue(nullptr);
    qint64 total = 0;
    // The sum runs over the concept's buckets, not over the map. With buckets bullish and bearish,
    // counts of bullish 3 and other 5 give 3: the stray key adds nothing, and the absent bearish
    // reads as 0.
    for (const SmcBucket &bucket : smcBuckets(smcKitConcept(name)))
        total += counts.value(bucket.key).toLongLong();
    return total;
}

QVariantMap SmcKit::education(const QString &name)
{
    const SmcEducation &entry = SmcEducation::of(smcKitConcept(name));
    QVariantList terms;
    for (const SmcTerm &term : entry.terms)
        terms.append(QVariantMap {{QStringLiteral("term"), term.term}, {QStringLiteral("meaning"), term.meaning}});
    return {{QStringLiteral("tagline"), entry.tagline}, {QStringLiteral("whatItIs"), entry.whatItIs},
        {QStringLiteral("howToRead"), entry.howToRead}, {QStringLiteral("newToThis"), entry.newToThis},
        {QStringLiteral("ifYouTrade"), entry.ifYouTrade}, {QStringLiteral("terms"), terms}};
}

QVariant SmcKit::overlay(const QVariant &row)
{
    // A value that is neither a row nor a map becomes a structure row with an empty reply object,
    // and the overlay is built from that.
    return QVariant::fromValue(buildSmcOverlay(smcRowFromVariant(row)));
}

QString SmcKit::freshTitle(const QString &name)
{
    const auto texts = smcFreshTexts(smcKitConcept(name));
    return texts ? texts->first : QString();
}

QString SmcKit::freshHint(const QString &name)
{
    const auto texts = smcFreshTexts(smcKitConcept(name));
    return texts ? texts->second : QString();
}

} // namespace tessaron

#include "moc_smckit.cpp"
