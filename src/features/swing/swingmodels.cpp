/*
 * Turns JSON replies about stocks into typed swing records and works out from them the names,
 * tones, levels, distances and dates that get displayed. Constant tables tie each enum value to
 * its key and wording, and small readers turn loose JSON values into optionals, on which the
 * records' fromJson functions are built. A SwingRow is one stock listed under one setup: it picks
 * a single headline move, zone or line, and its level, distance, tone and date follow from that
 * pick. A SwingAnalysis holds a fuller reading of one stock and sorts its swings and zones around
 * ltp. The qml getters hand the same values to QML, with null or an empty string standing for an
 * absent one.
 */
#include "features/swing/swingmodels.h"

#include "core/time/figureformat.h"
#include "features/swing/swinglanguage.h"
#include "features/swing/swingorder.h"
#include "market/utils/jsonreaders.h"

#include <QJsonArray>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tessaron {

namespace {

// Direction feeds isBullish, isBearish and swingSetupTone. A setup with 0 has no lean of its own,
// so SwingRow::bullish asks the headline move instead.
struct SetupInfo {
    SwingSetup setup;
    const char *key;
    SwingSection section;
    int direction; // 1 bullish, -1 bearish, 0 none
    const char *label;
    const char *title;
    int icon;
};

// The rows must stand in the order of the SwingSetup enumerators, because infoOf indexes by enum
// value and never compares the setup field. A row out of place would give its setup another one's
// key, section and texts. The order here is also the order in which swingSetups and
// swingSectionSetups list the setups.
constexpr std::array<SetupInfo, 16> setupTable {{
    {SwingSetup::breakoutBullish, "breakoutBullish", SwingSection::breakouts, 1, "Broke up", "Broke up", 57745},
    {SwingSetup::breakoutBearish, "breakoutBearish", SwingSection::breakouts, -1, "Broke down", "Broke down", 57744},
    {SwingSetup::falseBreakout, "falseBreakout", SwingSection::breakouts, 0, "Failed", "Failed move", 58017},
    {SwingSetup::atDemand, "atDemand", SwingSection::zones, 1, "Near buying zone", "Near a buying zone", 58453},
    {SwingSetup::atSupply, "atSupply", SwingSection::zones, -1, "Near selling zone", "Near a selling zone", 58459},
    {SwingSetup::brokeSupply, "brokeSupply", SwingSection::zones, 1, "Broke above zone", "Broke above a selling zone",
        58458},
    {SwingSetup::brokeDemand, "brokeDemand", SwingSection::zones, -1, "Broke below zone", "Broke below a buying zone",
        58452},
    {SwingSetup::uptrend, "uptrend", SwingSection::trend, 1, "Rising", "Rising", 57460},
    {SwingSetup::downtrend, "downtrend", SwingSection::trend, -1, "Falling", "Falling", 57457},
    {SwingSetup::sideways, "sideways", SwingSection::trend, 0, "Sideways", "Moving sideways", 57798},
    {SwingSetup::transition, "transition", SwingSection::trend, 0, "Unsettled", "Direction unsettled", 57694},
    {SwingSetup::bos, "bos", SwingSection::shifts, 0, "Continuing", "Trend continuing", 58512},
    {SwingSetup::choch, "choch", SwingSection::shifts, 0, "Slowing", "Trend slowing", 57747},
    {SwingSetup::mss, "mss", SwingSection::shifts, 0, "Turning", "Trend turning", 57669},
    {SwingSetup::ascendingLine, "ascendingLine", SwingSection::lines, 1, "Rising support", "On a rising support line",
        58251},
    {SwingSetup::descendingLine, "descendingLine", SwingSection::lines, -1, "Falling ceiling",
        "Under a falling ceiling line", 58251},
}};

// There is no range check, so the setup must be an enumerator that has a row in the table.
const SetupInfo &infoOf(SwingSetup setup)
{
    return setupTable[size_t(setup)];
}

// The position of a key is the enum value, so the enum must count up from zero in the same order
// as the array. In breakTypeKeys "range" sits at index 2 and comes back as E(2). The match is
// exact and case-sensitive, and an unknown key gives nullopt rather than a default.
template <typename E, size_t N> std::optional<E> fromKeyIn(const std::array<const char *, N> &keys, const QString &key)
{
    for (size_t i = 0; i < N; ++i) {
        if (key == QLatin1String(keys[i]))
            return E(i);
    }
    return std::nullopt;
}

// The arrays from here on are read by enum value, so a new enumerator needs an entry at the same
// position in each array of its enum. Keys also get parsed back by fromKeyIn, so changing one
// stops older stored or passed keys from being recognised, while labels can change freely.
constexpr std::array<const char *, 5> sectionKeys {"breakouts", "zones", "trend", "shifts", "lines"};
constexpr std::array<const char *, 5> sectionLabels {"Breakouts", "Zones", "Trend", "Shifts", "Lines"};
constexpr std::array<const char *, 5> sortKeys {"newest", "nearest", "biggestMove", "strongest", "name"};
constexpr std::array<const char *, 5> sortLabels {
    "Newest first", "Closest to its level", "Biggest move today", "Strongest first", "A to Z"};
constexpr std::array<const char *, 5> sortExplanations {"What happened most recently comes first",
    "Stocks sitting right on their level come first", "The largest price change today, up or down",
    "Moves with heavy volume or a big candle first", "Alphabetical by symbol"};
constexpr std::array<const char *, 3> sideKeys {"both", "up", "down"};
constexpr std::array<const char *, 3> sideLabels {"Both ways", "Up", "Down"};
constexpr std::array<const char *, 4> breakTypeKeys {"all", "level", "range", "line"};
constexpr std::array<const char *, 4> breakTypeLabels {"Any", "Top or dip", "Range", "Line"};
// These are the keys handed out, not the words read in: parseSwingTrend takes "uptrend", and
// swingTrendKey then gives "up".
constexpr std::array<const char *, 5> trendKeys {"up", "down", "transition", "sideways", "unknown"};
// Unlike the trend keys, these serve both directions, parsing a reply and naming the status.
constexpr std::array<const char *, 4> zoneStatusKeys {"fresh", "mitigated", "broken", "unknown"};

// Absence is kept apart from emptiness: a missing or null range gives nullopt, while an empty
// object gives a range whose edges are both 0.
std::optional<SwingRange> rangeIn(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    return SwingRange::fromJson(value.toObject());
}

// Keeps the reply's order, which lastSwing and the tie-breaks in SwingRow rely on. Items that are
// not objects are dropped, so the result can be shorter than the array, and a value that is not an
// array gives an empty list.
template <typename T, typename Read> QList<T> mapsOf(const QJsonValue &value, Read read)
{
    QList<T> out;
    if (!value.isArray())
        return out;
    for (const QJsonValue &item : value.toArray()) {
        if (item.isObject())
            out.append(read(item.toObject()));
    }
    return out;
}

int intOr(const QJsonValue &value, int fallback = 0)
{
    const auto read = swingInt(value);
    // Checked before narrowing, so a count of 3000000000 becomes the fallback instead of wrapping
    // to a negative int.
    if (!read || *read > std::numeric_limits<int>::max() || *read < std::numeric_limits<int>::min())
        return fallback;
    return int(*read);
}

// A missing key and an explicit null both give nullopt; every other value goes through swingStr.
std::optional<QString> optionalStr(const QJsonObject &json, QStringView key)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return swingStr(value);
}

} // namespace

