/*
 * Turns JSON rows about brokers into typed rows and supplies the labels, wire names, colours and
 * limits of their tiers, sorts and bands. The fromJson() methods read members through shared
 * helpers: a number may also come as text and a bad one becomes 0 or no value, while a text member
 * of another kind throws JsonReadError. A share row gets its tier from the wire name or, failing
 * that, from its percentage, and is dropped when neither gives one. SmShareRow::of() then brings
 * buyers and sellers into one common shape.
 */
#include "features/broker_intel/brokerintelmodels.h"

#include "core/time/figureformat.h"
#include "market/models/jsonreaderror.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QLocale>
#include <QTimeZone>

#include <cmath>

namespace tessaron {

namespace brokerintel {

QString label(AccumulatorTier tier)
{
    // Without a default label a compiler can warn about a tier that has no case; the empty text
    // below serves only a value outside the enum.
    switch (tier) {
    case AccumulatorTier::aggressive: return QStringLiteral("Aggressive");
    case AccumulatorTier::dominant: return QStringLiteral("Dominant");
    case AccumulatorTier::apex: return QStringLiteral("Apex");
    }
    return {};
}

QString label(DistributorTier tier)
{
    switch (tier) {
    case DistributorTier::pressure: return QStringLiteral("Pressure");
    case DistributorTier::highSupply: return QStringLiteral("High Supply");
    case DistributorTier::distributionPeak: return QStringLiteral("Distribution Peak");
    }
    return {};
}

// accumulatorTierFromWire() compares against these texts, so a change here also changes which
// replies are recognised.
QString wire(AccumulatorTier tier)
{
    switch (tier) {
    case AccumulatorTier::aggressive: return QStringLiteral("aggressive");
    case AccumulatorTier::dominant: return QStringLiteral("dominant");
    case AccumulatorTier::apex: return QStringLiteral("apex");
    }
    return {};
}

QString wire(DistributorTier tier)
{
    switch (tier) {
    case DistributorTier::pressure: return QStringLiteral("pressure");
    case DistributorTier::highSupply: return QStringLiteral("high_supply");
    case DistributorTier::distributionPeak: return QStringLiteral("distribution_peak");
    }
    return {};
}

// A known name wins whatever the share is: "aggressive" with 40 stays aggressive. The match is
// exact, so "Apex" counts as unknown. A missing or unknown name falls back to the share, tested
// from the highest limit down with each limit included: 25 gives apex, 24.9 dominant, 5 aggressive
// and 4.9 no tier.
std::optional<AccumulatorTier> accumulatorTierFromWire(const std::optional<QString> &text, double pctShare)
{
    for (auto tier : {AccumulatorTier::aggressive, AccumulatorTier::dominant, AccumulatorTier::apex}) {
        if (text && *text == wire(tier))
            return tier;
    }
    if (pctShare >= 25)
        return AccumulatorTier::apex;
    if (pctShare >= 10)
        return AccumulatorTier::dominant;
    if (pctShare >= 5)
        return AccumulatorTier::aggressive;
    return std::nullopt;
}

// Same method as for accumulators, but the limits are 2, 5 and 10. A share of 10 is therefore the
// top tier here and only the middle one there.
std::optional<DistributorTier> distributorTierFromWire(const std::optional<QString> &text, double pctShare)
{
    for (auto tier : {DistributorTier::pressure, DistributorTier::highSupply, DistributorTier::distributionPeak}) {
        if (text && *text == wire(tier))
            return tier;
    }
    if (pctShare >= 10)
        return DistributorTier::distributionPeak;
    if (pctShare >= 5)
        return DistributorTier::highSupply;
    if (pctShare >= 2)
        return DistributorTier::pressure;
    return std::nullopt;
}

QColor colour(AccumulatorTier tier)
{
    switch (tier) {
    case AccumulatorTier::aggressive: return QColor(0x22, 0xC5, 0x5E);
    case AccumulatorTier::dominant: return QColor(0x3B, 0x82, 0xF6);
    case AccumulatorTier::apex: return QColor(0x8B, 0x5C, 0xF6);
    }
    return {};
}

QColor colour(DistributorTier tier)
{
    switch (tier) {
    case DistributorTier::pressure: return QColor(0xF5, 0x9E, 0x0B);
    case DistributorTier::highSupply: return QColor(0xFB, 0x71, 0x85);
    case DistributorTier::distributionPeak: return QColor(0xEF, 0x44, 0x44);
    }
    return {};
}

// Lets an id arrive as text or as a number and still compare equal: "58" and 58 both give "58". A
// text is taken as it stands, without trimming; missing and null give an empty id.
QString toBrokerId(const QJsonValue &value)
{
    if (value.isUndefined() || value.isNull())
        return {};
    if (value.isString())
        return value.toString();
    // Printed as an integer, because QString::number() on the double itself keeps six significant
    // digits and would turn 1234567 into "1.23457e+06".
    if (value.isDouble())
        return QString::number(qint64(std::trunc(value.toDouble())));
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return QString::fromUtf8(value.toVariant().toJsonDocument().toJson(QJsonDocument::Compact));
}

// Never throws: a value that is not a text, an empty text and an unreadable one all give nullopt,
// so a bad date does not cost the row.
std::optional<QDateTime> toDate(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString();
    if (text.isEmpty())
        return std::nullopt;
    // The usual form is a bare day; its parse is far cheaper than a date-time's,
    // and the rows of one page mostly share it: the last one is kept.
    if (text.size() == 10) {
        // Each thread has its own pair, so no lock is needed. The initial empty lastText cannot
        // match, as text has ten characters here. A text that fails to parse is remembered too,
        // with no day, and its repeats are not parsed again.
        thread_local QString lastText;
        thread_local std::optional<QDateTime> lastDay;
        if (text == lastText)
            return lastDay;
        const QDate day = QDate::fromString(text, Qt::ISODate);
        lastText = text;
        // A bare day becomes midnight in UTC, which keeps it the same day whatever the machine's
        // time zone.
        lastDay = day.isValid() ? std::optional<QDateTime>(day.startOfDay(Qt::UTC)) : std::nullopt;
        return lastDay;
    }
    // A longer text keeps the offset it names; Qt reads one without an offset as local time.
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid())
        return std::nullopt;
    return parsed;
}

std::optional<double> toNullableDouble(const QJsonValue &value)
{
    std::optional<double> number;
    if (value.isDouble()) {
        number = value.toDouble();
    } else if (value.isString()) {
        bool ok = false;
        const double parsed = value.toString().trimmed().toDouble(&ok);
        if (ok)
            number = parsed;
    }
    if (!number || *number == 0 || !std::isfinite(*number))
        return std::nullopt;
    return number;
}

// Anything unreadable gives 0. A number is cut toward zero, 12.9 to 12 and -12.9 to -12, but a
// text has to be a whole number: "12.9" does not parse and gives 0.
qint64 toInteger(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        return std::isfinite(number) ? qint64(std::trunc(number)) : 0;
    }
    if (value.isString()) {
        bool ok = false;
        const qint64 parsed = value.toString().trimmed().toLongLong(&ok);
        return ok ? parsed : 0;
    }
    return 0;
}

