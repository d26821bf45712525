#include "kits/desk/deskformat.h"

#include "core/base/clock.h"
#include "core/base/decimal.h"
#include "core/base/fixeddecimals.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/time/formatnpr.h"
#include "core/time/markettime.h"
#include "kits/desk/desknumber.h"

#include <QLocale>
#include <QQmlEngine>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tessaron {

const QString DeskFormat::placeholder = QStringLiteral("-");

namespace {

bool usable(std::optional<double> value)
{
    return value && std::isfinite(*value);
}

// A non-negative number with exactly `decimals` decimals, its whole part
// grouped the Indian way or not at all.
QString fixed(double value, int decimals, bool grouped)
{
    return grouped ? groupedDecimals(value, decimals) : QString::number(value, 'f', std::max(0, decimals));
}

// The sign written before the text of a value's magnitude: "-" below zero,
// "+" above it when asked, none when the text reads zero.
QString signFor(double value, const QString &magnitude, bool plus = false)
{
    if (!showsNonZeroFigure(magnitude))
        return {};
    if (value < 0)
        return QStringLiteral("-");
    return plus && value > 0 ? QStringLiteral("+") : QString();
}

const QString crore = QStringLiteral("Cr");
const QString lakh = QStringLiteral("L");
const QString thousand = QStringLiteral("K");

QString unitOf(double magnitude)
{
    if (magnitude >= 1e7)
        return crore;
    if (magnitude >= 1e5)
        return lakh;
    if (magnitude >= 1e3)
        return thousand;
    return {};
}

// A non-negative amount in a unit, its digits written by digits(divisor,
// places): the thousand unit always has one decimal, no unit gives none for
// a whole number and two otherwise.
template <typename Digits>
QString inUnitOf(double magnitude, bool isWhole, const QString &unit, int decimals, const Digits &digits)
{
    if (unit == crore)
        return digits(10'000'000, decimals) + QStringLiteral(" Cr");
    if (unit == lakh)
        return digits(100'000, decimals) + QStringLiteral(" L");
    if (unit == thousand)
        return digits(1'000, 1) + QStringLiteral(" K");
    if (unit.isEmpty())
        return digits(1, isWhole ? 0 : 2);
    return inUnitOf(magnitude, isWhole, unitOf(magnitude), decimals, digits);
}

QString inUnit(double magnitude, const QString &unit, int decimals)
{
    return inUnitOf(magnitude, magnitude == std::floor(magnitude), unit, decimals,
        [magnitude](qint64 divisor, int places) { return fixed(magnitude / double(divisor), places, true); });
}

Decimal magnitudeOf(const Decimal &value)
{
    return value.isNegative() ? -value : value;
}

// An exact magnitude's digits are rounded once, from the figure itself.
QString exactFixed(const Decimal &magnitude, int decimals, qint64 divisor = 1)
{
    return groupFixedText(magnitude.toFixed(std::clamp(decimals, 0, Decimal::Places), divisor));
}

QString exactCompact(const Decimal &magnitude, int decimals)
{
    const double approx = magnitude.toDouble();
    return inUnitOf(approx, magnitude.rounded(0) == magnitude, unitOf(approx), decimals,
        [&magnitude](qint64 divisor, int places) { return exactFixed(magnitude, places, divisor); });
}

QString compactMagnitude(double magnitude, int decimals)
{
    return inUnit(magnitude, unitOf(magnitude), decimals);
}

QString rupeeText(double value, const QString &magnitude, bool plus)
{
    return signFor(value, magnitude, plus) + QStringLiteral("Rs ") + magnitude;
}

int nepalYear(const QDateTime &now)
{
    return MarketTime::toNepal(now).date().year();
}

QString dateText(QDate date, int thisYear)
{
    return QLocale::c().toString(
        date, date.year() == thisYear ? QStringLiteral("MMM d") : QStringLiteral("MMM d, yyyy"));
}

QString dayText(QDate date, int thisYear)
{
    return QLocale::c().toString(
        date, date.year() == thisYear ? QStringLiteral("ddd, MMM d") : QStringLiteral("ddd, MMM d, yyyy"));
}

// Day or month beyond its range rolls over: 2023-02-30 is 2 March 2023.
QDate rolledDate(int year, int month, int day)
{
    return QDate(year, 1, 1).addMonths(month - 1).addDays(day - 1);
}

} // namespace

QString DeskFormat::price(std::optional<double> value)
{
    return usable(value) ? groupedDecimals(*value, 2) : placeholder;
}

QString DeskFormat::whole(std::optional<double> value)
{
    return usable(value) ? groupedDecimals(std::round(*value), 0) : placeholder;
}

QString DeskFormat::compact(std::optional<double> value, int decimals)
{
    if (!usable(value))
        return placeholder;
    const QString magnitude = compactMagnitude(std::fabs(*value), decimals);
    return signFor(*value, magnitude) + magnitude;
}

QString DeskFormat::rupees(std::optional<double> value, int decimals)
{
    if (!usable(value))
        return placeholder;
    return rupeeText(*value, compactMagnitude(std::fabs(*value), decimals), false);
}

QString DeskFormat::signedRupees(std::optional<double> value, int decimals)
{
    if (!usable(value))
        return placeholder;
    return rupeeText(*value, compactMagnitude(std::fabs(*value), decimals), true);
}

QString DeskFormat::amount(std::optional<double> value)
{
    if (!usable(value))
        return placeholder;
    return rupeeText(*value, fixed(std::fabs(*value), 2, true), false);
}

QString DeskFormat::amount(const Decimal &value)
{
    return rupeeText(value.toDouble(), exactFixed(magnitudeOf(value), 2), false);
}

QString DeskFormat::signedAmount(const Decimal &value)
{
    return rupeeText(value.toDouble(), exactFixed(magnitudeOf(value), 2), true);
}

QString DeskFormat::rupees(const Decimal &value, int decimals)
{
    return rupeeText(value.toDouble(), exactCompact(magnitudeOf(value), decimals), false);
}

QString DeskFormat::signedRupees(const Decimal &value, int decimals)
{
    return rupeeText(value.toDouble(), exactCompact(magnitudeOf(value), decimals), true);
}

QString DeskFormat::percent(std::optional<double> value, int decimals, bool isSigned)
{
    if (!usable(value))
        return placeholder;
    const QString magnitude = fixed(std::fabs(*value), decimals, false);
    return (isSigned ? signFor(*value, magnitude, true) : QString()) + magnitude + QLatin1Char('%');
}

QString DeskFormat::signedNumber(std::optional<double> value, int decimals)
{
    if (!usable(value))
        return placeholder;
    const QString magnitude = fixed(std::fabs(*value), decimals, false);
    return signFor(*value, magnitude, true) + magnitude;
}

std::optional<double> DeskFormat::shownValue(std::optional<double> value, int decimals)
{
    return usable(value) ? std::optional(shownDecimals(*value, decimals)) : value;
}

QString DeskFormat::compactUnit(const QList<std::optional<double>> &values)
{
    std::vector<double> magnitudes;
    magnitudes.reserve(values.size());
    for (const std::optional<double> &v : values) {
        if (usable(v) && *v != 0)
            magnitudes.push_back(std::fabs(*v));
    }
    if (magnitudes.empty())
        return {};
    // The lower middle of an even count: the finer unit keeps more digits.
    const auto middle = magnitudes.begin() + (magnitudes.size() - 1) / 2;
    std::nth_element(magnitudes.begin(), middle, magnitudes.end());
    return unitOf(*middle);
}

QString DeskFormat::compactIn(std::optional<double> value, const QString &unit, int decimals)
{
    if (!usable(value))
        return placeholder;
    const QString magnitude = inUnit(std::fabs(*value), unit, decimals);
    return signFor(*value, magnitude) + magnitude;
}

QString DeskFormat::rupeesIn(std::optional<double> value, const QString &unit, int decimals)
{
    if (!usable(value))
        return placeholder;
    return rupeeText(*value, inUnit(std::fabs(*value), unit, decimals), false);
}

QString DeskFormat::date(const QDateTime &instant, const QDateTime &now)
{
    if (!instant.isValid())
        return placeholder;
    return dateText(MarketTime::toNepal(instant).date(), nepalYear(now));
}

QString DeskFormat::day(const QDateTime &instant, const QDateTime &now)
{
    if (!instant.isValid())
        return placeholder;
    return dayText(MarketTime::toNepal(instant).date(), nepalYear(now));
}

QString DeskFormat::time(const QDateTime &instant)
{
    if (!instant.isValid())
        return placeholder;
    return QLocale::c().toString(MarketTime::toNepal(instant).time(), QStringLiteral("h:mm AP"));
}

QString DeskFormat::dateTime(const QDateTime &instant, const QDateTime &now)
{
    if (!instant.isValid())
        return placeholder;
    return day(instant, now) + QStringLiteral(", ") + time(instant);
}

QString DeskFormat::dataDate(const QString &text, const QDateTime &now)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    static const QRegularExpression pattern(QStringLiteral("([0-9]{4})-([0-9]{2})-([0-9]{2})"));
    QList<QDate> dates;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        dates.append(rolledDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()));
    }
    if (dates.isEmpty())
        return trimmed;
    const int thisYear = nepalYear(now);
    if (dates.first() == dates.last())
        return dayText(dates.first(), thisYear);
    return dateText(dates.first(), thisYear) + QStringLiteral(" to ") + dateText(dates.last(), thisYear);
}