QString toneRole(SwingTone tone)
{
    // Having no default label lets the compiler warn when a tone is added but not handled. The
    // last case breaks out to the shared return, a pattern the other switches over small enums
    // follow too.
    switch (tone) {
    case SwingTone::gain: return QStringLiteral("gain");
    case SwingTone::loss: return QStringLiteral("loss");
    case SwingTone::secondary: return QStringLiteral("textSecondary");
    case SwingTone::tertiary: return QStringLiteral("textTertiary");
    case SwingTone::brand: break;
    }
    return QStringLiteral("brandGreen");
}

QList<SwingSetup> swingSetups()
{
    QList<SwingSetup> out;
    for (const SetupInfo &info : setupTable)
        out.append(info.setup);
    return out;
}

QList<SwingSection> swingSections()
{
    return {
        SwingSection::breakouts, SwingSection::zones, SwingSection::trend, SwingSection::shifts, SwingSection::lines};
}

QString swingSetupKey(SwingSetup setup)
{
    return QLatin1String(infoOf(setup).key);
}

std::optional<SwingSetup> swingSetupFromKey(const QString &key)
{
    for (const SetupInfo &info : setupTable) {
        if (key == QLatin1String(info.key))
            return info.setup;
    }
    return std::nullopt;
}

SwingSection swingSectionOf(SwingSetup setup)
{
    return infoOf(setup).section;
}

// Not bullish does not mean bearish: falseBreakout, sideways, transition, bos, choch and mss have
// direction 0 and answer false to both questions.
bool isBullish(SwingSetup setup)
{
    return infoOf(setup).direction > 0;
}

bool isBearish(SwingSetup setup)
{
    return infoOf(setup).direction < 0;
}

// True for the setups whose rows are explained by a move. SwingRow::matches applies the side and
// break type filters to these alone.
bool isMove(SwingSetup setup)
{
    const SwingSection section = swingSectionOf(setup);
    return section == SwingSection::breakouts || section == SwingSection::shifts;
}

QList<SwingSetup> swingSectionSetups(SwingSection section)
{
    QList<SwingSetup> out;
    for (const SetupInfo &info : setupTable) {
        if (info.section == section)
            out.append(info.setup);
    }
    return out;
}

QString swingSectionKey(SwingSection section)
{
    return QLatin1String(sectionKeys[size_t(section)]);
}

std::optional<SwingSection> swingSectionFromKey(const QString &key)
{
    return fromKeyIn<SwingSection>(sectionKeys, key);
}

QString swingSectionLabel(SwingSection section)
{
    return QLatin1String(sectionLabels[size_t(section)]);
}

QString swingSetupLabel(SwingSetup setup)
{
    return QLatin1String(infoOf(setup).label);
}

QString swingSetupTitle(SwingSetup setup)
{
    return QLatin1String(infoOf(setup).title);
}

int swingSetupTitleIcon(SwingSetup setup)
{
    return infoOf(setup).icon;
}

// Brand is the tone of a setup without direction. For a concrete row, SwingRow::tone can be more
// precise, since it also looks at the headline move.
SwingTone swingSetupTone(SwingSetup setup)
{
    const int direction = infoOf(setup).direction;
    return direction > 0 ? SwingTone::gain : direction < 0 ? SwingTone::loss : SwingTone::brand;
}

QString swingSortKey(SwingSort sort)
{
    return QLatin1String(sortKeys[size_t(sort)]);
}

std::optional<SwingSort> swingSortFromKey(const QString &key)
{
    return fromKeyIn<SwingSort>(sortKeys, key);
}

QString swingSortLabel(SwingSort sort)
{
    return QLatin1String(sortLabels[size_t(sort)]);
}

QString swingSortExplanation(SwingSort sort)
{
    return QLatin1String(sortExplanations[size_t(sort)]);
}

QString swingSideKey(SwingSide side)
{
    return QLatin1String(sideKeys[size_t(side)]);
}

std::optional<SwingSide> swingSideFromKey(const QString &key)
{
    return fromKeyIn<SwingSide>(sideKeys, key);
}

QString swingSideLabel(SwingSide side)
{
    return QLatin1String(sideLabels[size_t(side)]);
}

QString swingBreakTypeKey(SwingBreakType type)
{
    return QLatin1String(breakTypeKeys[size_t(type)]);
}

std::optional<SwingBreakType> swingBreakTypeFromKey(const QString &key)
{
    return fromKeyIn<SwingBreakType>(breakTypeKeys, key);
}

QString swingBreakTypeLabel(SwingBreakType type)
{
    return QLatin1String(breakTypeLabels[size_t(type)]);
}

// Case is ignored, but only these four words count; everything else becomes unknown. The short
// keys from swingTrendKey are not accepted, so "up" reads as unknown here.
SwingTrend parseSwingTrend(const QJsonValue &value)
{
    const QString text = swingStr(value).toLower();
    if (text == u"uptrend")
        return SwingTrend::up;
    if (text == u"downtrend")
        return SwingTrend::down;
    if (text == u"transition")
        return SwingTrend::transition;
    if (text == u"sideways")
        return SwingTrend::sideways;
    return SwingTrend::unknown;
}