// For figures where 0 is an acceptable stand for "missing"; use toNullableDouble() where the two
// must stay apart.
double toDouble(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double parsed = value.toString().trimmed().toDouble(&ok);
        // A text such as "inf" parses with ok set, so only the finite test turns it into 0.
        return ok && std::isfinite(parsed) ? parsed : 0;
    }
    return 0;
}

// Missing and null give an empty text, but any other kind throws with the key and so ends the
// whole fromJson(). A member that may come as a number, such as a broker id, has to go through
// toBrokerId() instead.
QString toText(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isString())
        throw JsonReadError(key, QStringLiteral("expected a text"));
    return value.toString();
}

// Follows toText() but keeps an absent text apart from an empty one. For a tier both lead to the
// share's limits, as an empty text equals no wire name.
std::optional<QString> optionalText(const QJsonObject &json, const QString &key)
{
    // One look-up: a page reads this for every row.
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        throw JsonReadError(key, QStringLiteral("expected a text"));
    return value.toString();
}

// One lakh is 100,000, so five lakh are 500,000. A value outside the enum falls back to the lowest
// threshold.
qint64 units(HoldingThreshold threshold)
{
    switch (threshold) {
    case HoldingThreshold::fiveLakh: return 500000;
    case HoldingThreshold::sevenLakh: return 700000;
    case HoldingThreshold::tenLakh: return 1000000;
    }
    return 500000;
}

