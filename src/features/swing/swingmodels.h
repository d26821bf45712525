#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace tessaron {

// The sixteen swing setups, in list order. A setup's wire key is its name.
enum class SwingSetup {
    breakoutBullish,
    breakoutBearish,
    falseBreakout,
    atDemand,
    atSupply,
    brokeSupply,
    brokeDemand,
    uptrend,
    downtrend,
    sideways,
    transition,
    bos,
    choch,
    mss,
    ascendingLine,
    descendingLine,
};
enum class SwingSection { breakouts, zones, trend, shifts, lines };
enum class SwingTrend { up, down, transition, sideways, unknown };
enum class SwingZoneStatus { fresh, mitigated, broken, unknown };
enum class SwingSort { newest, nearest, biggestMove, strongest, name };
enum class SwingBreakType { all, level, range, line };
enum class SwingSide { both, up, down };
enum class SwingChartPeriod { threeMonths, sixMonths, oneYear };

// A colour by its meaning; QML reads AppColors[toneRole(tone)] so the theme
// in force at paint time decides the shade.
enum class SwingTone { gain, loss, secondary, tertiary, brand };
QString toneRole(SwingTone tone);

QList<SwingSetup> swingSetups();
QList<SwingSection> swingSections();
QString swingSetupKey(SwingSetup setup);
// The setup whose wire key is exactly the text.
std::optional<SwingSetup> swingSetupFromKey(const QString &key);
SwingSection swingSectionOf(SwingSetup setup);
bool isBullish(SwingSetup setup);
bool isBearish(SwingSetup setup);
// Breakouts and shifts: rows that carry dated moves.
bool isMove(SwingSetup setup);
QList<SwingSetup> swingSectionSetups(SwingSection section);
QString swingSectionKey(SwingSection section);
std::optional<SwingSection> swingSectionFromKey(const QString &key);
QString swingSectionLabel(SwingSection section);
// The short list label ("Broke up").
QString swingSetupLabel(SwingSetup setup);
// The longer title of callouts and explainers, and its icon code point.
QString swingSetupTitle(SwingSetup setup);
int swingSetupTitleIcon(SwingSetup setup);
SwingTone swingSetupTone(SwingSetup setup);

QString swingSortKey(SwingSort sort);
std::optional<SwingSort> swingSortFromKey(const QString &key);
QString swingSortLabel(SwingSort sort);
QString swingSortExplanation(SwingSort sort);
QString swingSideKey(SwingSide side);
std::optional<SwingSide> swingSideFromKey(const QString &key);
QString swingSideLabel(SwingSide side);
QString swingBreakTypeKey(SwingBreakType type);
std::optional<SwingBreakType> swingBreakTypeFromKey(const QString &key);
QString swingBreakTypeLabel(SwingBreakType type);

SwingTrend parseSwingTrend(const QJsonValue &value);
QString swingTrendKey(SwingTrend trend);
SwingTone swingTrendTone(SwingTrend trend);
SwingZoneStatus parseSwingZoneStatus(const QJsonValue &value);
QString swingZoneStatusKey(SwingZoneStatus status);

// The chip text and the bars a chart of the period shows at first.
QString swingChartPeriodLabel(SwingChartPeriod period);
int swingChartPeriodBars(SwingChartPeriod period);

// Tolerant readers: a missing or unreadable value gives none (or the empty
// text, an empty map, false), never an error.
QString swingStr(const QJsonValue &value);
// The calendar day of an ISO-8601 date or date-time. A time with "Z" or an
// offset is an instant whose UTC day counts: the backend stamps daily bars at
// UTC midnight, so its UTC day is the trading day.
std::optional<QDate> swingDate(const QJsonValue &value);
// A whole number as text ("7"), or any number truncated toward zero; "7.0" is none.
std::optional<qint64> swingInt(const QJsonValue &value);
std::optional<double> swingDouble(const QJsonValue &value);
QJsonObject swingMap(const QJsonValue &value);
bool swingBool(const QJsonValue &value);

// The day key of the chart overlay, year * 10000 + month * 100 + day.
int swingDayKey(QDate day);
// A candle's day key: its time read in UTC, like the analysis dates.
int swingCandleDayKey(const QDateTime &time);

