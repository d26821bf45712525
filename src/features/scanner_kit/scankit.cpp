/*
 * Turns the loosely typed values QML passes into typed arguments for the desk and live formatting
 * functions, and hands the results back as strings, colours, lists or maps. Days go through dayOf
 * and come out as keys through keyOf, so null, undefined and unreadable days all travel as an
 * invalid QDate until a rule needs an optional. Labels that depend on the present read the single
 * clock given at construction, through now().
 */
#include "features/scanner_kit/scankit.h"

#include "core/base/clock.h"
#include "core/base/wholenumber.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/time/markettime.h"
#include "features/scanner_kit/deskscanformat.h"
#include "features/scanner_kit/deskscanfreshness.h"
#include "features/scanner_kit/deskscaninputs.h"
#include "features/scanner_kit/livescannerbar.h"
#include "kits/desk/deskformat.h"
#include "kits/desk/desknumber.h"
#include "kits/desk/deskpalette.h"

#include <QLocale>
#include <QTimeZone>

#include <QQmlEngine>
#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

std::optional<QString> optionalText(const QVariant &text)
{
    if (text.isNull() || !text.isValid())
        return std::nullopt;
    return text.toString();
}

// A calendar day: "yyyy-MM-dd" as written, a date-time by its Nepal date.
QDate dayOf(const QVariant &day)
{
    if (!day.isValid() || day.isNull())
        return {};
    // Only the first ten characters count, so the text "2025-03-07T20:00:00Z" stays the 7th, while
    // a Date of that same moment is 01:45 on the 8th in Nepal.
    if (day.typeId() == QMetaType::QString)
        return QDate::fromString(day.toString().left(10), Qt::ISODate);
    // A plain date must return before the conversion below, which would give it a midnight and
    // could shift it to a neighbouring day.
    if (day.typeId() == QMetaType::QDate)
        return day.toDate();
    return MarketTime::toNepal(day.toDateTime()).date();
}

QString keyOf(const QDate &day)
{
    return day.isValid() ? day.toString(Qt::ISODate) : QString();
}

} // namespace

// Without an engine, or with an engine that has no provider container, the system clock stands in,
// so the result can be used without a further check.
std::shared_ptr<Clock> scanKitClock(const QQmlEngine *engine)
{
    ProviderContainer *container = engine ? ProviderWatchBase::container(engine) : nullptr;
    return container ? container->read(clockProvider) : SystemClock::shared();
}

ScanKit::ScanKit(std::shared_ptr<Clock> clock) : m_clock(std::move(clock)) { }

ScanKit::~ScanKit() = default;

// The constructor is private and needs a clock, so QML builds the singleton here; the engine then
// owns the object.
ScanKit *ScanKit::create(QQmlEngine *engine, QJSEngine *)
{
    return new ScanKit(scanKitClock(engine));
}

QDateTime ScanKit::now() const
{
    return m_clock->now();
}

QString ScanKit::liveValue()
{
    return liveModeValue;
}

QString ScanKit::settledValue()
{
    return settledModeValue;
}

QVariantList ScanKit::fitColumns(double width, const QJSValue &columns, double minFlexWidth) const
{
    // A list property or an array: both have a length and indexes.
    const int length = columns.property(QStringLiteral("length")).toInt();
    // Both lists grow in step, one slot per entry even when an entry is no object, because
    // deskFitColumns answers with indexes that must name the same column in each.
    QList<QObject *> objects;
    QList<DeskFitColumn> fit;
    for (int i = 0; i < length; ++i) {
        QObject *object = columns.property(quint32(i)).toQObject();
        // A negative width means flexible and becomes nullopt: -1 is flexible, 120 is fixed. An
        // object without a "width" property reads as 0, which is a fixed width.
        const double w = object ? object->property("width").toDouble() : -1;
        const int priority = object ? object->property("priority").toInt() : 0;
        objects.append(object);
        fit.append({w >= 0 ? std::optional<double>(w) : std::nullopt, priority});
    }
    QVariantList kept;
    for (int i : deskFitColumns(width, fit, minFlexWidth))
        kept.append(QVariant::fromValue(objects[i]));
    return kept;
}

QString ScanKit::pct1(const QVariant &value) const
{
    return deskPct1(deskNumber(value));
}

QString ScanKit::plainPct(const QVariant &value) const
{
    return deskPlainPctC(deskNumber(value));
}