QString label(HoldingThreshold threshold)
{
    switch (threshold) {
    case HoldingThreshold::fiveLakh: return QStringLiteral("5L+");
    case HoldingThreshold::sevenLakh: return QStringLiteral("7L+");
    case HoldingThreshold::tenLakh: return QStringLiteral("10L+");
    }
    return {};
}

// Separate from label(): a change of wording on screen belongs there and must not reach these
// names.
QString wire(HoldingSort sort)
{
    switch (sort) {
    case HoldingSort::accUnits: return QStringLiteral("acc_units");
    case HoldingSort::pbvLow: return QStringLiteral("pbv_low");
    case HoldingSort::epsHigh: return QStringLiteral("eps_high");
    case HoldingSort::floatedShares: return QStringLiteral("floated_shares");
    }
    return {};
}

QString label(HoldingSort sort)
{
    switch (sort) {
    case HoldingSort::accUnits: return QStringLiteral("Acc Units");
    case HoldingSort::pbvLow: return QStringLiteral("PBV Low");
    case HoldingSort::epsHigh: return QStringLiteral("EPS High");
    case HoldingSort::floatedShares: return QStringLiteral("Floated Shares");
    }
    return {};
}

// The lower limit belongs to the band and equals the upper limit of the band below, so small, mid
// and high meet without gap or overlap.
qint64 minimumUnits(MatchingBand band)
{
    switch (band) {
    case MatchingBand::small: return 4000;
    case MatchingBand::mid: return 11000;
    case MatchingBand::high: return 25000;
    case MatchingBand::all: return 0;
    }
    return 0;
}

// The first count that is too large for the band, or nullopt for high and all, which have no top.
std::optional<qint64> maximumUnits(MatchingBand band)
{
    switch (band) {
    case MatchingBand::small: return 11000;
    case MatchingBand::mid: return 25000;
    default: return std::nullopt;
    }
}

QString label(MatchingBand band)
{
    switch (band) {
    case MatchingBand::small: return QStringLiteral("Small");
    case MatchingBand::mid: return QStringLiteral("Mid");
    case MatchingBand::high: return QStringLiteral("High");
    case MatchingBand::all: return QStringLiteral("All");
    }
    return {};
}

// These texts repeat the limits of minimumUnits() and maximumUnits() by hand and have to change
// with them.
QString rangeLabel(MatchingBand band)
{
    switch (band) {
    case MatchingBand::small: return QStringLiteral("4K–11K");
    case MatchingBand::mid: return QStringLiteral("11K–25K");
    case MatchingBand::high: return QStringLiteral("25K+");
    case MatchingBand::all: return QStringLiteral("Any size");
    }
    return {};
}

// Gives the largest step that is not above the band's minimum, so a list cut at that step still
// holds the whole band: small gives 4000, mid 10000, high 25000. For mid such a list may also hold
// 10500, which inBand() then refuses.
qint64 apiThreshold(MatchingBand band)
{
    for (const qint64 step : {50000, 25000, 10000, 4000}) {
        if (step <= minimumUnits(band))
            return step;
    }
    // Reached by the all band, whose minimum of 0 lies below every step.
    return 4000;
}

// The minimum is inside and the maximum outside: 10999 is small, 11000 is mid, 25000 is high. The
// early return for all matters for a negative count, which its minimum of 0 would refuse.
bool inBand(MatchingBand band, qint64 units)
{
    if (band == MatchingBand::all)
        return true;
    const auto top = maximumUnits(band);
    return units >= minimumUnits(band) && (!top || units < *top);
}

QString rupees(double value)
{
    return FigureFormat::rupees(value);
}

} // namespace brokerintel

using namespace brokerintel;

// A nullopt means the row has no tier and is to be left out, while JsonReadError means a malformed
// member. Symbol and broker name are read before the tier, so a bad text there throws even for a
// row that would be left out.
std::optional<AggressiveAccumulator> AggressiveAccumulator::fromJson(const QJsonObject &json)
{
    AggressiveAccumulator row;
    row.symbol = toText(json, QStringLiteral("symbol"));
    row.brokerId = toBrokerId(json.value(QLatin1String("brokerId")));
    row.brokerName = toText(json, QStringLiteral("brokerName"));
    row.brokerBuyQty = toInteger(json.value(QLatin1String("brokerBuyQty")));
    row.totalVolume = toInteger(json.value(QLatin1String("totalVolume")));
    row.pctShare = toDouble(json.value(QLatin1String("pctShare")));
    // The share must already be read, since it decides the tier when the name does not. A share
    // below 5 without a known name drops the row.
    const auto tier = accumulatorTierFromWire(optionalText(json, QStringLiteral("tier")), row.pctShare);
    if (!tier)
        return std::nullopt;
    row.tier = *tier;
    row.date = toDate(json.value(QLatin1String("date")));
    return row;
}

