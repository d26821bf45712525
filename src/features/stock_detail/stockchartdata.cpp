/*
 * Turns the points of a chart reply into a price line spaced evenly by index, and works out what
 * its axes show. parseStockChartPoints reads, sorts and thins the points and writes each time as a
 * Nepal wall-time label. After that only the label text carries the time, so shortLabel,
 * labelMinute and roundTimeTicks read it back out of the text. The formats written by
 * stockChartLabel and the patterns those readers expect must therefore change together. The
 * functions keep no state between calls.
 */
#include "features/stock_detail/stockchartdata.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QLocale>
#include <QTime>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// Nepal is UTC+05:45 all year.
constexpr qint64 NepalOffsetMs = 20700LL * 1000;

// Negative values are below the limit too, so they count as seconds. 1736050500 becomes
// 1736050500000, while 1736050500000 passes through as it is.
std::optional<qint64> scaledTimestamp(qint64 whole)
{
    if (whole >= 10000000000LL)
        return whole;
    qint64 milliseconds = 0;
    // A large negative count of seconds can leave the 64-bit range when multiplied; it gives none
    // instead of a wrapped time.
    if (qMulOverflow(whole, qint64(1000), &milliseconds))
        return std::nullopt;
    return milliseconds;
}

bool isoHasOffset(const QString &text)
{
    // The search starts after the "T" because the hyphens of the date itself would otherwise pass
    // for a negative offset.
    const qsizetype t = text.indexOf(QLatin1Char('T'));
    if (t < 0)
        return false;
    const QStringView rest = QStringView(text).mid(t + 1);
    return rest.endsWith(QLatin1Char('Z')) || rest.contains(QLatin1Char('+')) || rest.contains(QLatin1Char('-'));
}

// Takes a number or a text that holds one. Null, a missing key, a boolean or an unreadable text
// gives none, which lets pointPrice go on to its next key.
std::optional<double> priceOf(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double parsed = value.toString().trimmed().toDouble(&ok);
        if (ok)
            return parsed;
    }
    return std::nullopt;
}

std::optional<double> pointPrice(const QJsonObject &point)
{
    // The order of the keys is their priority. A readable zero counts as a price and ends the
    // search.
    for (const char *key : {"close", "ltp", "value", "open"}) {
        if (const std::optional<double> price = priceOf(point.value(QLatin1String(key))))
            return price;
    }
    return std::nullopt;
}

// The shortest text of a number as the backend's own charts write it: fixed
// from 1e-6 up to 1e21, else with an exponent ("1e-7", "1.5e+21").
QString shortestText(double value)
{
    // Expects a value that is not negative, since any negative one would pass the first test;
    // niceInterval hands in the absolute value. Zero is kept out of the exponent form and ends up
    // as "0.0".
    if (value != 0 && (value < 1e-6 || value >= 1e21)) {
        QString text = QString::number(value, 'e', QLocale::FloatingPointShortest);
        const qsizetype e = text.indexOf(QLatin1Char('e'));
        const QChar sign = text.at(e + 1);
        QString exponent = text.mid(e + 2);
        // Qt pads the exponent to two digits, so "1e-07" is cut to "1e-7". The size test leaves at
        // least one digit.
        while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0')))
            exponent.remove(0, 1);
        return text.left(e) + QLatin1Char('e') + sign + exponent;
    }
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    // A whole number gets a decimal part, so 24 reads "24.0" and niceInterval finds a dot to count
    // digits up to.
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

} // namespace

const QList<StockChartTimeframe> &stockChartTimeframes()
{
    static const QList<StockChartTimeframe> all {StockChartTimeframe::d1, StockChartTimeframe::w1,
        StockChartTimeframe::m1, StockChartTimeframe::m6, StockChartTimeframe::y1};
    return all;
}