// Formatters: none gives "--" (the when label the empty text).
QString swingPct(std::optional<double> value);
// Prices in the one shared style: Indian grouping, two decimals.
QString swingPrice(std::optional<double> value);
QString swingShortDate(std::optional<QDate> date);
QString swingWhenLabel(std::optional<qint64> bars);
// "+2.5%", "-0.8%", "0.0%".
QString swingSignedPct(double value);

struct SwingRange {
    Q_GADGET
    Q_PROPERTY(double top MEMBER top)
    Q_PROPERTY(double bottom MEMBER bottom)
    Q_PROPERTY(int touchesTop MEMBER touchesTop)
    Q_PROPERTY(int touchesBottom MEMBER touchesBottom)
    Q_PROPERTY(QVariant widthPct READ qmlWidthPct)
    Q_PROPERTY(QVariant widthAtr READ qmlWidthAtr)
    Q_PROPERTY(QString fromDate READ qmlFromDate)
    Q_PROPERTY(QString toDate READ qmlToDate)
public:
    double top = 0;
    double bottom = 0;
    int touchesTop = 0;
    int touchesBottom = 0;
    std::optional<double> widthPct;
    std::optional<double> widthAtr;
    std::optional<QDate> fromDate;
    std::optional<QDate> toDate;

    static SwingRange fromJson(const QJsonObject &json);
    bool operator==(const SwingRange &) const = default;

private:
    QVariant qmlWidthPct() const;
    QVariant qmlWidthAtr() const;
    QString qmlFromDate() const;
    QString qmlToDate() const;
};

struct SwingPoint {
    Q_GADGET
    Q_PROPERTY(QString date READ qmlDate)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(bool isHigh MEMBER isHigh)
    Q_PROPERTY(QString label READ qmlLabel)
    Q_PROPERTY(QString confirmedOn READ qmlConfirmedOn)
    Q_PROPERTY(QString plainName READ plainName)
    Q_PROPERTY(bool isHigher READ isHigher)
    Q_PROPERTY(bool isLower READ isLower)
public:
    std::optional<QDate> date;
    double price = 0;
    bool isHigh = false;
    std::optional<QString> label; // "HH", "HL", "LH", "LL" or another code
    std::optional<QDate> confirmedOn;

    static SwingPoint fromJson(const QJsonObject &json);
    bool isHigher() const;
    bool isLower() const;
    // "Higher top", "Lower dip", "Top", "Dip".
    QString plainName() const;
    bool operator==(const SwingPoint &) const = default;

private:
    QString qmlDate() const;
    QString qmlLabel() const { return label.value_or(QString()); }
    QString qmlConfirmedOn() const;
};

struct SwingZone {
    Q_GADGET
    Q_PROPERTY(bool isDemand MEMBER isDemand)
    Q_PROPERTY(double top MEMBER top)
    Q_PROPERTY(double bottom MEMBER bottom)
    Q_PROPERTY(QString status READ qmlStatus)
    Q_PROPERTY(int touches MEMBER touches)
    Q_PROPERTY(QString formedOn READ qmlFormedOn)
    Q_PROPERTY(QVariant departurePct READ qmlDeparturePct)
    Q_PROPERTY(QString brokenOn READ qmlBrokenOn)
    Q_PROPERTY(QVariant barsSinceBroken READ qmlBarsSinceBroken)
    Q_PROPERTY(QString tone READ qmlTone)
public:
    bool isDemand = false;
    double top = 0;
    double bottom = 0;
    SwingZoneStatus status = SwingZoneStatus::unknown;
    int touches = 0;
    std::optional<QDate> formedOn;
    std::optional<double> departurePct;
    std::optional<QDate> brokenOn;
    std::optional<qint64> barsSinceBroken;

    static SwingZone fromJson(const QJsonObject &json);
    SwingTone tone() const { return isDemand ? SwingTone::gain : SwingTone::loss; }
    // Signed percent of a price from the zone: 0 inside (or for no price),
    // from the top edge above it, from the bottom edge below it.
    double distanceOf(double price) const;
    bool operator==(const SwingZone &) const = default;

private:
    QString qmlStatus() const { return swingZoneStatusKey(status); }
    QString qmlFormedOn() const;
    QVariant qmlDeparturePct() const;
    QString qmlBrokenOn() const;
    QVariant qmlBarsSinceBroken() const;
    QString qmlTone() const { return toneRole(tone()); }
};