QString swingTrendKey(SwingTrend trend)
{
    return QLatin1String(trendKeys[size_t(trend)]);
}

// Transition, sideways and unknown share the secondary tone.
SwingTone swingTrendTone(SwingTrend trend)
{
    return trend == SwingTrend::up  ? SwingTone::gain
        : trend == SwingTrend::down ? SwingTone::loss
                                    : SwingTone::secondary;
}

// Lowercased first because fromKeyIn compares exactly. An unrecognised status becomes unknown, so
// a zone is kept even when its status can't be read.
SwingZoneStatus parseSwingZoneStatus(const QJsonValue &value)
{
    return fromKeyIn<SwingZoneStatus>(zoneStatusKeys, swingStr(value).toLower()).value_or(SwingZoneStatus::unknown);
}

QString swingZoneStatusKey(SwingZoneStatus status)
{
    return QLatin1String(zoneStatusKeys[size_t(status)]);
}

QString swingChartPeriodLabel(SwingChartPeriod period)
{
    switch (period) {
    case SwingChartPeriod::threeMonths: return QStringLiteral("3M");
    case SwingChartPeriod::sixMonths: return QStringLiteral("6M");
    case SwingChartPeriod::oneYear: break;
    }
    return QStringLiteral("1Y");
}

int swingChartPeriodBars(SwingChartPeriod period)
{
    // Trading days: about 21 a month, and the 260 bars loaded cover a year.
    switch (period) {
    // Three months at 21 bars make 63, and six make 126.
    case SwingChartPeriod::threeMonths: return 63;
    case SwingChartPeriod::sixMonths: return 126;
    case SwingChartPeriod::oneYear: break;
    }
    return 260;
}

QString swingStr(const QJsonValue &value)
{
    return asString(value);
}

// Reduces a plain day or a full time stamp to a calendar day. Text that is empty or can't be
// parsed gives nullopt, so callers see "no date" instead of an invalid QDate.
std::optional<QDate> swingDate(const QJsonValue &value)
{
    QString text = swingStr(value);
    if (text.isEmpty())
        return std::nullopt;
    // Ten characters is the length of a bare ISO day, which has no time zone to consider.
    if (text.size() == 10) {
        const QDate day = QDate::fromString(text, Qt::ISODate);
        return day.isValid() ? std::optional(day) : std::nullopt;
    }
    // A stamp with a blank between day and time is brought into the ISO form with a T before
    // parsing.
    if (text.size() > 10 && text.at(10) == u' ')
        text[10] = u'T';
    const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid())
        return std::nullopt;
    // A stamp without an offset parses as local time. Converting it to UTC could shift it to a
    // neighbouring day, depending on the machine's zone, so its day is taken directly.
    if (time.timeSpec() == Qt::LocalTime)
        return time.date(); // wall time as written
    // A stamp with an offset counts by its UTC day: 20:00 at offset -05:00 is 01:00 UTC and lands
    // on the next day. swingCandleDayKey uses the same rule, so such dates and candle times can be
    // matched by day.
    return time.toUTC().date();
}

// JSON numbers are cut toward zero, so 2.9 gives 2 and -2.9 gives -2. Text must be a whole number:
// "12" is read, "12.5" gives nullopt.
std::optional<qint64> swingInt(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double number = std::trunc(value.toDouble());
        // Converting a double outside the qint64 range is undefined behaviour, so the limit sits
        // just under 2^63, about 9.22e18, and is tested before the cast.
        if (!std::isfinite(number) || std::abs(number) >= 9.2e18)
            return std::nullopt;
        return qint64(number);
    }
    bool ok = false;
    const qint64 parsed = swingStr(value).toLongLong(&ok);
    return ok ? std::optional(parsed) : std::nullopt;
}

std::optional<double> swingDouble(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    bool ok = false;
    const double parsed = swingStr(value).toDouble(&ok);
    if (!ok || !std::isfinite(parsed))
        return std::nullopt;
    return parsed;
}

// An empty object stands in for anything that is not one, so nested lookups simply find undefined
// values. SwingTrendline::fromJson depends on this when an anchor is missing.
QJsonObject swingMap(const QJsonValue &value)
{
    return value.isObject() ? value.toObject() : QJsonObject();
}

// Text counts as true only when it is "true", in any case, or "1".
bool swingBool(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool();
    const QString text = swingStr(value).toLower();
    return text == u"true" || text == u"1";
}

// Packs the day into one number: month 4, day 9 adds 409 to the year times 10000. Keys sort in
// calendar order, but they jump at month ends, so the difference of two keys is not a number of
// days. An invalid QDate gives 0.
int swingDayKey(QDate day)
{
    return day.year() * 10000 + day.month() * 100 + day.day();
}

int swingCandleDayKey(const QDateTime &time)
{
    return swingDayKey(time.toUTC().date());
}

// Drops the sign, so -3.26 shows as "3.3%"; the surrounding text has to say which way it went. Use
// swingSignedPct where the sign matters.
QString swingPct(std::optional<double> value)
{
    if (!value || !std::isfinite(*value))
        return QStringLiteral("--");
    return QString::number(std::abs(*value), 'f', 1) + u'%';
}

QString swingPrice(std::optional<double> value)
{
    // Non-finite values get the same dashes as a missing price, so the formatter only sees real
    // numbers.
    if (!value || !std::isfinite(*value))
        return QStringLiteral("--");
    return FigureFormat::price(value);
}

