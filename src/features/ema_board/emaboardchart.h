#pragma once

#include "features/chart/ohlcseries.h"
#include "features/scanner_kit/statesourcelink.h"
#include "features/smc/smccandles.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron::emaboard {

// The board's charts draw a stock's last 90 daily candles, held 180 s after
// they were first asked for: the smart-money charts' candle provider.
inline const auto &emaCandleProvider = smcCandleProvider;

// The exponential average of `period` values: none until the period has
// filled, then the plain mean of the first `period`, then each value
// weighted 2 / (period + 1) against the one before.
QList<std::optional<double>> emaLine(const QList<double> &values, int period);

struct EmaChartCandle {
    QDate date;
    double open = 0, high = 0, low = 0, close = 0;
    bool operator==(const EmaChartCandle &) const = default;
};
// The bars with an open, a high, a low and a close, in order.
QList<EmaChartCandle> emaCompleteCandles(const QList<OhlcPoint> &points);

// One frame of the chart, in item coordinates.
struct EmaChartPlan {
    struct GridLine {
        double y = 0;
        QString label;
    };
    struct Candle {
        double x = 0;
        QPointF wickTop, wickBottom;
        QRectF body;
        bool rising = true;
    };
    struct EndLabel {
        QString text;
        double y = 0;
        bool fast = true;
    };
    double plotWidth = 0;
    double bottom = 0; // the lowest value shown
    double span = 0; // the values shown above it
    QList<GridLine> grid;
    QList<Candle> candles;
    QList<QPointF> fastLine; // cut to the drawn share of its length
    QList<QPointF> slowLine;
    QList<EndLabel> labels;
    std::optional<QPointF> marker;
    double markerScale = 0; // 0 to 1
    // The lines' first points before cutting (tests, the labels).
    std::optional<int> firstFastIndex;

    bool isEmpty() const { return candles.isEmpty() && grid.isEmpty(); }
};

inline constexpr double emaChartRight = 44, emaChartTop = 12, emaChartBottom = 16;

EmaChartPlan emaChartPlan(const QList<EmaChartCandle> &candles, const std::optional<QDate> &crossDay,
    const QSizeF &size, double progress, int fastPeriod = 9, int slowPeriod = 30);
// Grouped the Indian way: "999.96" reads "1,000.0", one decimal below 1000,
// none from there ("1,204").
QString emaGridLabel(double value);

// The 90 days of candles with EMA 9 and EMA 30 drawn on them. Its source is
// the stock's candle notifier (SmcCandlesWatch's value).
class EmaBoardChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged)
    // "yyyy-MM-dd" of the last cross, or null.
    Q_PROPERTY(QVariant crossDay READ crossDay WRITE setCrossDay NOTIFY crossDayChanged)
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(QColor markerColor MEMBER m_marker NOTIFY coloursChanged)
    Q_PROPERTY(QColor risingColor MEMBER m_rising NOTIFY coloursChanged)
    Q_PROPERTY(QColor fallingColor MEMBER m_falling NOTIFY coloursChanged)
    Q_PROPERTY(QColor fastColor MEMBER m_fast NOTIFY coloursChanged)
    Q_PROPERTY(QColor slowColor MEMBER m_slow NOTIFY coloursChanged)
    Q_PROPERTY(QColor gridColor MEMBER m_grid NOTIFY coloursChanged)
    Q_PROPERTY(QColor labelColor MEMBER m_label NOTIFY coloursChanged)
    Q_PROPERTY(QColor labelBackground MEMBER m_labelBackground NOTIFY coloursChanged)
    Q_PROPERTY(QFont labelFont MEMBER m_font NOTIFY coloursChanged)
    // "loading", "failed", "short" (under three complete candles) or "chart".
    Q_PROPERTY(QString body READ body NOTIFY bodyChanged)
public:
    explicit EmaBoardChart(QQuickItem *parent = nullptr);

    QObject *source() const;
    void setSource(QObject *source);
    QVariant crossDay() const;
    void setCrossDay(const QVariant &day);
    double progress() const { return m_progress; }
    void setProgress(double progress);
    QString body() const { return m_body; }
    // A bench's own candles.
    void setCandles(QList<EmaChartCandle> candles);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void sourceChanged();
    void crossDayChanged();
    void progressChanged();
    void coloursChanged();
    void bodyChanged();

private:
    void readSource();
    void setBody(const QString &body);

    StateSourceLink m_source;
    QList<EmaChartCandle> m_candles;
    std::optional<QDate> m_crossDay;
    double m_progress = 1;
    QString m_body = QStringLiteral("loading");
    QColor m_marker = QColor::fromRgba(0xFF009E72);
    QColor m_rising = QColor::fromRgba(0xFF009E72);
    QColor m_falling = QColor::fromRgba(0xFFFF5A5A);
    QColor m_fast = QColor::fromRgba(0xFF009E72);
    QColor m_slow = QColor::fromRgba(0xFF7C3AED);
    QColor m_grid {0x80, 0x80, 0x80};
    QColor m_label {0x94, 0xA3, 0xB8};
    QColor m_labelBackground {0xFF, 0xFF, 0xFF};
    QFont m_font;
};

} // namespace tessaron::emaboard
