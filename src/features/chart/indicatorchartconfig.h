#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

// What a scanner hands the indicator chart page with its route: the one
// indicator to show (RSI, MACD or a fast/slow moving-average pair) and the
// settings of the scan that matched.
class IndicatorChartConfig {
    Q_GADGET
    QML_VALUE_TYPE(indicatorChartConfig)
    Q_PROPERTY(Kind kind READ kind CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
public:
    enum class Kind { Rsi, Macd, Ema };
    Q_ENUM(Kind)

    IndicatorChartConfig() = default;
    static IndicatorChartConfig rsi(int period, std::optional<QString> zone = std::nullopt);
    static IndicatorChartConfig macd(QString signal, std::optional<QString> divergence = std::nullopt);
    static IndicatorChartConfig ema(QString indicator, int fast, int slow, QString direction);

    Kind kind() const { return m_kind; }
    int period() const { return m_period; }
    const std::optional<QString> &zone() const { return m_zone; }
    const QString &signal() const { return m_signal; }
    const std::optional<QString> &divergence() const { return m_divergence; }
    const QString &indicator() const { return m_indicator; }
    int fast() const { return m_fast; }
    int slow() const { return m_slow; }
    const QString &direction() const { return m_direction; }

    // "RSI 14", "MACD", "EMA 9 / 21".
    QString label() const;
    // "EMA 9" and "EMA 21".
    QString fastLabel() const;
    QString slowLabel() const;
    // The configuration's part of the indicator request key.
    QString keyPart() const;

    bool operator==(const IndicatorChartConfig &) const = default;

private:
    Kind m_kind = Kind::Rsi;
    int m_period = 14;
    std::optional<QString> m_zone;
    QString m_signal;
    std::optional<QString> m_divergence;
    QString m_indicator;
    int m_fast = 0;
    int m_slow = 0;
    QString m_direction;
};

// QML: IndicatorChartConfigs.rsi(14, "oversold") gives the value a scanner
// pushes with IndicatorChartRoute; an empty text stands for none.
class IndicatorChartConfigs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE static QVariant rsi(int period, const QString &zone = {});
    Q_INVOKABLE static QVariant macd(const QString &signal, const QString &divergence = {});
    Q_INVOKABLE static QVariant ema(const QString &indicator, int fast, int slow, const QString &direction);
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::IndicatorChartConfig)
