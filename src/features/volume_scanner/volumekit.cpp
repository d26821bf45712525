/*
 * Turns volume-scan figures into display texts, chart geometry and checked input, and ticks for
 * views that refresh live. The free functions hold the rules and work on plain C++ types, while
 * the VolumeKit methods convert QML's variants, call them and pack the results into maps.
 * Thresholds, ratios and decimal bounds share one number format, so a figure reads the same in a
 * filter, a sentence and a hint. Only the poll keeps state: its active flag, clock and timer.
 */
#include "features/volume_scanner/volumekit.h"

#include "core/base/clock.h"
#include "core/time/figureformat.h"
#include "core/time/markettime.h"
#include "features/scanner_kit/scankit.h"
#include "features/volume_scanner/volumemodels.h"
#include "kits/desk/deskformat.h"
#include "market/models/turnovervolumeutils.h"

#include <QDate>
#include <QLocale>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace tessaron {

// Precision falls as the value grows: 149.6 gives "150", 3.04 gives "3" and 3.27 gives "3.3".
QString volumeThresholdText(double value)
{
    if (value >= 100)
        return QString::number(std::round(value), 'f', 0);
    const double whole = std::trunc(value);
    if (std::abs(value - whole) < 0.05)
        return QString::number(whole, 'f', 0);
    return QString::number(value, 'f', 1);
}

QString volumePriceText(double value)
{
    return FigureFormat::price(value);
}

QString volumeChangeText(double percent)
{
    // Zero counts as a rise and shows "+0.00%"; a negative number brings its own minus sign.
    return (percent >= 0 ? QStringLiteral("+") : QString()) + QString::number(percent, 'f', 2) + u'%';
}

QString volumeFilterSummary(double threshold, int period, const QString &direction)
{
    // Any other direction, an empty one included, reads as no restriction.
    const QString phrase = direction == u"bullish" ? QStringLiteral("price up")
        : direction == u"bearish"                  ? QStringLiteral("price down")
                                                   : QStringLiteral("any direction");
    return QStringLiteral("At least %1\u00d7 the %2-day average \u00b7 %3")
        .arg(volumeThresholdText(threshold))
        .arg(period)
        .arg(phrase);
}

QString volumeReadingLine(double ratio, int period, const QString &direction)
{
    const QString phrase = direction == u"bullish" ? QStringLiteral("and the price went up")
        : direction == u"bearish"                  ? QStringLiteral("and the price went down")
                                                   : QStringLiteral("today");
    // The limits belong to the stronger wording: 5.0 is already "a very big" and 3.0 "a big" jump.
    const QString size = ratio >= 5.0 ? QStringLiteral("a very big")
        : ratio >= 3.0                ? QStringLiteral("a big")
                                      : QStringLiteral("a clear");
    // The first two calls use up %1 and %2, so the last one fills %3 with the phrase and %4 with
    // the size.
    return QStringLiteral("Traded about %1\u00d7 its usual %2-day volume %3. That is %4 jump in interest. High volume "
                          "does not tell you the direction, so check the chart before you act.")
        .arg(volumeThresholdText(ratio))
        .arg(period)
        .arg(phrase, size);
}

QString volumeSessionTitle(QDate day, int thisYear)
{
    return day.isValid() ? DeskFormat::date(day, thisYear) : QString();
}

double volumeTrendShade(double ratio)
{
    // Runs from 0.18 at a ratio of 1.5 or less to 0.80 at 10 or more; 5.75 lies halfway and gives
    // 0.49.
    return 0.18 + 0.62 * std::clamp((ratio - 1.5) / 8.5, 0.0, 1.0);
}

VolumeSeriesLayout volumeSeriesLayout(
    const QList<VolumeSeriesPoint> &points, double threshold, double width, double height)
{
    VolumeSeriesLayout layout;
    if (points.isEmpty())
        return layout;
    // The top leaves room for the average times the threshold, so a quiet
    // history still shows how far below a spike it stays.
    double top = 0;
    for (const VolumeSeriesPoint &point : points)
        top = std::max({top, point.volume.value_or(0), point.avgVolume.value_or(0) * threshold});
    // Without one positive value there is no scale, and the divisions by top below would be by
    // zero.
    if (top <= 0)
        return layout;
    const auto n = double(points.size());
    // The gap takes 18% of a point's share and the bars the rest: 10 points over 300 give gaps of
    // 5.4 and bars of 25.14, which add up to 300 again. The minimums keep crowded bars visible.
    const double gap = std::max(width / n * 0.18, 1.0);
    const double bar = std::max((width - (n - 1) * gap) / n, 1.5);
    // y grows downwards. With a height of 100 the baseline is at 96 and the plot 84 tall, so the
    // highest value ends at 12.
    const double baseline = height - 4;
    const double plot = height - 16;
    layout.baseline = baseline;
    layout.cornerRadius = bar / 3;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const VolumeSeriesPoint &point = points.at(i);
        const double left = double(i) * (bar + gap);
        const double tall = point.volume.value_or(0) / top * plot;
        // A point without a volume still gets a bar, of no height, so that the others keep their
        // places. The last bar alone is fully opaque.
        layout.bars.append({left, baseline - tall, bar, tall, point.direction, i == points.size() - 1 ? 1.0 : 0.6});
        // Days without an average are left out rather than drawn as zero, so this list can be
        // shorter than the bars and their indexes need not match.
        if (point.avgVolume)
            layout.average.append(QPointF(left + bar / 2, baseline - *point.avgVolume / top * plot));
    }
    return layout;
}

