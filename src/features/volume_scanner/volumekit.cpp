#include "features/volume_scanner/volumekit.h"

#include "core/base/clock.h"
#include "features/scanner_kit/scankit.h"
#include "market/models/turnovervolumeutils.h"

#include <QLocale>
#include <QQmlEngine>

#include <cmath>

namespace tessaron {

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
    if (std::abs(value) < 1000)
        return QString::number(value, 'f', 2);
    QLocale english(QLocale::English);
    return english.toString(value, 'f', 2);
}

QString volumeChangeText(double percent)
{
    return (percent >= 0 ? QStringLiteral("+") : QString()) + QString::number(percent, 'f', 2) + u'%';
}

QString volumeFilterSummary(double threshold, int period, const QString &direction)
{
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
    const QString size = ratio >= 5.0 ? QStringLiteral("a very big")
        : ratio >= 3.0                ? QStringLiteral("a big")
                                      : QStringLiteral("a clear");
    return QStringLiteral("Traded about %1\u00d7 its usual %2-day volume %3. That is %4 jump in interest. High volume "
                          "does not tell you the direction, so check the chart before you act.")
        .arg(volumeThresholdText(ratio))
        .arg(period)
        .arg(phrase, size);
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
    if (active == m_active)
        return;
    m_active = active;
    if (!active) {
        m_timer.reset();
    } else {
        if (!m_clock)
            m_clock = scanKitClock(qmlEngine(this));
        m_timer = m_clock->repeating(std::chrono::milliseconds(intervalMs), [this] { Q_EMIT tick(); });
    }
    Q_EMIT activeChanged();
}

} // namespace tessaron

#include "moc_volumekit.cpp"
