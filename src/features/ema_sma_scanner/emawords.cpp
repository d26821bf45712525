/*
 * Turns the scanner's loosely typed values into the short texts the layouts show, and keeps no
 * state between calls. Values arrive as QVariant and first pass through the helpers of the unnamed
 * namespace, which reduce them to an optional number, a whole number of days or a calendar day in
 * Nepal. The public functions then only choose the wording and the fallback for a missing value.
 * The timeframe functions share one mapping from text to index, so they agree on every spelling.
 */
#include "features/ema_sma_scanner/emawords.h"

#include "core/time/markettime.h"
#include "features/scanner_kit/deskscanformat.h"
#include "kits/desk/deskformat.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace tessaron {

namespace {

// Numeric text converts too, so "12.5" gives 12.5. Null, unreadable text, NaN and infinity all
// become nullopt, which leaves callers a single missing case to handle.
std::optional<double> emaNumber(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return value.isValid() && !value.isNull() && ok && std::isfinite(number) ? std::optional<double>(number)
                                                                             : std::nullopt;
}

std::optional<int> emaDays(const QVariant &value)
{
    const auto number = emaNumber(value);
    // The fraction is cut toward zero, so 1.9 days counts as 1.
    return number ? std::optional<int>(int(*number)) : std::nullopt;
}

QDate emaDayOf(const QVariant &value)
{
    // A plain date is returned before any time zone shift. Taken as local midnight and moved to
    // Nepal time, it could land on the day before: midnight at UTC+9 is still 20:45 of the
    // previous evening there.
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    const QDateTime time = value.toDateTime();
    return time.isValid() ? MarketTime::toNepal(time).date() : QDate();
}

} // namespace

QString EmaWords::price(const QVariant &value)
{
    const auto number = emaNumber(value);
    if (!number || *number == 0)
        return QStringLiteral("—");
    return DeskFormat::price(number);
}

QString EmaWords::signedPct(const QVariant &value)
{
    // Zero is a real change here and is formatted, while price() shows a dash for it.
    const auto number = emaNumber(value);
    return number ? formatPercentage(*number) : QStringLiteral("—");
}

int EmaWords::timeframeIndex(const QString &timeframe)
{
    const QString upper = timeframe.trimmed().toUpper();
    if (upper == u"1W" || upper == u"WEEKLY")
        return 1;
    if (upper == u"1M" || upper == u"MONTHLY")
        return 2;
    // Unknown text counts as daily, so the result stays within 0 to 2. frameChoice() indexes its
    // array with it unchecked.
    return 0;
}

QString EmaWords::frameWord(const QString &timeframe)
{
    switch (timeframeIndex(timeframe)) {
    case 1: return QStringLiteral("Weekly");
    case 2: return QStringLiteral("Monthly");
    default: return QStringLiteral("Daily");
    }
}

QString EmaWords::frameChoice(const QString &timeframe)
{
    static const QString choices[] = {QStringLiteral("1D"), QStringLiteral("1W"), QStringLiteral("1M")};
    return choices[timeframeIndex(timeframe)];
}

bool EmaWords::framesFitSegments(const QStringList &offered, const QString &timeframe)
{
    // The comparison is exact: a query's "weekly" is looked up as "1W", and a list that offers
    // "WEEKLY" instead does not match.
    return offered.size() <= 3 && offered.contains(frameChoice(timeframe));
}

QString EmaWords::crossBadge(const QVariant &days, const QVariant &date)
{
    // A missing day count reads as 0 and so as "Today", unlike crossAge(), which shows "-" for it.
    // With 5 days and 5 March the badge is "5 Mar · 5d ago".
    const int n = emaDays(days).value_or(0);
    const QString age = n <= 0 ? QStringLiteral("Today") : QString::number(n) + QStringLiteral("d ago");
    const QDate day = emaDayOf(date);
    if (!day.isValid())
        return age;
    return QLocale(QLocale::English).toString(day, QStringLiteral("d MMM")) + QStringLiteral(" · ") + age;
}

QString EmaWords::crossAge(const QVariant &days)
{
    const auto n = emaDays(days);
    if (!n)
        return QStringLiteral("-");
    if (*n < 1)
        return QStringLiteral("Today");
    if (*n == 1)
        return QStringLiteral("1 day ago");
    return QString::number(*n) + QStringLiteral(" days ago");
}

QString EmaWords::crossedText(const QVariant &days, const QString &kind)
{
    const int n = emaDays(days).value_or(0);
    const QString tail = QStringLiteral(" (") + kind + u')';
    if (n <= 0)
        return QStringLiteral("Crossed today") + tail;
    if (n == 1)
        return QStringLiteral("Crossed 1 day ago") + tail;
    return QStringLiteral("Crossed ") + QString::number(n) + QStringLiteral(" days ago") + tail;
}

QString EmaWords::resultTitle(int count, const QString &direction)
{
    // Any direction other than exactly "bearish" is worded as bullish, and a count of 0 takes the
    // plural.
    return QString::number(count)
        + (direction == u"bearish" ? QStringLiteral(" bearish ") : QStringLiteral(" bullish "))
        + (count == 1 ? QStringLiteral("crossover") : QStringLiteral("crossovers"));
}

QString EmaWords::setupSummary(const QString &indicator, int fast, int slow, const QString &direction, bool priceFilter)
{
    return indicator.toUpper() + u' ' + QString::number(fast) + u'/' + QString::number(slow) + QStringLiteral(" · ")
        + direction + (priceFilter ? QStringLiteral(" · price filter on") : QString());
}

QString EmaWords::datePill(const QVariant &date)
{
    const QDate day = emaDayOf(date);
    // The English locale is fixed so that month names do not follow the system language.
    return day.isValid() ? QLocale(QLocale::English).toString(day, QStringLiteral("MMM d")) : QStringLiteral("Latest");
}

QString EmaWords::explainer()
{
    return QStringLiteral(
        "The Crossover Scanner finds stocks where a faster moving average has crossed a slower one — a classic "
        "momentum signal.\n\n"
        "• Bullish — the fast MA is above the slow MA (or just crossed up). Momentum is turning up.\n"
        "• Bearish — the fast MA is below the slow MA (or just crossed down). Momentum is turning down.\n\n"
        "Pick a Quick Scan (e.g. Golden Cross 50/200) for a one-tap setup, or open Custom setup to choose your own "
        "EMA/SMA, periods, direction and a price-vs-MA condition.\n\n"
        "Moving-average crosses are hints, not signals — they lag price and can whipsaw in choppy markets. Always "
        "confirm before acting.");
}

} // namespace tessaron

#include "moc_emawords.cpp"