struct SwingTrendline {
    Q_GADGET
    Q_PROPERTY(bool isAscending MEMBER isAscending)
    Q_PROPERTY(bool valid MEMBER valid)
    Q_PROPERTY(double anchorAPrice MEMBER anchorAPrice)
    Q_PROPERTY(double anchorBPrice MEMBER anchorBPrice)
    Q_PROPERTY(QString anchorADate READ qmlAnchorADate)
    Q_PROPERTY(QString anchorBDate READ qmlAnchorBDate)
    Q_PROPERTY(QVariant projected READ qmlProjected)
    Q_PROPERTY(int touches MEMBER touches)
    Q_PROPERTY(int confidence MEMBER confidence)
    Q_PROPERTY(QVariant distancePct READ qmlDistancePct)
    Q_PROPERTY(QString brokenOn READ qmlBrokenOn)
    Q_PROPERTY(bool validated MEMBER validated)
    Q_PROPERTY(QString tone READ qmlTone)
public:
    bool isAscending = false;
    bool valid = false;
    double anchorAPrice = 0;
    double anchorBPrice = 0;
    std::optional<QDate> anchorADate;
    std::optional<QDate> anchorBDate;
    std::optional<double> projected;
    int touches = 0;
    int confidence = 0;
    std::optional<double> distancePct;
    std::optional<QDate> brokenOn;
    bool validated = false;

    static SwingTrendline fromJson(const QJsonObject &json);
    SwingTone tone() const { return isAscending ? SwingTone::gain : SwingTone::loss; }
    bool operator==(const SwingTrendline &) const = default;

private:
    QString qmlAnchorADate() const;
    QString qmlAnchorBDate() const;
    QVariant qmlProjected() const;
    QVariant qmlDistancePct() const;
    QString qmlBrokenOn() const;
    QString qmlTone() const { return toneRole(tone()); }
};

// One move: a close through a level, a failed break, or a structure shift.
struct SwingEvent {
    Q_GADGET
    Q_PROPERTY(QString setup READ qmlSetup)
    Q_PROPERTY(bool isBullish MEMBER isBullish)
    Q_PROPERTY(double level MEMBER level)
    Q_PROPERTY(QString levelDate READ qmlLevelDate)
    Q_PROPERTY(QString brokenOn READ qmlBrokenOn)
    Q_PROPERTY(QVariant barsSince READ qmlBarsSince)
    Q_PROPERTY(QVariant pushPct READ qmlPushPct)
    Q_PROPERTY(QString strength READ qmlStrength)
    Q_PROPERTY(QVariant volumeRatio READ qmlVolumeRatio)
    Q_PROPERTY(QVariant displacementAtr READ qmlDisplacementAtr)
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(bool failed MEMBER failed)
    Q_PROPERTY(int extraLevels MEMBER extraLevels)
    Q_PROPERTY(QString whenLabel READ whenLabel)
    Q_PROPERTY(QString tone READ qmlTone)
    Q_PROPERTY(bool isStrong READ isStrong)
    Q_PROPERTY(bool hasWeight READ hasWeight)
    Q_PROPERTY(QString sentence READ qmlSentence)
public:
    SwingSetup setup = SwingSetup::breakoutBullish;
    bool isBullish = false;
    double level = 0;
    std::optional<QDate> levelDate;
    std::optional<QDate> brokenOn;
    std::optional<qint64> barsSince;
    std::optional<double> pushPct;
    std::optional<QString> strength;
    std::optional<double> volumeRatio;
    std::optional<double> displacementAtr;
    QString kind; // "swing", "range", "trendline" or empty
    bool failed = false;
    std::optional<SwingRange> range;
    std::optional<SwingTrendline> trendline;
    int extraLevels = 0;

    static SwingEvent fromBreakoutJson(const QJsonObject &json, std::optional<bool> failed = std::nullopt);
    static SwingEvent fromSmcJson(const QJsonObject &json);