QString stockChartTimeframeText(StockChartTimeframe timeframe)
{
    switch (timeframe) {
    case StockChartTimeframe::d1: return QStringLiteral("1D");
    case StockChartTimeframe::w1: return QStringLiteral("1W");
    case StockChartTimeframe::m1: return QStringLiteral("1M");
    case StockChartTimeframe::m6: return QStringLiteral("6M");
    case StockChartTimeframe::y1: return QStringLiteral("1Y");
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers that check
    // switches can report a period left out.
    return QStringLiteral("1D");
}

QString toString(StockChartTimeframe timeframe)
{
    // Indexed by the enum's numeric value: the names must stay in the order in which the enum
    // declares its periods.
    static const char *const names[] = {"d1", "w1", "m1", "m6", "y1"};
    return QStringLiteral("StockChartTimeframe.") + QLatin1String(names[int(timeframe)]);
}

std::optional<StockChartTimeframe> stockChartTimeframeOfText(const QString &text)
{
    for (StockChartTimeframe timeframe : stockChartTimeframes()) {
        if (stockChartTimeframeText(timeframe) == text)
            return timeframe;
    }
    return std::nullopt;
}

std::optional<qint64> parseStockChartTimestamp(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double number = std::trunc(value.toDouble());
        // The limit lies just inside the 64-bit range, because converting a larger double to
        // qint64 is undefined. The finite test turns away NaN and infinities first.
        if (!std::isfinite(number) || std::fabs(number) > 9.2e18)
            return std::nullopt;
        return scaledTimestamp(qint64(number));
    }
    if (!value.isString())
        return std::nullopt;
    QString text = value.toString();
    if (text.isEmpty())
        return std::nullopt;
    bool whole = false;
    // Whole numbers are tried before dates, so a text such as "20250105" is a count of seconds and
    // not a day.
    const qint64 integer = text.trimmed().toLongLong(&whole);
    if (whole)
        return scaledTimestamp(integer);
    if (!text.contains(QLatin1Char('T'))) {
        const qsizetype blank = text.indexOf(QLatin1Char(' '));
        if (blank >= 0)
            text[blank] = QLatin1Char('T');
    }
    // Without a zone the backend writes Nepal wall time.
    if (!isoHasOffset(text))
        text += QStringLiteral("+05:45");
    const QDateTime instant = QDateTime::fromString(text, Qt::ISODateWithMs);
    // The test for "T" turns away a day without a time, whatever the parser makes of it.
    if (!instant.isValid() || !text.contains(QLatin1Char('T')))
        return std::nullopt;
    return instant.toMSecsSinceEpoch();
}