QString deskSectorName(const QString &name, bool isShort)
{
    using Re = QRegularExpression;
    const auto options = Re::CaseInsensitiveOption | Re::UseUnicodePropertiesOption;
    static const Re subIndex(QStringLiteral("\\s*sub\\s*index\\z"), options);
    static const Re index(QStringLiteral("\\s*index\\z"), options);
    static const Re blanks(QStringLiteral("\\s+"), Re::UseUnicodePropertiesOption);
    QString cleaned = name;
    cleaned.remove(subIndex).remove(index).replace(blanks, QStringLiteral(" "));
    cleaned = cleaned.trimmed();
    if (cleaned.isEmpty())
        return name;

    static const QHash<QString, QString> names = {
        {QStringLiteral("banking"), QStringLiteral("Banking")},
        {QStringLiteral("commercial banks"), QStringLiteral("Commercial Banks")},
        {QStringLiteral("hydropower"), QStringLiteral("Hydropower")},
        {QStringLiteral("hydro power"), QStringLiteral("Hydropower")},
        {QStringLiteral("hydro"), QStringLiteral("Hydropower")},
        {QStringLiteral("development bank"), QStringLiteral("Development Banks")},
        {QStringLiteral("development banks"), QStringLiteral("Development Banks")},
        {QStringLiteral("dev banks"), QStringLiteral("Development Banks")},
        {QStringLiteral("hotels and tourism"), QStringLiteral("Hotels & Tourism")},
        {QStringLiteral("hotel and tourism"), QStringLiteral("Hotels & Tourism")},
        {QStringLiteral("manufacturing and processing"), QStringLiteral("Manufacturing")},
        {QStringLiteral("non life insurance"), QStringLiteral("Non-Life Insurance")},
        {QStringLiteral("non-life insurance"), QStringLiteral("Non-Life Insurance")},
        {QStringLiteral("life insurance"), QStringLiteral("Life Insurance")},
        {QStringLiteral("microfinance"), QStringLiteral("Microfinance")},
        {QStringLiteral("mutual fund"), QStringLiteral("Mutual Funds")},
        {QStringLiteral("mutual funds"), QStringLiteral("Mutual Funds")},
        {QStringLiteral("others"), QStringLiteral("Others")},
        {QStringLiteral("trading"), QStringLiteral("Trading")},
        {QStringLiteral("tradings"), QStringLiteral("Trading")},
        {QStringLiteral("finance"), QStringLiteral("Finance")},
        {QStringLiteral("investment"), QStringLiteral("Investment")},
    };
    static const QHash<QString, QString> shortNames = {
        {QStringLiteral("Commercial Banks"), QStringLiteral("Banks")},
        {QStringLiteral("Development Banks"), QStringLiteral("Dev banks")},
        {QStringLiteral("Hotels & Tourism"), QStringLiteral("Hotels")},
        {QStringLiteral("Non-Life Insurance"), QStringLiteral("Non-life")},
        {QStringLiteral("Life Insurance"), QStringLiteral("Life ins.")},
        {QStringLiteral("Mutual Funds"), QStringLiteral("Mutual funds")},
    };
    const QString key = cleaned.toLower().replace(QLatin1Char('&'), QStringLiteral("and"));
    const QString shown = names.value(key, cleaned);
    return isShort ? shortNames.value(shown, shown) : shown;
}