std::optional<DistributionLeader> DistributionLeader::fromJson(const QJsonObject &json)
{
    DistributionLeader row;
    row.symbol = toText(json, QStringLiteral("symbol"));
    row.brokerId = toBrokerId(json.value(QLatin1String("brokerId")));
    row.brokerName = toText(json, QStringLiteral("brokerName"));
    row.brokerSellQty = toInteger(json.value(QLatin1String("brokerSellQty")));
    row.totalVolume = toInteger(json.value(QLatin1String("totalVolume")));
    row.pctShare = toDouble(json.value(QLatin1String("pctShare")));
    // The distributor limits apply: a share of 3 without a name is kept here as pressure, whereas
    // an accumulator with the same share is dropped.
    const auto tier = distributorTierFromWire(optionalText(json, QStringLiteral("tier")), row.pctShare);
    if (!tier)
        return std::nullopt;
    row.tier = *tier;
    row.date = toDate(json.value(QLatin1String("date")));
    return row;
}

namespace {
// A QVariant holding nullptr reaches QML as null; a default-constructed one would arrive as
// undefined.
QVariant biOrNull(const std::optional<double> &value)
{
    return value ? QVariant(*value) : QVariant::fromValue(nullptr);
}
} // namespace

QVariant AggressiveHolding::pbvValue() const
{
    return biOrNull(pbv);
}
QVariant AggressiveHolding::epsValue() const
{
    return biOrNull(eps);
}
QVariant AggressiveHolding::floatedValue() const
{
    return biOrNull(floatedShares);
}
QVariant AggressiveHolding::ltpValue() const
{
    return biOrNull(ltp);
}
QVariant AggressiveHolding::marketCapValue() const
{
    return biOrNull(marketCap);
}
// The held units as a percentage of the floated shares: 500,000 of 20,000,000 give 2.5. The guard
// also covers a negative float, which toNullableDouble() lets through, and a zero, which would
// make the division infinite.
std::optional<double> AggressiveHolding::ofFloat() const
{
    if (!floatedShares || *floatedShares <= 0)
        return std::nullopt;
    return double(accUnits) / *floatedShares * 100;
}
QVariant AggressiveHolding::ofFloatValue() const
{
    return biOrNull(ofFloat());
}
QVariant MatchingPair::avgPriceValue() const
{
    return biOrNull(avgPrice);
}
QVariant MatchingPair::dateValue() const
{
    return date ? QVariant(*date) : QVariant::fromValue(nullptr);
}
// The separators keep neighbouring parts apart: buyer 1 with seller 23 and buyer 12 with seller 3
// get different keys. Without a date the last part is empty. Units and value are not included, so
// rows that differ only in those share a key.
QString MatchingPair::key() const
{
    return symbol + u'|' + buyBrokerId + u'|' + sellBrokerId + u'|' + (date ? date->toString(Qt::ISODate) : QString());
}

// Never returns nullopt; a row is either complete or a bad symbol throws. A ratio, price, float or
// market cap of 0 becomes "no figure", while accUnits keeps its 0.
std::optional<AggressiveHolding> AggressiveHolding::fromJson(const QJsonObject &json)
{
    AggressiveHolding row;
    row.symbol = toText(json, QStringLiteral("symbol"));
    row.accUnits = toInteger(json.value(QLatin1String("accUnits")));
    row.pbv = toNullableDouble(json.value(QLatin1String("pbv")));
    row.eps = toNullableDouble(json.value(QLatin1String("eps")));
    row.floatedShares = toNullableDouble(json.value(QLatin1String("floatedShares")));
    row.ltp = toNullableDouble(json.value(QLatin1String("ltp")));
    row.marketCap = toNullableDouble(json.value(QLatin1String("marketCap")));
    return row;
}