    // Lower is stronger: mss, choch, bos, range break, line break, other.
    int priority() const;
    bool isRangeBreak() const { return kind == u"range"; }
    bool isLineBreak() const { return kind == u"trendline"; }
    bool isStrong() const;
    bool hasWeight() const;
    QString whenLabel() const { return swingWhenLabel(barsSince); }
    SwingTone tone() const;
    bool matches(SwingBreakType type) const;
    bool passes(SwingSide side) const;
    bool operator==(const SwingEvent &) const = default;

private:
    QString qmlSetup() const { return swingSetupKey(setup); }
    QString qmlLevelDate() const;
    QString qmlBrokenOn() const;
    QVariant qmlBarsSince() const;
    QVariant qmlPushPct() const;
    QString qmlStrength() const { return strength.value_or(QString()); }
    QVariant qmlVolumeRatio() const;
    QVariant qmlDisplacementAtr() const;
    QString qmlTone() const { return toneRole(tone()); }
    QString qmlSentence() const;
};

// One row of a scan list; its setup is the list it came from.
struct SwingRow {
    Q_GADGET
    Q_PROPERTY(QString setup READ qmlSetup)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(QString sector MEMBER sector)
    Q_PROPERTY(double ltp MEMBER ltp)
    Q_PROPERTY(double changePct MEMBER changePct)
    Q_PROPERTY(QString trend READ qmlTrend)
    Q_PROPERTY(int confirmations MEMBER confirmations)
    Q_PROPERTY(QVariant atrPct READ qmlAtrPct)
    Q_PROPERTY(QVariant range READ qmlRange)
    Q_PROPERTY(QVariantList recentSwings READ qmlRecentSwings)
    Q_PROPERTY(QVariantList moves READ qmlMoves)
    Q_PROPERTY(QVariantList zones READ qmlZones)
    Q_PROPERTY(QVariantList lines READ qmlLines)
public:
    SwingSetup setup = SwingSetup::breakoutBullish;
    QString symbol;
    QString companyName;
    QString sector;
    double ltp = 0;
    double changePct = 0;
    SwingTrend trend = SwingTrend::unknown;
    int confirmations = 0;
    std::optional<double> atrPct;
    std::optional<SwingRange> range;
    QList<SwingPoint> recentSwings;
    QList<SwingEvent> moves;
    QList<SwingZone> zones;
    QList<SwingTrendline> lines;

    static SwingRow fromJson(SwingSetup setup, const QJsonObject &json);

    std::optional<SwingPoint> lastSwing() const;
    std::optional<SwingPoint> lastTop() const;
    std::optional<SwingPoint> lastDip() const;
    // The moves that match the type and pass the side, collapsed.
    QList<SwingEvent> movesFor(SwingSide side = SwingSide::both, SwingBreakType type = SwingBreakType::all) const;
    std::optional<SwingEvent> headline(
        SwingSide side = SwingSide::both, SwingBreakType type = SwingBreakType::all) const;
    std::optional<SwingZone> zone() const;
    std::optional<SwingTrendline> line() const;
    std::optional<double> keyLevel(SwingSide side = SwingSide::both, SwingBreakType type = SwingBreakType::all) const;
    std::optional<double> distanceFromLevelPct(
        SwingSide side = SwingSide::both, SwingBreakType type = SwingBreakType::all) const;
    std::optional<bool> bullish(SwingSide side = SwingSide::both, SwingBreakType type = SwingBreakType::all) const;
    SwingTone tone(SwingSide side = SwingSide::both, SwingBreakType type = SwingBreakType::all) const;
    std::optional<QDate> recencyDate(SwingSide side = SwingSide::both, SwingBreakType type = SwingBreakType::all) const;
    // A row outside the move sections always matches; a move row when one of
    // its moves matches the type and passes the side.
    bool matches(SwingSide side = SwingSide::both, SwingBreakType type = SwingBreakType::all) const;

    bool operator==(const SwingRow &) const = default;

private:
    QString qmlSetup() const { return swingSetupKey(setup); }
    QString qmlTrend() const { return swingTrendKey(trend); }
    QVariant qmlAtrPct() const;
    QVariant qmlRange() const;
    QVariantList qmlRecentSwings() const;
    QVariantList qmlMoves() const;
    QVariantList qmlZones() const;
    QVariantList qmlLines() const;
};