DeskFormatSingleton::DeskFormatSingleton(std::shared_ptr<Clock> clock) : m_clock(std::move(clock)) { }

DeskFormatSingleton::~DeskFormatSingleton() = default;

DeskFormatSingleton *DeskFormatSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    // Outside the application (a bare engine) the system clock gives the year.
    ProviderContainer *container = ProviderWatchBase::container(engine);
    return new DeskFormatSingleton(container ? container->read(clockProvider) : std::make_shared<SystemClock>());
}

QDateTime DeskFormatSingleton::now() const
{
    return m_clock->now();
}

QString DeskFormat::chartName(const QString &subject, std::optional<double> last)
{
    return subject + (usable(last) ? QStringLiteral(": last ") + price(last) : QStringLiteral(": no data"));
}

QString DeskFormatSingleton::price(const QVariant &value) const
{
    return DeskFormat::price(deskNumber(value));
}

QString DeskFormatSingleton::whole(const QVariant &value) const
{
    return DeskFormat::whole(deskNumber(value));
}

QString DeskFormatSingleton::compact(const QVariant &value, int decimals) const
{
    return DeskFormat::compact(deskNumber(value), decimals);
}

QString DeskFormatSingleton::rupees(const QVariant &value, int decimals) const
{
    return DeskFormat::rupees(deskNumber(value), decimals);
}