namespace {

QString volumeBoundText(double value, bool decimal)
{
    // Whole-number bounds are cut towards zero, not rounded: 7.9 shows as "7".
    return decimal ? volumeThresholdText(value) : QString::number(qint64(std::trunc(value)));
}

} // namespace

QString volumeRangeHint(double min, double max, bool decimal)
{
    return volumeBoundText(min, decimal) + QStringLiteral(" to ") + volumeBoundText(max, decimal);
}

QString volumeSeedText(double value, bool decimal)
{
    return volumeBoundText(value, decimal);
}

VolumeCustomValue volumeCustomValue(const QString &text, double min, double max, bool decimal)
{
    bool ok = false;
    const double typed = text.trimmed().toDouble(&ok);
    // "nan" and "inf" parse successfully, and a NaN would pass both range comparisons below, hence
    // the finite test.
    if (!ok || !std::isfinite(typed))
        return {std::nullopt, QStringLiteral("Enter a number")};
    // Both bounds are themselves allowed.
    if (typed < min || typed > max)
        return {std::nullopt, QStringLiteral("Must be ") + volumeRangeHint(min, max, decimal)};
    return {decimal ? typed : std::round(typed), QString()};
}

QVariantMap VolumeKit::seriesLayout(const QVariantList &points, double threshold, double width, double height) const
{
    // Keeps a missing or null figure apart from a real 0: a missing average leaves a hole in the
    // line, while a 0 would pull it down to the baseline.
    const auto number = [](const QVariant &value) -> std::optional<double> {
        bool ok = false;
        const double read = value.toDouble(&ok);
        return value.isNull() || !value.isValid() || !ok ? std::nullopt : std::optional<double>(read);
    };
    QList<VolumeSeriesPoint> read;
    for (const QVariant &entry : points) {
        const QVariantMap map = entry.toMap();
        VolumeSeriesPoint point;
        point.volume = number(map.value(QStringLiteral("volume")));
        point.avgVolume = number(map.value(QStringLiteral("avgVolume")));
        point.direction = map.value(QStringLiteral("direction")).toString();
        read.append(point);
    }
    const VolumeSeriesLayout layout = volumeSeriesLayout(read, threshold, width, height);
    QVariantList bars;
    for (const VolumeSeriesBar &bar : layout.bars) {
        bars.append(QVariantMap {{QStringLiteral("x"), bar.x}, {QStringLiteral("y"), bar.y},
            {QStringLiteral("width"), bar.width}, {QStringLiteral("height"), bar.height},
            {QStringLiteral("direction"), bar.direction}, {QStringLiteral("opacity"), bar.opacity}});
    }
    QVariantList average;
    for (const QPointF &at : layout.average)
        average.append(QVariantMap {{QStringLiteral("x"), at.x()}, {QStringLiteral("y"), at.y()}});
    return {{QStringLiteral("baseline"), layout.baseline}, {QStringLiteral("radius"), layout.cornerRadius},
        {QStringLiteral("bars"), bars}, {QStringLiteral("average"), average}};
}

QString VolumeKit::shortDay(const QString &dayKey) const
{
    const QDate day = QDate::fromString(dayKey.trimmed(), Qt::ISODate);
    // Month names are English whatever the system's locale; a key that is no ISO date gives an
    // empty text.
    return day.isValid() ? QLocale(QLocale::English).toString(day, QStringLiteral("MMM d")) : QString();
}

QString VolumeKit::sessionTitle(const QString &dayKey) const
{
    const QDate day = QDate::fromString(dayKey.trimmed(), Qt::ISODate);
    if (!day.isValid())
        return QString();
    // The current year is taken in Nepal's time, which runs ahead of UTC and so enters a new year
    // some hours earlier.
    return volumeSessionTitle(day, MarketTime::toNepal(QDateTime::currentDateTimeUtc()).date().year());
}

QVariantMap VolumeKit::customValue(const QString &text, double min, double max, bool decimal) const
{
    const VolumeCustomValue checked = volumeCustomValue(text, min, max, decimal);
    // Exactly one of the two is filled: an accepted number comes with an empty error, a refused
    // one with an undefined value.
    return {{QStringLiteral("value"), checked.value ? QVariant(*checked.value) : QVariant()},
        {QStringLiteral("error"), checked.error}};
}

QString VolumeKit::ratio(double value) const
{
    return volumeThresholdText(value) + QStringLiteral("\u00d7");
}

QString VolumeKit::price(double value) const
{
    return volumePriceText(value);
}

QString VolumeKit::volume(double shares) const
{
    return TurnoverVolumeUtils::formatVolume(qint64(std::trunc(shares)));
}

VolumeLivePoll::VolumeLivePoll(QObject *parent) : QObject(parent) { }

VolumeLivePoll::~VolumeLivePoll() = default;

void VolumeLivePoll::setActive(bool active)
{
    // Setting the same state again must not restart the interval or signal a change.
    if (active == m_active)
        return;
    m_active = active;
    if (!active) {
        // Letting go of the timer is what ends the ticking; the clock is kept for the next start.
        m_timer.reset();
    } else {
        // Looked up on first use and not in the constructor, because QML ties an object to its
        // engine only after constructing it.
        if (!m_clock)
            m_clock = scanKitClock(qmlEngine(this));
        m_timer = m_clock->repeating(std::chrono::milliseconds(intervalMs), [this] { Q_EMIT tick(); });
    }
    // Sent last, so a handler already finds the flag and the timer in their new state.
    Q_EMIT activeChanged();
}

} // namespace tessaron

#include "moc_volumekit.cpp"
