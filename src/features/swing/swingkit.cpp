/*
 * Gives QML pages access to the swing tool's C++ wording and rules. Each method converts loose QML
 * input, such as a key, a day string or a number that may be null, into a typed value, calls the
 * matching swing function and returns a plain string, number, list or map. Input that cannot be
 * read ends in a neutral result, not an error. The object holds no state, so calls may come in any
 * order.
 */
#include "features/swing/swingkit.h"

#include "features/swing/swinglanguage.h"
#include "features/swing/swingmodels.h"
#include "features/swing/swingscan.h"
#include "features/swing/swingsettings.h"

#include <QDate>

#include <optional>

namespace tessaron {

namespace {

// Undefined, null and text that is no number all become an empty optional, so a missing value is
// not mistaken for 0. Text that does parse counts as a number: "12.5" gives 12.5.
std::optional<double> kitNumber(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

// Only the first ten characters are read, so "2024-03-05T09:15" gives 5 March 2024. An impossible
// day such as "2024-02-30" gives an empty optional.
std::optional<QDate> kitDay(const QString &day)
{
    const QDate date = QDate::fromString(day.left(10), Qt::ISODate);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

QVariantMap kitOption(const QString &key, const QString &label)
{
    return {{QStringLiteral("key"), key}, {QStringLiteral("label"), label}};
}

} // namespace

SwingKit::SwingKit(QObject *parent) : QObject(parent) { }

QString SwingKit::price(const QVariant &value) const
{
    return swingPrice(kitNumber(value));
}

QString SwingKit::pct(const QVariant &value) const
{
    return swingPct(kitNumber(value));
}

QString SwingKit::signedPct(double value) const
{
    return swingSignedPct(value);
}

QString SwingKit::shortDate(const QString &day) const
{
    return swingShortDate(kitDay(day));
}

// The bar count arrives as a double and is cut to a whole number, so 2.9 counts as 2. A missing
// count is passed on as missing, not as 0.
QString SwingKit::whenLabel(const QVariant &bars) const
{
    const auto number = kitNumber(bars);
    return swingWhenLabel(number ? std::optional(qint64(*number)) : std::nullopt);
}

QString SwingKit::times(int count) const
{
    return SwingLanguage::times(count);
}

// Takes its entries and their order from swingSections(), so a section added there appears here as
// well.
QVariantList SwingKit::sections() const
{
    QVariantList out;
    for (const SwingSection section : swingSections())
        out.append(kitOption(swingSectionKey(section), swingSectionLabel(section)));
    return out;
}

// The sides are listed by hand in the order the page shows them; a new side has to be added here
// to be offered.
QVariantList SwingKit::sides() const
{
    QVariantList out;
    for (const SwingSide side : {SwingSide::both, SwingSide::up, SwingSide::down})
        out.append(kitOption(swingSideKey(side), swingSideLabel(side)));
    return out;
}

// Also a list kept by hand, with the choice that covers all types first.
QVariantList SwingKit::breakTypes() const
{
    QVariantList out;
    for (const SwingBreakType type :
        {SwingBreakType::all, SwingBreakType::level, SwingBreakType::range, SwingBreakType::line})
        out.append(kitOption(swingBreakTypeKey(type), swingBreakTypeLabel(type)));
    return out;
}

// Pairs each label with its length in bars, so the page needs no period arithmetic of its own.
QVariantList SwingKit::chartPeriods() const
{
    QVariantList out;
    for (const SwingChartPeriod period :
        {SwingChartPeriod::threeMonths, SwingChartPeriod::sixMonths, SwingChartPeriod::oneYear}) {
        out.append(QVariantMap {{QStringLiteral("label"), swingChartPeriodLabel(period)},
            {QStringLiteral("bars"), swingChartPeriodBars(period)}});
    }
    return out;
}

// An unknown key gives an empty string here and in the title, section and fallback lookups, and 0
// for the icon.
QString SwingKit::setupLabel(const QString &setup) const
{
    const auto value = swingSetupFromKey(setup);
    return value ? swingSetupLabel(*value) : QString();
}

QString SwingKit::setupTitle(const QString &setup) const
{
    const auto value = swingSetupFromKey(setup);
    return value ? swingSetupTitle(*value) : QString();
}

int SwingKit::setupIcon(const QString &setup) const
{
    const auto value = swingSetupFromKey(setup);
    return value ? swingSetupTitleIcon(*value) : 0;
}

// Unlike the text lookups, an unknown key still gets a usable result, the brand tone.
QString SwingKit::setupTone(const QString &setup) const
{
    const auto value = swingSetupFromKey(setup);
    return toneRole(value ? swingSetupTone(*value) : SwingTone::brand);
}

QString SwingKit::setupSection(const QString &setup) const
{
    const auto value = swingSetupFromKey(setup);
    return value ? swingSectionKey(swingSectionOf(*value)) : QString();
}

QString SwingKit::fallbackLine(const QString &setup) const
{
    const auto value = swingSetupFromKey(setup);
    return value ? SwingLanguage::fallbackLine(*value) : QString();
}

// Only the moves layer depends on the setup: it is on for setups that are moves and also for an
// unknown key. Old zones start hidden for every setup.
QVariantMap SwingKit::initialLayers(const QString &setup) const
{
    const auto value = swingSetupFromKey(setup);
    const bool moves = !value || isMove(*value);
    return {{QStringLiteral("turns"), true}, {QStringLiteral("zones"), true}, {QStringLiteral("lines"), true},
        {QStringLiteral("moves"), moves}, {QStringLiteral("oldZones"), false}};
}

double SwingKit::nearestTurn(double thresholdPct) const
{
    return swingNearestTurn(thresholdPct);
}

int SwingKit::nearestRecency(int maxBarsSince) const
{
    return swingNearestRecency(maxBarsSince);
}

// The label's bytes are read as Latin-1 here and in the next two methods, so wording with UTF-8
// characters beyond ASCII would come out garbled.
QString SwingKit::turnLabel(double thresholdPct) const
{
    return QLatin1String(swingTurnLabel(thresholdPct));
}

QString SwingKit::recencyLabel(int maxBarsSince) const
{
    return QLatin1String(swingRecencyLabel(maxBarsSince));
}

QString SwingKit::closeWord(double pct) const
{
    return QLatin1String(swingCloseWord(pct));
}

QVariantMap SwingKit::nearnessSlider(const QVariant &bound, bool forLine) const
{
    std::optional<SwingBound> read;
    // Null stands for no bound and is passed on as such. In a map, an absent end reads as 0, so {
    // max: 5 } becomes 0 to 5.
    if (bound.isValid() && !bound.isNull()) {
        const QVariantMap map = bound.toMap();
        read = SwingBound {map.value(QStringLiteral("min")).toDouble(), map.value(QStringLiteral("max")).toDouble()};
    }
    const SwingSliderRange range = swingNearnessSlider(read, forLine);
    return {
        {QStringLiteral("from"), range.from}, {QStringLiteral("to"), range.to}, {QStringLiteral("steps"), range.steps}};
}

double SwingKit::sliderValue(double value) const
{
    return swingSliderValue(value);
}

// Returns 0 for a day that cannot be read, so the caller has to treat 0 as no day.
int SwingKit::dayKey(const QString &day) const
{
    const auto date = kitDay(day);
    return date ? swingDayKey(*date) : 0;
}

// An invalid time is stopped here and gives 0, the same mark for no day that dayKey uses.
int SwingKit::candleDayKey(const QDateTime &time) const
{
    return time.isValid() ? swingCandleDayKey(time) : 0;
}

} // namespace tessaron

#include "moc_swingkit.cpp"