QString stockChartLabel(qint64 milliseconds, bool intraday)
{
    // The offset is added to the instant and the sum read as UTC, so its fields are Nepal's wall
    // time without a time zone lookup. Zero milliseconds gives 05:45 on 1970-01-01.
    const QDateTime wall = QDateTime::fromMSecsSinceEpoch(milliseconds + NepalOffsetMs, QTimeZone::utc());
    if (!intraday) {
        const QDate day = wall.date();
        return QStringLiteral("%1-%2-%3")
            .arg(day.year(), 4, 10, QLatin1Char('0'))
            .arg(day.month(), 2, 10, QLatin1Char('0'))
            .arg(day.day(), 2, 10, QLatin1Char('0'));
    }
    const int hour = wall.time().hour();
    // Hour 0 shows as 12 and hours after noon lose 12: 00:30 is "12:30 AM", 12:30 is "12:30 PM"
    // and 16:15 is "04:15 PM".
    const int shown = hour == 0 ? 12 : (hour <= 12 ? hour : hour - 12);
    return QStringLiteral("%1:%2 %3")
        .arg(shown, 2, 10, QLatin1Char('0'))
        .arg(wall.time().minute(), 2, 10, QLatin1Char('0'))
        .arg(hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

StockChartDataResponse parseStockChartPoints(const QJsonArray &points, bool intraday)
{
    struct Pair {
        qint64 time;
        double price;
    };
    QList<Pair> pairs;
    pairs.reserve(points.size());
    for (const QJsonValue &item : points) {
        if (!item.isObject())
            continue;
        const QJsonObject point = item.toObject();
        const std::optional<qint64> time = parseStockChartTimestamp(point.value(QLatin1String("ts")));
        if (!time)
            continue;
        const std::optional<double> price = pointPrice(point);
        if (!price)
            continue;
        pairs.append({*time, *price});
    }
    // The sort has to be stable: points of equal time keep the reply's order, and the pass below
    // relies on that to let the last of them win.
    std::stable_sort(pairs.begin(), pairs.end(), [](const Pair &a, const Pair &b) { return a.time < b.time; });
    QList<Pair> kept;
    kept.reserve(pairs.size());
    for (const Pair &pair : pairs) {
        if (!kept.isEmpty() && kept.last().time == pair.time)
            kept.last() = pair;
        else
            kept.append(pair);
    }
    StockChartDataResponse response;
    response.points.reserve(kept.size());
    response.labels.reserve(kept.size());
    // x is the position in the kept list, not the time, so a gap between two times takes no extra
    // width. Points and labels are filled together and keep equal length.
    for (qsizetype i = 0; i < kept.size(); ++i) {
        response.points.append(QPointF(double(i), kept[i].price));
        response.labels.append(stockChartLabel(kept[i].time, intraday));
    }
    return response;
}

namespace stockchart {

double niceInterval(double range)
{
    // Written as a negated test so that NaN takes this branch as well as zero and negative ranges.
    if (!(range > 0))
        return 1;
    const double rough = range / 5;
    const QString text = shortestText(std::fabs(rough));
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    // One less than the number of digits before the dot. A range of 120 gives 24, text "24.0", m =
    // 1 and base 10; 10 and 20 fall short of 24, so the step is 50.
    const qsizetype m = std::max<qsizetype>(0, (dot < 0 ? text.size() : dot) - 1);
    // Ten times the digit count, not a power of ten: the axis steps the
    // backend's charts use.
    const double base = m == 0 ? 1.0 : double(m) * 10;
    for (double factor : {1.0, 2.0, 5.0, 10.0, 20.0, 25.0, 50.0, 100.0}) {
        if (base * factor >= rough)
            return base * factor;
    }
    // Reached when even a hundred times the base is too small. A range of 20001 gives 4000.2 with
    // base 30, whose largest step is 3000, so the result is rounded up to the next ten, 4010.
    return std::ceil(rough / 10) * 10;
}

ValueBounds valueBounds(const QList<QPointF> &points)
{
    if (points.isEmpty())
        return {};
    double low = points.first().y(), high = low;
    for (const QPointF &point : points) {
        low = std::min(low, point.y());
        high = std::max(high, point.y());
    }
    // Prices from 500 to 620 give a step of 50 and bounds 450 and 645. A flat line at 500 gets
    // step 1 and bounds 499 and 501, so the axis still has height.
    const double interval = niceInterval(high - low);
    return {std::floor(low - interval), std::ceil(high + interval / 2), interval};
}

QString shortLabel(const QString &label, StockChartTimeframe timeframe)
{
    if (timeframe == StockChartTimeframe::d1) {
        if (!label.contains(QLatin1String("AM")) && !label.contains(QLatin1String("PM")))
            return label;
        const qsizetype blank = label.indexOf(QLatin1Char(' '));
        return blank < 0 ? label : label.left(blank);
    }
    const QDate day = QDate::fromString(label.trimmed(), Qt::ISODate);
    if (!day.isValid())
        return label;
    // The C locale keeps month names English whatever the device's language.
    const QLocale english = QLocale::c();
    switch (timeframe) {
    case StockChartTimeframe::w1: return english.toString(day, QStringLiteral("d MMM"));
    case StockChartTimeframe::m1: return english.toString(day, QStringLiteral("d"));
    default: return english.toString(day, QStringLiteral("MMM"));
    }
}

QMap<int, QString> bottomLabels(const QStringList &labels, StockChartTimeframe timeframe)
{
    QMap<int, QString> shown;
    const int n = int(labels.size());
    if (n == 0)
        return shown;
    const int wanted = timeframe == StockChartTimeframe::w1 || timeframe == StockChartTimeframe::m1 ? 5 : 6;
    if (n > wanted) {
        // This is n / (wanted - 1) rounded up, which leaves room for the last point. With 11
        // labels and 6 wanted the step is 3: positions 0, 3, 6 and 9, then 10. If the loop already
        // hit the last point, the second insert only replaces the same key.
        const int step = (n + wanted - 2) / (wanted - 1);
        for (int i = 0; i < n; i += step)
            shown.insert(i, shortLabel(labels[i], timeframe));
        shown.insert(n - 1, shortLabel(labels[n - 1], timeframe));
    } else {
        for (int i = 0; i < n; ++i)
            shown.insert(i, shortLabel(labels[i], timeframe));
    }
    return shown;
}

std::optional<int> labelMinute(const QString &label)
{
    const QTime time = QLocale::c().toTime(label.trimmed(), QStringLiteral("hh:mm AP"));
    if (!time.isValid())
        return std::nullopt;
    return time.hour() * 60 + time.minute();
}

QString minuteLabel(int minute)
{
    // Adding seconds to a QTime wraps at midnight, so 1440 gives "12:00 AM" again.
    return QLocale::c().toString(QTime(0, 0).addSecs(minute * 60), QStringLiteral("hh:mm AP"));
}

QList<RoundTimeTick> roundTimeTicks(const QStringList &labels, int maxTicks)
{
    QList<int> minutes;
    minutes.reserve(labels.size());
    for (const QString &label : labels) {
        const std::optional<int> minute = labelMinute(label);
        // The rise must be strict: two points within one minute share a label and give no ticks at
        // all. It also keeps the division further down from meeting two equal times.
        if (!minute || (!minutes.isEmpty() && *minute <= minutes.last()))
            return {};
        minutes.append(*minute);
    }
    if (minutes.isEmpty())
        return {};
    const int first = minutes.first(), last = minutes.last();
    int step = 0;
    for (const int candidate : {5, 10, 15, 30, 60, 120}) {
        step = candidate;
        // Counts the multiples of step from first to last, both included. From 11:03 (663) to
        // 12:10 (730) with at most 4 ticks, steps 5 and 10 give 14 and 7, and 15 gives 4: 11:15,
        // 11:30, 11:45 and 12:00. If no candidate fits, 120 stays.
        const int count = last / step - (first + step - 1) / step + 1;
        if (count <= std::max(1, maxTicks))
            break;
    }
    QList<RoundTimeTick> ticks;
    qsizetype below = 0;
    for (int minute = (first + step - 1) / step * step; minute <= last; minute += step) {
        // Moves to the last point at or before the tick. Both lists rise, so the index never has
        // to go back.
        while (below + 1 < minutes.size() && minutes.at(below + 1) <= minute)
            ++below;
        const int from = minutes.at(below);
        // The share of the way to the next point: a tick at 675 between points at 660 and 690 lies
        // 0.5 past the first. A tick exactly on a point adds 0.
        const double between
            = below + 1 < minutes.size() && minute > from ? double(minute - from) / (minutes.at(below + 1) - from) : 0;
        ticks.append({double(below) + between, minute});
    }
    return ticks;
}

QString trendTone(const QList<QPointF> &points, std::optional<double> change)
{
    // A known change decides alone, even when it is zero: a line that falls over the period is
    // still "gain" while the day's change is positive.
    if (change) {
        if (*change > 0)
            return QStringLiteral("gain");
        if (*change < 0)
            return QStringLiteral("loss");
        return QStringLiteral("info");
    }
    if (points.size() < 2)
        return QStringLiteral("info");
    const double first = points.first().y(), last = points.last().y();
    if (first < last)
        return QStringLiteral("gain");
    if (first > last)
        return QStringLiteral("loss");
    return QStringLiteral("info");
}

} // namespace stockchart

} // namespace tessaron