QString ScanKit::formatPercentage(double value) const
{
    // The qualifier reaches the free function; the bare name would find this member and call
    // itself without end.
    return tessaron::formatPercentage(value);
}

QString ScanKit::rupees(double price) const
{
    return DeskFormat::amount(price);
}

QString ScanKit::dayLabel(const QString &text) const
{
    return scanDayLabel(text);
}

QString ScanKit::signedPct(double value) const
{
    return deskSignedPct(value);
}

QString ScanKit::price(const QVariant &value) const
{
    return deskPriceC(deskNumber(value));
}

QString ScanKit::isoDay(const QVariant &text) const
{
    return deskIsoDay(optionalText(text), now());
}

QString ScanKit::daysAgo(const QVariant &days) const
{
    // Flooring comes before the whole-number conversion so that part days round downwards: 2.9
    // gives 2, and -0.5 gives -1 where truncation alone would give 0.
    const std::optional<double> n = deskNumber(days);
    return deskDaysAgo(n ? truncatedInt64(std::floor(*n)) : std::nullopt);
}

QString ScanKit::monthFirst(const QString &text) const
{
    return deskMonthFirst(text);
}

QString ScanKit::sentence(const QString &text) const
{
    return deskSentence(text);
}

QString ScanKit::sentenceCase(const QString &text) const
{
    return deskSentenceCase(text);
}

QColor ScanKit::tone(const QColor &colour) const
{
    return deskTone(DeskPalette::of(), colour);
}

QColor ScanKit::toneC(const QColor &colour) const
{
    return deskToneC(DeskPalette::of(), colour);
}

QString ScanKit::freshnessLabel(bool live, bool marketOpen, const QVariant &asOf) const
{
    return deskScanFreshnessLabel(live, marketOpen, asOf.toDateTime(), now());
}

QString ScanKit::liveFreshnessLabel(
    const QVariant &marketDate, const QVariant &fetchedAt, bool isLive, bool marketOpen) const
{
    const QDate day = dayOf(marketDate);
    // A missing market date is passed as nullopt, but a missing fetch time as an invalid
    // QDateTime. No label at all becomes an empty string for QML.
    return tessaron::liveFreshnessLabel(
        day.isValid() ? std::optional(day) : std::nullopt, fetchedAt.toDateTime(), isLive, marketOpen)
        .value_or(QString());
}

QString ScanKit::countNoun(int count, const QString &noun) const
{
    return liveCountNoun(count, noun);
}

QString ScanKit::timeframeSelected(bool isLive, const QString &timeframe, const QStringList &timeframes) const
{
    return liveTimeframeSelected(isLive, timeframe, timeframes);
}

QVariantMap ScanKit::tradingDayRange(const QVariant &initial) const
{
    const QDate day = dayOf(initial);
    // Today is the Nepal date, not the machine's: at 19:00 UTC on March 7 it is already March 8
    // there. An unreadable initial day is passed as none.
    const DeskTradingDayRange range
        = deskTradingDayRange(MarketTime::toNepal(now()).date(), day.isValid() ? std::optional(day) : std::nullopt);
    return {{QStringLiteral("earliest"), keyOf(range.earliest)}, {QStringLiteral("latest"), keyOf(range.latest)},
        {QStringLiteral("initial"), keyOf(range.initial)}};
}

bool ScanKit::isTradingDay(const QVariant &day) const
{
    return deskIsTradingDay(dayOf(day));
}

QString ScanKit::dayKey(const QVariant &day) const
{
    return keyOf(dayOf(day));
}

double ScanKit::scalePlace(double value, double min, double max)
{
    // A scale of 10 to 20 puts 15 at 0.5. With both ends at 10 the span is 1, so 10.4 lands at
    // 0.4. A reversed scale, 20 to 10, still puts 15 at 0.5.
    const double span = max == min ? 1 : max - min;
    const double place = (value - min) / span;
    // NaN is caught first because clamp would let it through; infinite places end at 0 or 1.
    return std::isnan(place) ? 0 : std::clamp(place, 0.0, 1.0);
}

QString ScanKit::dayText(const QVariant &day) const
{
    const QDate d = dayOf(day);
    if (!d.isValid())
        return DeskFormat::placeholder;
    // Noon keeps the date stable when the moment is read in a nearby zone: 12:00 in Nepal is 06:15
    // UTC on the same day.
    return DeskFormat::day(QDateTime(d, QTime(12, 0), QTimeZone(MarketTime::NepalOffsetSeconds)), now());
}

} // namespace tessaron

#include "moc_scankit.cpp"