// Keeps every row whose texts are readable. An average price of 0 counts as missing, but valueRs
// and tolerancePct keep a 0 as a figure.
std::optional<MatchingPair> MatchingPair::fromJson(const QJsonObject &json)
{
    MatchingPair row;
    row.symbol = toText(json, QStringLiteral("symbol"));
    row.buyBrokerId = toBrokerId(json.value(QLatin1String("buyBrokerId")));
    row.buyBrokerName = toText(json, QStringLiteral("buyBrokerName"));
    row.sellBrokerId = toBrokerId(json.value(QLatin1String("sellBrokerId")));
    row.sellBrokerName = toText(json, QStringLiteral("sellBrokerName"));
    row.matchedUnits = toInteger(json.value(QLatin1String("matchedUnits")));
    row.valueRs = toDouble(json.value(QLatin1String("valueRs")));
    row.tolerancePct = toDouble(json.value(QLatin1String("tolerancePct")));
    row.avgPrice = toNullableDouble(json.value(QLatin1String("avgPrice")));
    row.date = toDate(json.value(QLatin1String("date")));
    return row;
}

// A bare day read by toDate() comes out with its midnight time and a "Z", as the value is a
// date-time in UTC.
QString SmShareRow::dateText() const
{
    return date ? date->toString(Qt::ISODate) : QString();
}

namespace {

// The share as drawn, to one decimal.
QString drawnShare(double pctShare)
{
    // The C locale keeps the point as decimal mark on every system. Rounding is for display only:
    // 9.96 is drawn as "10.0%", yet a tier derived from it is the one below 10.
    return QLocale::c().toString(pctShare, 'f', 1) + u'%';
}

} // namespace

SmShareRow SmShareRow::of(const AggressiveAccumulator &row)
{
    // Indexed by int(tier), so the texts must stand in the enum's order, and a further tier needs
    // a further text or the index runs past the array. The ranges put the limits of
    // accumulatorTierFromWire() into words and change with them.
    static const QString descriptions[] = {QStringLiteral("5 to 10% of volume"), QStringLiteral("10 to 25% of volume"),
        QStringLiteral("Over 25% of volume")};
    SmShareRow out;
    out.symbol = row.symbol;
    out.brokerId = row.brokerId;
    out.brokerName = row.brokerName;
    out.quantity = row.brokerBuyQty;
    out.totalVolume = row.totalVolume;
    out.pctShare = row.pctShare;
    out.shareText = drawnShare(row.pctShare);
    const AccumulatorTier tier = row.tier;
    out.tierIndex = int(tier);
    out.tierLabel = label(tier);
    out.tierChoiceLabel = out.tierLabel;
    out.tierDescription = descriptions[out.tierIndex];
    out.tierColour = colour(tier);
    out.date = row.date;
    return out;
}

SmShareRow SmShareRow::of(const DistributionLeader &row)
{
    // Bound to the order of DistributorTier and to the limits of distributorTierFromWire() in the
    // same way.
    static const QString descriptions[] = {QStringLiteral("2 to 5% of volume"), QStringLiteral("5 to 10% of volume"),
        QStringLiteral("Over 10% of volume")};
    // The wording for a choice of tiers, shorter than label() for the last one: "Peak" instead of
    // "Distribution Peak". Accumulators use one text for both.
    static const QString choices[]
        = {QStringLiteral("Pressure"), QStringLiteral("High supply"), QStringLiteral("Peak")};
    SmShareRow out;
    out.symbol = row.symbol;
    out.brokerId = row.brokerId;
    out.brokerName = row.brokerName;
    // The sold units go into the field that holds bought units in the other overload. The tier
    // index is shared likewise, 0 being Pressure here and Aggressive there, so neither can be read
    // without knowing the side.
    out.quantity = row.brokerSellQty;
    out.totalVolume = row.totalVolume;
    out.pctShare = row.pctShare;
    out.shareText = drawnShare(row.pctShare);
    const DistributorTier tier = row.tier;
    out.tierIndex = int(tier);
    out.tierLabel = label(tier);
    out.tierChoiceLabel = choices[out.tierIndex];
    out.tierDescription = descriptions[out.tierIndex];
    out.tierColour = colour(tier);
    out.date = row.date;
    return out;
}

} // namespace tessaron

#include "moc_brokerintelmodels.cpp"