// Month names are fixed English text, independent of the system locale, and the year is left out,
// so equal days of different years look the same.
QString swingShortDate(std::optional<QDate> date)
{
    static constexpr std::array<const char *, 12> months {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (!date || !date->isValid())
        return QStringLiteral("--");
    // QDate counts months from 1, so 1 is taken off for the array. The validity check above keeps
    // the index within 0 to 11.
    return QString::number(date->day()) + u' ' + QLatin1String(months[size_t(date->month() - 1)]);
}

// Gives an empty string for an unknown age, not the dashes used for figures. Zero and negative
// counts read "Today", 1 reads "Yesterday" and 3 reads "3 days ago". The count is in bars, so days
// without a bar are not included.
QString swingWhenLabel(std::optional<qint64> bars)
{
    if (!bars)
        return {};
    if (*bars < 1)
        return QStringLiteral("Today");
    if (*bars == 1)
        return QStringLiteral("Yesterday");
    return QString::number(*bars) + QStringLiteral(" days ago");
}

QString swingSignedPct(double value)
{
    // The sign is written separately from the absolute value, so it is never doubled: 2.34 gives
    // "+2.3%", -2.34 gives "-2.3%", and an exact zero has no sign.
    const QString sign = value > 0 ? QStringLiteral("+") : value < 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(std::abs(value), 'f', 1) + u'%';
}

// A QVariant holding nullptr arrives in QML as null, whereas an empty QVariant would arrive as
// undefined. Bindings can therefore test for null alone.
QVariant swingQmlNull()
{
    return QVariant::fromValue(nullptr);
}

QVariant swingQmlNumber(std::optional<double> value)
{
    return value ? QVariant(*value) : swingQmlNull();
}

QVariant swingQmlNumber(std::optional<qint64> value)
{
    // JavaScript numbers are doubles, so the count is converted here; whole numbers stay exact up
    // to 2^53.
    return value ? QVariant(double(*value)) : swingQmlNull();
}

// The getters built on this return QString, so an absent day is an empty string and not null.
QString swingQmlDay(std::optional<QDate> day)
{
    return day ? day->toString(Qt::ISODate) : QString();
}

// Records.

SwingRange SwingRange::fromJson(const QJsonObject &json)
{
    // Missing edges and touch counts read as 0, while widths and dates stay optional so that QML
    // can tell "not given" from zero.
    SwingRange range;
    range.top = swingDouble(json[u"top"]).value_or(0);
    range.bottom = swingDouble(json[u"bottom"]).value_or(0);
    range.touchesTop = intOr(json[u"touchesTop"]);
    range.touchesBottom = intOr(json[u"touchesBottom"]);
    range.widthPct = swingDouble(json[u"widthPct"]);
    range.widthAtr = swingDouble(json[u"widthAtr"]);
    range.fromDate = swingDate(json[u"fromDate"]);
    range.toDate = swingDate(json[u"toDate"]);
    return range;
}

QVariant SwingRange::qmlWidthPct() const
{
    return swingQmlNumber(widthPct);
}
QVariant SwingRange::qmlWidthAtr() const
{
    return swingQmlNumber(widthAtr);
}
QString SwingRange::qmlFromDate() const
{
    return swingQmlDay(fromDate);
}
QString SwingRange::qmlToDate() const
{
    return swingQmlDay(toDate);
}

SwingPoint SwingPoint::fromJson(const QJsonObject &json)
{
    SwingPoint point;
    point.date = swingDate(json[u"date"]);
    point.price = swingDouble(json[u"price"]).value_or(0);
    // Every type other than "high" is treated as a dip.
    point.isHigh = swingStr(json[u"type"]).toLower() == u"high";
    point.label = optionalStr(json, u"label");
    point.confirmedOn = swingDate(json[u"confirmedOn"]);
    return point;
}

bool SwingPoint::isHigher() const
{
    // Comparing an empty optional with a value is false, so a point without a label is neither
    // higher nor lower. The comparison is case-sensitive, as the label is stored the way it was
    // read.
    return label == u"HH" || label == u"HL";
}

bool SwingPoint::isLower() const
{
    return label == u"LH" || label == u"LL";
}

// The noun comes from isHigh and the adjective from the label. A high labelled "HH" becomes
// "Higher top", a low labelled "LL" becomes "Lower dip", and an unlabelled high is just "Top".
QString SwingPoint::plainName() const
{
    const QString word = isHigh ? QStringLiteral("top") : QStringLiteral("dip");
    if (isHigher())
        return QStringLiteral("Higher ") + word;
    if (isLower())
        return QStringLiteral("Lower ") + word;
    return isHigh ? QStringLiteral("Top") : QStringLiteral("Dip");
}

QString SwingPoint::qmlDate() const
{
    return swingQmlDay(date);
}
QString SwingPoint::qmlConfirmedOn() const
{
    return swingQmlDay(confirmedOn);
}

SwingZone SwingZone::fromJson(const QJsonObject &json)
{
    SwingZone zone;
    // Any side other than "demand" makes this a supply zone.
    zone.isDemand = swingStr(json[u"side"]).toLower() == u"demand";
    zone.top = swingDouble(json[u"top"]).value_or(0);
    zone.bottom = swingDouble(json[u"bottom"]).value_or(0);
    zone.status = parseSwingZoneStatus(json[u"status"]);
    zone.touches = intOr(json[u"touches"]);
    zone.formedOn = swingDate(json[u"formedOn"]);
    zone.departurePct = swingDouble(json[u"departurePct"]);
    zone.brokenOn = swingDate(json[u"brokenOn"]);
    zone.barsSinceBroken = swingInt(json[u"barsSinceBroken"]);
    return zone;
}

// Signed percentage from price to the nearest edge, positive above the zone and negative below.
// For a zone from 90 to 100, a price of 110 gives 10, 81 gives -10, and anything from 90 to 100
// inclusive gives 0. A price that is zero or negative also gives 0, so 0 alone does not prove the
// price is inside.
double SwingZone::distanceOf(double price) const
{
    if (price <= 0 || (bottom <= price && price <= top))
        return 0;
    const double edge = price > top ? top : bottom;
    // A missing edge is read as 0, and this keeps it from becoming a divisor.
    if (edge == 0)
        return 0;
    return (price - edge) / edge * 100;
}

QString SwingZone::qmlFormedOn() const
{
    return swingQmlDay(formedOn);
}
QVariant SwingZone::qmlDeparturePct() const
{
    return swingQmlNumber(departurePct);
}
QString SwingZone::qmlBrokenOn() const
{
    return swingQmlDay(brokenOn);
}
QVariant SwingZone::qmlBarsSinceBroken() const
{
    return swingQmlNumber(barsSinceBroken);
}

SwingTrendline SwingTrendline::fromJson(const QJsonObject &json)
{
    SwingTrendline line;
    const QJsonObject a = swingMap(json[u"anchorA"]);
    const QJsonObject b = swingMap(json[u"anchorB"]);
    line.isAscending = swingStr(json[u"kind"]).toLower() == u"ascending";
    // "valid" and "validated" are separate flags in the reply. Only valid decides whether
    // liveTrendlines keeps the line.
    line.valid = swingBool(json[u"valid"]);
    line.anchorAPrice = swingDouble(a[u"price"]).value_or(0);
    line.anchorBPrice = swingDouble(b[u"price"]).value_or(0);
    line.anchorADate = swingDate(a[u"date"]);
    line.anchorBDate = swingDate(b[u"date"]);
    // Left optional because SwingRow::keyLevel returns it as it is; a default of 0 would look like
    // a real level.
    line.projected = swingDouble(json[u"projected"]);
    line.touches = intOr(json[u"touches"]);
    line.confidence = intOr(json[u"confidence"]);
    line.distancePct = swingDouble(json[u"distancePct"]);
    line.brokenOn = swingDate(json[u"brokenOn"]);
    line.validated = swingBool(json[u"validated"]);
    return line;
}

QString SwingTrendline::qmlAnchorADate() const
{
    return swingQmlDay(anchorADate);
}
QString SwingTrendline::qmlAnchorBDate() const
{
    return swingQmlDay(anchorBDate);
}
QVariant SwingTrendline::qmlProjected() const
{
    return swingQmlNumber(projected);
}
QVariant SwingTrendline::qmlDistancePct() const
{
    return swingQmlNumber(distancePct);
}
QString SwingTrendline::qmlBrokenOn() const
{
    return swingQmlDay(brokenOn);
}

// The failed argument, when given, overrides the reply's falseBreakout flag. SwingAnalysis passes
// it because there the list an item came from settles the matter; row signals leave it out and
// rely on the flag.
SwingEvent SwingEvent::fromBreakoutJson(const QJsonObject &json, std::optional<bool> failed)
{
    SwingEvent event;
    event.failed = failed.value_or(swingBool(json[u"falseBreakout"]));
    event.isBullish = swingStr(json[u"direction"]).toLower() == u"bullish";
    // Failure wins over direction when choosing the setup, but isBullish still records which way
    // the break went. SwingRow::bullish needs that to turn the lean around.
    event.setup = event.failed ? SwingSetup::falseBreakout
        : event.isBullish      ? SwingSetup::breakoutBullish
                               : SwingSetup::breakoutBearish;
    event.level = swingDouble(json[u"level"]).value_or(0);
    event.levelDate = swingDate(json[u"levelDate"]);
    event.brokenOn = swingDate(json[u"brokenOn"]);
    event.barsSince = swingInt(json[u"barsSince"]);
    event.pushPct = swingDouble(json[u"pushPct"]);
    event.strength = optionalStr(json, u"strength");
    event.volumeRatio = swingDouble(json[u"volumeRatio"]);
    event.displacementAtr = swingDouble(json[u"displacementAtr"]);
    event.kind = swingStr(json[u"kind"]);
    event.range = rangeIn(json[u"range"]);
    // Tested explicitly instead of going through swingMap, which would turn a missing line into
    // one made of zeros.
    if (json[u"trendline"].isObject())
        event.trendline = SwingTrendline::fromJson(json[u"trendline"].toObject());
    return event;
}

// Reads the shift events. Unlike fromBreakoutJson it does not fill kind, strength, range or
// trendline, so these keep their defaults.
SwingEvent SwingEvent::fromSmcJson(const QJsonObject &json)
{
    SwingEvent event;
    const QString name = swingStr(json[u"event"]).toUpper();
    // Any name other than CHOCH or MSS, including a missing one, becomes bos.
    event.setup = name == u"CHOCH" ? SwingSetup::choch : name == u"MSS" ? SwingSetup::mss : SwingSetup::bos;
    event.isBullish = swingStr(json[u"direction"]).toLower() == u"bullish";
    event.level = swingDouble(json[u"level"]).value_or(0);
    event.levelDate = swingDate(json[u"levelDate"]);
    event.brokenOn = swingDate(json[u"brokenOn"]);
    event.barsSince = swingInt(json[u"barsSince"]);
    event.pushPct = swingDouble(json[u"pushPct"]);
    event.volumeRatio = swingDouble(json[u"volumeRatio"]);
    event.displacementAtr = swingDouble(json[u"displacementAtr"]);
    return event;
}

// Shifts take ranks 0 to 2. Breakouts, failed ones included, reach the default label and are
// ranked by what was broken: 3 for a range, 4 for a line and 5 for the rest.
int SwingEvent::priority() const
{
    switch (setup) {
    case SwingSetup::mss: return 0;
    case SwingSetup::choch: return 1;
    case SwingSetup::bos: return 2;
    default: break;
    }
    return isRangeBreak() ? 3 : isLineBreak() ? 4 : 5;
}

bool SwingEvent::isStrong() const
{
    return strength && strength->toLower() == u"strong";
}

// One sign of weight is enough. Missing measures count as 0 and so never qualify, and the limits
// are inclusive: a volume ratio of 1.4 with a displacement of exactly 1.0 passes on the second
// measure.
bool SwingEvent::hasWeight() const
{
    return isStrong() || volumeRatio.value_or(0) >= 1.5 || displacementAtr.value_or(0) >= 1.0;
}

// A failed move is shown in the brand tone whichever way it went. SwingRow::tone differs here: it
// colours such a row by the reversed direction.
SwingTone SwingEvent::tone() const
{
    if (failed)
        return SwingTone::brand;
    return isBullish ? SwingTone::gain : SwingTone::loss;
}

// Compares kind exactly as it was read, so a move with an unfamiliar kind passes only under "all".
bool SwingEvent::matches(SwingBreakType type) const
{
    switch (type) {
    case SwingBreakType::all: return true;
    case SwingBreakType::level: return kind == u"swing";
    case SwingBreakType::range: return kind == u"range";
    case SwingBreakType::line: break;
    }
    return kind == u"trendline";
}

// Filters by the direction of the break itself, so a failed upward break still passes "up",
// although its row leans bearish.
bool SwingEvent::passes(SwingSide side) const
{
    switch (side) {
    case SwingSide::both: return true;
    case SwingSide::up: return isBullish;
    case SwingSide::down: break;
    }
    return !isBullish;
}

QString SwingEvent::qmlLevelDate() const
{
    return swingQmlDay(levelDate);
}
QString SwingEvent::qmlBrokenOn() const
{
    return swingQmlDay(brokenOn);
}
QVariant SwingEvent::qmlBarsSince() const
{
    return swingQmlNumber(barsSince);
}
QVariant SwingEvent::qmlPushPct() const
{
    return swingQmlNumber(pushPct);
}
QVariant SwingEvent::qmlVolumeRatio() const
{
    return swingQmlNumber(volumeRatio);
}
QVariant SwingEvent::qmlDisplacementAtr() const
{
    return swingQmlNumber(displacementAtr);
}
QString SwingEvent::qmlSentence() const
{
    return SwingLanguage::eventLine(*this);
}

SwingRow SwingRow::fromJson(SwingSetup setup, const QJsonObject &json)
{
    SwingRow row;
    // The setup is the caller's choice and is not read from the JSON. It decides later which of
    // the lists below matters for this row.
    row.setup = setup;
    row.symbol = swingStr(json[u"symbol"]);
    row.companyName = swingStr(json[u"companyName"]);
    row.sector = swingStr(json[u"sector"]);
    row.ltp = swingDouble(json[u"ltp"]).value_or(0);
    row.changePct = swingDouble(json[u"changePct"]).value_or(0);
    row.trend = parseSwingTrend(json[u"trend"]);
    row.confirmations = intOr(json[u"confirmations"]);
    row.atrPct = swingDouble(json[u"atrPct"]);
    row.range = rangeIn(json[u"range"]);
    // The swings must arrive oldest first, since lastSwing, lastTop and lastDip take the end of
    // the list as the latest.
    row.recentSwings = mapsOf<SwingPoint>(json[u"recentSwings"], &SwingPoint::fromJson);
    // One mixed array carries moves, zones and lines. Each item goes to the list its type names,
    // order within a list is kept, and items of any other type are skipped.
    const QJsonValue signalList = json[u"signals"];
    if (signalList.isArray()) {
        for (const QJsonValue &item : signalList.toArray()) {
            if (!item.isObject())
                continue;
            const QJsonObject signal = item.toObject();
            const QString type = swingStr(signal[u"type"]).toLower();
            if (type == u"breakout")
                row.moves.append(SwingEvent::fromBreakoutJson(signal));
            else if (type == u"smc")
                row.moves.append(SwingEvent::fromSmcJson(signal));
            else if (type == u"zone")
                row.zones.append(SwingZone::fromJson(signal));
            else if (type == u"trendline")
                row.lines.append(SwingTrendline::fromJson(signal));
        }
    }
    return row;
}

std::optional<SwingPoint> SwingRow::lastSwing() const
{
    if (recentSwings.isEmpty())
        return std::nullopt;
    return recentSwings.last();
}

std::optional<SwingPoint> SwingRow::lastTop() const
{
    // Walks backwards, so the first high met is the latest one.
    for (auto it = recentSwings.crbegin(); it != recentSwings.crend(); ++it) {
        if (it->isHigh)
            return *it;
    }
    return std::nullopt;
}

std::optional<SwingPoint> SwingRow::lastDip() const
{
    for (auto it = recentSwings.crbegin(); it != recentSwings.crend(); ++it) {
        if (!it->isHigh)
            return *it;
    }
    return std::nullopt;
}

QList<SwingEvent> SwingRow::movesFor(SwingSide side, SwingBreakType type) const
{
    if (moves.isEmpty())
        return {};
    QList<SwingEvent> kept;
    for (const SwingEvent &move : moves) {
        if (move.matches(type) && move.passes(side))
            kept.append(move);
    }
    // Filtering comes before collapsing, so a move that fails the side or type filter can't take
    // the place of one that passes.
    return collapseSwingMoves(kept);
}

// The first entry after collapsing is the headline, so the order collapseSwingMoves returns
// decides the row's level, date, tone and distance.
std::optional<SwingEvent> SwingRow::headline(SwingSide side, SwingBreakType type) const
{
    const QList<SwingEvent> all = movesFor(side, type);
    if (all.isEmpty())
        return std::nullopt;
    return all.first();
}

// Picks one zone to speak for the row. The two broken-zone setups take the latest break, the
// others the zone nearest to ltp.
std::optional<SwingZone> SwingRow::zone() const
{
    if (zones.isEmpty())
        return std::nullopt;
    const bool broke = setup == SwingSetup::brokeSupply || setup == SwingSetup::brokeDemand;
    const auto score = [&](const SwingZone &zone) {
        // Lower scores win. A break 3 bars ago beats one 8 bars ago, and an unknown age scores
        // 9999, so it is chosen only when nothing more recent is known. Distance is taken without
        // its sign, so zones above and below compete equally.
        return broke ? double(zone.barsSinceBroken.value_or(9999)) : std::abs(zone.distanceOf(ltp));
    };
    // min_element keeps the first of equals: ties go to the reply's order.
    return *std::min_element(
        zones.begin(), zones.end(), [&](const SwingZone &a, const SwingZone &b) { return score(a) < score(b); });
}

std::optional<SwingTrendline> SwingRow::line() const
{
    if (lines.isEmpty())
        return std::nullopt;
    const auto score = [](const SwingTrendline &line) { return std::abs(line.distancePct.value_or(999)); };
    return *std::min_element(lines.begin(), lines.end(),
        [&](const SwingTrendline &a, const SwingTrendline &b) { return score(a) < score(b); });
}

// Gives the one price the row is measured against, chosen by its section. Nullopt means the row
// lacks the move, zone, swing or line that its section needs. Side and type matter only for
// breakouts and shifts.
std::optional<double> SwingRow::keyLevel(SwingSide side, SwingBreakType type) const
{
    switch (swingSectionOf(setup)) {
    case SwingSection::breakouts:
    case SwingSection::shifts: {
        const auto move = headline(side, type);
        return move ? std::optional(move->level) : std::nullopt;
    }
    case SwingSection::zones: {
        const auto found = zone();
        if (!found)
            return std::nullopt;
        // The edge follows the side price acts on: for a zone from 90 to 100, atDemand and
        // brokeSupply give 100, while atSupply and brokeDemand give 90.
        const bool top = setup == SwingSetup::atDemand || setup == SwingSetup::brokeSupply;
        return top ? found->top : found->bottom;
    }
    case SwingSection::trend: {
        // A rising stock is measured against its last dip, a falling one against its last top.
        if (setup == SwingSetup::uptrend || setup == SwingSetup::downtrend) {
            const auto point = setup == SwingSetup::uptrend ? lastDip() : lastTop();
            return point ? std::optional(point->price) : std::nullopt;
        }
        if (range) {
            // The nearer edge wins. With a range from 90 to 110 and ltp at 97 the gaps are 13 and
            // 7, so the level is 90. The comparison is strict, so an exact middle gives the
            // bottom.
            return std::abs(ltp - range->top) < std::abs(ltp - range->bottom) ? range->top : range->bottom;
        }
        const auto top = lastTop();
        const auto dip = lastDip();
        // With only one of the two known, that one is used; with neither there is no level.
        if (!top || !dip)
            return top ? std::optional(top->price) : dip ? std::optional(dip->price) : std::nullopt;
        return std::abs(ltp - top->price) < std::abs(ltp - dip->price) ? top->price : dip->price;
    }
    case SwingSection::lines: break;
    }
    const auto found = line();
    return found ? found->projected : std::nullopt;
}

// Positive when ltp is above the level. Zones and lines return early with their own measure: a
// price inside a zone is at distance 0, although keyLevel would name one edge, and a line uses the
// distance from the reply instead of one worked out from projected.
std::optional<double> SwingRow::distanceFromLevelPct(SwingSide side, SwingBreakType type) const
{
    const SwingSection section = swingSectionOf(setup);
    if (section == SwingSection::zones) {
        const auto found = zone();
        return found ? std::optional(found->distanceOf(ltp)) : std::nullopt;
    }
    if (section == SwingSection::lines) {
        const auto found = line();
        return found ? found->distancePct : std::nullopt;
    }
    const auto level = keyLevel(side, type);
    // Missing numbers were read as 0, so this rejects unknown levels and prices as well as a
    // division by zero.
    if (!level || *level <= 0 || ltp <= 0)
        return std::nullopt;
    // An ltp of 105 over a level of 100 gives 5, and 95 gives -5.
    return (ltp - *level) / *level * 100;
}

// The setup's own direction comes first and ignores the filters. Only setups without one look at
// the headline move, and with no such move the lean stays unknown.
std::optional<bool> SwingRow::bullish(SwingSide side, SwingBreakType type) const
{
    if (isBullish(setup))
        return true;
    if (isBearish(setup))
        return false;
    const auto move = headline(side, type);
    if (!move)
        return std::nullopt;
    // A failed break leans the opposite way: an upward break that failed is bearish.
    return move->failed ? !move->isBullish : move->isBullish;
}

SwingTone SwingRow::tone(SwingSide side, SwingBreakType type) const
{
    const auto leaning = bullish(side, type);
    if (!leaning)
        return SwingTone::brand;
    return *leaning ? SwingTone::gain : SwingTone::loss;
}

// Only events have a date: the break of a move or zone, or the latest swing for trend rows. Rows
// near an unbroken zone or on a line describe a standing condition and give nullopt.
std::optional<QDate> SwingRow::recencyDate(SwingSide side, SwingBreakType type) const
{
    switch (swingSectionOf(setup)) {
    case SwingSection::breakouts:
    case SwingSection::shifts: {
        const auto move = headline(side, type);
        return move ? move->brokenOn : std::nullopt;
    }
    case SwingSection::zones: {
        if (setup != SwingSetup::brokeSupply && setup != SwingSetup::brokeDemand)
            return std::nullopt;
        const auto found = zone();
        return found ? found->brokenOn : std::nullopt;
    }
    case SwingSection::trend: {
        const auto last = lastSwing();
        if (!last)
            return std::nullopt;
        // The confirmation day is preferred, and the day of the swing itself is used when that is
        // missing.
        return last->confirmedOn ? last->confirmedOn : last->date;
    }
    case SwingSection::lines: break;
    }
    return std::nullopt;
}

bool SwingRow::matches(SwingSide side, SwingBreakType type) const
{
    // Side and break type have no meaning for zone, trend and line rows, so the filters never hide
    // them.
    if (!isMove(setup))
        return true;
    // One passing move keeps the row. The raw list is enough for this test, so nothing is copied
    // or collapsed.
    return std::any_of(
        moves.begin(), moves.end(), [&](const SwingEvent &move) { return move.matches(type) && move.passes(side); });
}

QVariant SwingRow::qmlAtrPct() const
{
    return swingQmlNumber(atrPct);
}
QVariant SwingRow::qmlRange() const
{
    return range ? QVariant::fromValue(*range) : swingQmlNull();
}
QVariantList SwingRow::qmlRecentSwings() const
{
    return swingQmlList(recentSwings);
}
QVariantList SwingRow::qmlMoves() const
{
    return swingQmlList(moves);
}
QVariantList SwingRow::qmlZones() const
{
    return swingQmlList(zones);
}
QVariantList SwingRow::qmlLines() const
{
    return swingQmlList(lines);
}

SwingAnalysis SwingAnalysis::fromJson(const QJsonObject &json)
{
    SwingAnalysis analysis;
    analysis.symbol = swingStr(json[u"symbol"]);
    analysis.ltp = swingDouble(json[u"ltp"]).value_or(0);
    analysis.trend = parseSwingTrend(json[u"trend"]);
    analysis.confirmations = intOr(json[u"confirmations"]);
    const QJsonValue labeled = json[u"labeled"];
    // The labelled swings are preferred because plainName needs labels to say higher or lower. A
    // missing or empty list falls back to the plain swings.
    const bool useLabeled = labeled.isArray() && !labeled.toArray().isEmpty();
    analysis.swings = mapsOf<SwingPoint>(useLabeled ? labeled : json[u"swings"], &SwingPoint::fromJson);
    const QJsonObject zones = swingMap(json[u"zones"]);
    analysis.activeZones = mapsOf<SwingZone>(zones[u"active"], &SwingZone::fromJson);
    analysis.historicalZones = mapsOf<SwingZone>(zones[u"historical"], &SwingZone::fromJson);
    analysis.smcEvents = mapsOf<SwingEvent>(json[u"smc"], &SwingEvent::fromSmcJson);
    // Passing false means the list an item came from decides, even if the item carries a
    // falseBreakout flag of its own; the next list passes true in the same way.
    analysis.breakouts = mapsOf<SwingEvent>(
        json[u"breakouts"], [](const QJsonObject &item) { return SwingEvent::fromBreakoutJson(item, false); });
    analysis.falseBreakouts = mapsOf<SwingEvent>(
        json[u"falseBreakouts"], [](const QJsonObject &item) { return SwingEvent::fromBreakoutJson(item, true); });
    analysis.trendlines = mapsOf<SwingTrendline>(json[u"trendlines"], &SwingTrendline::fromJson);
    analysis.transitionConfirmedBy = optionalStr(json, u"transitionConfirmedBy");
    analysis.range = rangeIn(json[u"range"]);
    return analysis;
}

// The highest swing price strictly below ltp, from tops and dips alike. With swings at 80, 95 and
// 110 and ltp at 100, the floor is 95. A swing exactly at ltp counts as neither floor nor ceiling.
std::optional<double> SwingAnalysis::floor() const
{
    std::optional<double> best;
    for (const SwingPoint &point : swings) {
        if (point.price < ltp && (!best || point.price > *best))
            best = point.price;
    }
    return best;
}

// Mirror of floor: the lowest swing price strictly above ltp, 110 in the same example.
std::optional<double> SwingAnalysis::ceiling() const
{
    std::optional<double> best;
    for (const SwingPoint &point : swings) {
        if (point.price > ltp && (!best || point.price < *best))
            best = point.price;
    }
    return best;
}

// Takes zones lying wholly below ltp. Sorting by top, highest first, puts the nearest zone in
// front, and the stable sort leaves equal tops in the reply's order.
QList<SwingZone> SwingAnalysis::zonesBelow() const
{
    QList<SwingZone> out;
    for (const SwingZone &zone : activeZones) {
        if (zone.top < ltp)
            out.append(zone);
    }
    std::stable_sort(out.begin(), out.end(), [](const SwingZone &a, const SwingZone &b) { return a.top > b.top; });
    return out;
}

QList<SwingZone> SwingAnalysis::zonesAbove() const
{
    QList<SwingZone> out;
    for (const SwingZone &zone : activeZones) {
        if (zone.bottom > ltp)
            out.append(zone);
    }
    // Above the price the bottom is the near edge, so the lowest bottom comes first.
    std::stable_sort(
        out.begin(), out.end(), [](const SwingZone &a, const SwingZone &b) { return a.bottom < b.bottom; });
    return out;
}

QList<SwingZone> SwingAnalysis::zonesHere() const
{
    QList<SwingZone> out;
    for (const SwingZone &zone : activeZones) {
        // The edges are inclusive here and strict in zonesBelow and zonesAbove, so a zone with its
        // bottom at or under its top lands in exactly one of the three lists. Changing one
        // comparison means changing its counterpart.
        if (zone.bottom <= ltp && zone.top >= ltp)
            out.append(zone);
    }
    return out;
}

QList<SwingTrendline> SwingAnalysis::liveTrendlines() const
{
    QList<SwingTrendline> out;
    for (const SwingTrendline &line : trendlines) {
        if (line.valid)
            out.append(line);
    }
    // Highest confidence first, with lines of equal confidence staying in the reply's order.
    std::stable_sort(out.begin(), out.end(),
        [](const SwingTrendline &a, const SwingTrendline &b) { return a.confidence > b.confidence; });
    return out;
}

QList<SwingEvent> SwingAnalysis::allEvents() const
{
    // Joins shifts, breakouts and failed breakouts before collapsing, so the three lists are
    // collapsed together and not one by one.
    return collapseSwingMoves(smcEvents + breakouts + falseBreakouts);
}

// Measured against ltp, not against the level as in distanceFromLevelPct. With ltp at 100 and a
// floor of 95 the room is 5, and it is positive because floor lies strictly below ltp.
std::optional<double> SwingAnalysis::roomBelowPct() const
{
    const auto below = floor();
    if (!below || ltp <= 0)
        return std::nullopt;
    return (ltp - *below) / ltp * 100;
}

std::optional<double> SwingAnalysis::roomAbovePct() const
{
    const auto above = ceiling();
    if (!above || ltp <= 0)
        return std::nullopt;
    // With ltp at 100 and a ceiling of 110 the room is 10.
    return (*above - ltp) / ltp * 100;
}

QVariantList SwingAnalysis::qmlSwings() const
{
    return swingQmlList(swings);
}
QVariantList SwingAnalysis::qmlActiveZones() const
{
    return swingQmlList(activeZones);
}
QVariantList SwingAnalysis::qmlHistoricalZones() const
{
    return swingQmlList(historicalZones);
}
QVariantList SwingAnalysis::qmlTrendlines() const
{
    return swingQmlList(trendlines);
}
QVariantList SwingAnalysis::qmlAllEvents() const
{
    // Worked out anew on each read, like the zone and live line lists below, so a binding that
    // reads it repeatedly repeats the joining and collapsing.
    return swingQmlList(allEvents());
}
QVariantList SwingAnalysis::qmlZonesBelow() const
{
    return swingQmlList(zonesBelow());
}
QVariantList SwingAnalysis::qmlZonesAbove() const
{
    return swingQmlList(zonesAbove());
}
QVariantList SwingAnalysis::qmlZonesHere() const
{
    return swingQmlList(zonesHere());
}
QVariantList SwingAnalysis::qmlLiveTrendlines() const
{
    return swingQmlList(liveTrendlines());
}
QVariant SwingAnalysis::qmlRange() const
{
    return range ? QVariant::fromValue(*range) : swingQmlNull();
}
QVariant SwingAnalysis::qmlFloor() const
{
    // Null here means that no swing lies below ltp, which QML can tell apart from a floor of 0.
    return swingQmlNumber(floor());
}
QVariant SwingAnalysis::qmlCeiling() const
{
    return swingQmlNumber(ceiling());
}
QVariant SwingAnalysis::qmlRoomBelowPct() const
{
    return swingQmlNumber(roomBelowPct());
}
QVariant SwingAnalysis::qmlRoomAbovePct() const
{
    return swingQmlNumber(roomAbovePct());
}

} // namespace tessaron

#include "moc_swingmodels.cpp"