QString DeskFormatSingleton::percent(const QVariant &value, int decimals, bool isSigned) const
{
    return DeskFormat::percent(deskNumber(value), decimals, isSigned);
}

QString DeskFormatSingleton::signedNumber(const QVariant &value, int decimals) const
{
    return DeskFormat::signedNumber(deskNumber(value), decimals);
}

QString DeskFormatSingleton::signedRupees(const QVariant &value, int decimals) const
{
    return DeskFormat::signedRupees(deskNumber(value), decimals);
}

QString DeskFormatSingleton::amount(const QVariant &value) const
{
    return DeskFormat::amount(deskNumber(value));
}

QVariant DeskFormatSingleton::shownValue(const QVariant &value, int decimals) const
{
    const std::optional<double> shown = DeskFormat::shownValue(deskNumber(value), decimals);
    return shown ? QVariant(*shown) : QVariant::fromValue(nullptr);
}

QString DeskFormatSingleton::compactUnit(const QVariantList &values) const
{
    QList<std::optional<double>> numbers;
    numbers.reserve(values.size());
    for (const QVariant &v : values)
        numbers.append(deskNumber(v));
    return DeskFormat::compactUnit(numbers);
}

QString DeskFormatSingleton::compactIn(const QVariant &value, const QString &unit, int decimals) const
{
    return DeskFormat::compactIn(deskNumber(value), unit, decimals);
}

QString DeskFormatSingleton::rupeesIn(const QVariant &value, const QString &unit, int decimals) const
{
    return DeskFormat::rupeesIn(deskNumber(value), unit, decimals);
}

QString DeskFormatSingleton::date(const QVariant &value) const
{
    return DeskFormat::date(value.toDateTime(), now());
}

QString DeskFormatSingleton::day(const QVariant &value) const
{
    return DeskFormat::day(value.toDateTime(), now());
}

QString DeskFormatSingleton::time(const QVariant &value) const
{
    return DeskFormat::time(value.toDateTime());
}

QString DeskFormatSingleton::dateTime(const QVariant &value) const
{
    return DeskFormat::dateTime(value.toDateTime(), now());
}

QString DeskFormatSingleton::dataDate(const QVariant &text) const
{
    return text.isNull() ? QString() : DeskFormat::dataDate(text.toString(), now());
}

QString DeskFormatSingleton::chartName(const QString &subject, const QVariant &last) const
{
    return DeskFormat::chartName(subject, deskNumber(last));
}

QString DeskFormatSingleton::deskSectorName(const QString &name, bool isShort) const
{
    return tessaron::deskSectorName(name, isShort);
}

} // namespace tessaron

#include "moc_deskformat.cpp"