// One stock's analysis from "/api/swing/symbol/{SYM}".
struct SwingAnalysis {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(double ltp MEMBER ltp)
    Q_PROPERTY(QString trend READ qmlTrend)
    Q_PROPERTY(int confirmations MEMBER confirmations)
    Q_PROPERTY(QVariantList swings READ qmlSwings)
    Q_PROPERTY(QVariantList activeZones READ qmlActiveZones)
    Q_PROPERTY(QVariantList historicalZones READ qmlHistoricalZones)
    Q_PROPERTY(QVariantList trendlines READ qmlTrendlines)
    Q_PROPERTY(QVariantList allEvents READ qmlAllEvents)
    Q_PROPERTY(QVariantList zonesBelow READ qmlZonesBelow)
    Q_PROPERTY(QVariantList zonesAbove READ qmlZonesAbove)
    Q_PROPERTY(QVariantList zonesHere READ qmlZonesHere)
    Q_PROPERTY(QVariantList liveTrendlines READ qmlLiveTrendlines)
    Q_PROPERTY(QString transitionConfirmedBy READ qmlTransitionConfirmedBy)
    Q_PROPERTY(QVariant range READ qmlRange)
    Q_PROPERTY(QVariant floor READ qmlFloor)
    Q_PROPERTY(QVariant ceiling READ qmlCeiling)
    Q_PROPERTY(QVariant roomBelowPct READ qmlRoomBelowPct)
    Q_PROPERTY(QVariant roomAbovePct READ qmlRoomAbovePct)
public:
    QString symbol;
    double ltp = 0;
    SwingTrend trend = SwingTrend::unknown;
    int confirmations = 0;
    QList<SwingPoint> swings;
    QList<SwingZone> activeZones;
    QList<SwingZone> historicalZones;
    QList<SwingEvent> smcEvents;
    QList<SwingEvent> breakouts;
    QList<SwingEvent> falseBreakouts;
    QList<SwingTrendline> trendlines;
    std::optional<QString> transitionConfirmedBy;
    std::optional<SwingRange> range;

    static SwingAnalysis fromJson(const QJsonObject &json);

    std::optional<double> floor() const;
    std::optional<double> ceiling() const;
    QList<SwingZone> zonesBelow() const;
    QList<SwingZone> zonesAbove() const;
    QList<SwingZone> zonesHere() const;
    QList<SwingTrendline> liveTrendlines() const;
    // Shifts, then breaks, then failed breaks, collapsed: newest first.
    QList<SwingEvent> allEvents() const;
    std::optional<double> roomBelowPct() const;
    std::optional<double> roomAbovePct() const;

    bool operator==(const SwingAnalysis &) const = default;

private:
    QString qmlTrend() const { return swingTrendKey(trend); }
    QVariantList qmlSwings() const;
    QVariantList qmlActiveZones() const;
    QVariantList qmlHistoricalZones() const;
    QVariantList qmlTrendlines() const;
    QVariantList qmlAllEvents() const;
    QVariantList qmlZonesBelow() const;
    QVariantList qmlZonesAbove() const;
    QVariantList qmlZonesHere() const;
    QVariantList qmlLiveTrendlines() const;
    QString qmlTransitionConfirmedBy() const { return transitionConfirmedBy.value_or(QString()); }
    QVariant qmlRange() const;
    QVariant qmlFloor() const;
    QVariant qmlCeiling() const;
    QVariant qmlRoomBelowPct() const;
    QVariant qmlRoomAbovePct() const;
};

// QML reads a missing value as null.
QVariant swingQmlNull();
// A QML value of an optional number: null for none.
QVariant swingQmlNumber(std::optional<double> value);
QVariant swingQmlNumber(std::optional<qint64> value);
QString swingQmlDay(std::optional<QDate> day);
template <typename T> QVariantList swingQmlList(const QList<T> &items)
{
    QVariantList out;
    out.reserve(items.size());
    for (const T &item : items)
        out.append(QVariant::fromValue(item));
    return out;
}

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::SwingRange)
Q_DECLARE_METATYPE(tessaron::SwingPoint)
Q_DECLARE_METATYPE(tessaron::SwingZone)
Q_DECLARE_METATYPE(tessaron::SwingTrendline)
Q_DECLARE_METATYPE(tessaron::SwingEvent)
Q_DECLARE_METATYPE(tessaron::SwingRow)
Q_DECLARE_METATYPE(tessaron::SwingAnalysis)
