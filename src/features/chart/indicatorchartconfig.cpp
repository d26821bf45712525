/*
 * Builds the settings value that tells an indicator chart what to show, and derives its display
 * names and request key text from it. Each factory starts from a default object and sets the
 * fields of its own kind, so the rest keep their defaults and two values made alike compare equal.
 * The IndicatorChartConfigs functions wrap these factories for QML, where an empty text is turned
 * into an absent option first.
 */
#include "features/chart/indicatorchartconfig.h"

#include <QVariant>

namespace tessaron {

namespace {

// Keeps "no choice" in one form, so that an empty text and an omitted argument give equal
// configurations.
std::optional<QString> noneWhenEmpty(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

IndicatorChartConfig IndicatorChartConfig::rsi(int period, std::optional<QString> zone)
{
    IndicatorChartConfig config;
    config.m_kind = Kind::Rsi;
    config.m_period = period;
    config.m_zone = std::move(zone);
    return config;
}

IndicatorChartConfig IndicatorChartConfig::macd(QString signal, std::optional<QString> divergence)
{
    IndicatorChartConfig config;
    config.m_kind = Kind::Macd;
    config.m_signal = std::move(signal);
    config.m_divergence = std::move(divergence);
    return config;
}

IndicatorChartConfig IndicatorChartConfig::ema(QString indicator, int fast, int slow, QString direction)
{
    IndicatorChartConfig config;
    config.m_kind = Kind::Ema;
    config.m_indicator = std::move(indicator);
    config.m_fast = fast;
    config.m_slow = slow;
    config.m_direction = std::move(direction);
    return config;
}

QString IndicatorChartConfig::label() const
{
    switch (m_kind) {
    case Kind::Rsi: return QStringLiteral("RSI %1").arg(m_period);
    case Kind::Macd: return QStringLiteral("MACD");
    case Kind::Ema: return QStringLiteral("%1 %2 / %3").arg(m_indicator.toUpper()).arg(m_fast).arg(m_slow);
    }
    // Reached just for a value outside the enum; without a default case the compiler can warn when
    // a new kind is not handled.
    return {};
}

QString IndicatorChartConfig::fastLabel() const
{
    return QStringLiteral("%1 %2").arg(m_indicator.toUpper()).arg(m_fast);
}

QString IndicatorChartConfig::slowLabel() const
{
    return QStringLiteral("%1 %2").arg(m_indicator.toUpper()).arg(m_slow);
}

// An absent option is written as "any", so rsi(14) gives "rsi_14_any". The EMA direction is left
// out: two configurations that differ in nothing else share a key part but are not equal.
QString IndicatorChartConfig::keyPart() const
{
    const QString any = QStringLiteral("any");
    switch (m_kind) {
    case Kind::Rsi: return QStringLiteral("rsi_%1_%2").arg(m_period).arg(m_zone.value_or(any));
    case Kind::Macd: return QStringLiteral("macd_%1_%2").arg(m_signal, m_divergence.value_or(any));
    case Kind::Ema: return QStringLiteral("ema_%1_%2_%3").arg(m_indicator).arg(m_fast).arg(m_slow);
    }
    return {};
}

QVariant IndicatorChartConfigs::rsi(int period, const QString &zone)
{
    return QVariant::fromValue(IndicatorChartConfig::rsi(period, noneWhenEmpty(zone)));
}

QVariant IndicatorChartConfigs::macd(const QString &signal, const QString &divergence)
{
    return QVariant::fromValue(IndicatorChartConfig::macd(signal, noneWhenEmpty(divergence)));
}

QVariant IndicatorChartConfigs::ema(const QString &indicator, int fast, int slow, const QString &direction)
{
    return QVariant::fromValue(IndicatorChartConfig::ema(indicator, fast, slow, direction));
}

} // namespace tessaron

#include "moc_indicatorchartconfig.cpp"
