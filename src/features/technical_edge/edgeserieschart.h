#pragma once

#include "features/technical_edge/edgeseries.h"

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QPainter;

namespace tessaron {

// The indicator rows' small charts: no axes, no labels of time, a marker on
// the newest value at the right edge. Each draws nothing (and reports
// drawn false) when its series is too short to read as a line.

struct EdgeChartColors {
    QColor gain, loss, line, border, label, card, text;
};

void paintEdgeRsi(QPainter &painter, QSizeF size, const QList<double> &values, const EdgeChartColors &colors);
void paintEdgeMacd(QPainter &painter, QSizeF size, const QList<double> &values, const EdgeChartColors &colors);
void paintEdgeBand(QPainter &painter, QSizeF size, const EdgeBandSeries &series, const EdgeChartColors &colors);

// The colours the QML side hands over from the theme when the chart is built.
class EdgeSeriesChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor gainColor MEMBER m_gain NOTIFY styleChanged)
    Q_PROPERTY(QColor lossColor MEMBER m_loss NOTIFY styleChanged)
    Q_PROPERTY(QColor lineColor MEMBER m_line NOTIFY styleChanged)
    Q_PROPERTY(QColor borderColor MEMBER m_border NOTIFY styleChanged)
    Q_PROPERTY(QColor labelColor MEMBER m_label NOTIFY styleChanged)
    Q_PROPERTY(QColor cardColor MEMBER m_card NOTIFY styleChanged)
    Q_PROPERTY(QColor textColor MEMBER m_text NOTIFY styleChanged)
    Q_PROPERTY(bool drawn READ drawn NOTIFY seriesChanged)
public:
    explicit EdgeSeriesChart(QQuickItem *parent = nullptr);
    virtual bool drawn() const { return false; }

signals:
    void styleChanged();
    void seriesChanged();

protected:
    EdgeChartColors colors() const { return {m_gain, m_loss, m_line, m_border, m_label, m_card, m_text}; }

private:
    QColor m_gain {0x00, 0x9E, 0x72};
    QColor m_loss {0xE5, 0x48, 0x4D};
    QColor m_line {0x00, 0x9E, 0x72};
    QColor m_border {0x80, 0x80, 0x80, 0x59};
    QColor m_label {0x80, 0x80, 0x80};
    QColor m_card {Qt::white};
    QColor m_text {Qt::black};
};

// The RSI line between its shaded overbought and oversold zones.
class EdgeRsiChart : public EdgeSeriesChart {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<double> values READ values WRITE setValues NOTIFY seriesChanged)
public:
    using EdgeSeriesChart::EdgeSeriesChart;
    const QList<double> &values() const { return m_values; }
    void setValues(const QList<double> &values);
    bool drawn() const override { return m_values.size() >= edgeLineMinimum; }
    void paint(QPainter *painter) override;

private:
    QList<double> m_values;
};

// The MACD histogram about its zero line, older bars fainter.
class EdgeMacdChart : public EdgeSeriesChart {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<double> values READ values WRITE setValues NOTIFY seriesChanged)
public:
    using EdgeSeriesChart::EdgeSeriesChart;
    const QList<double> &values() const { return m_values; }
    void setValues(const QList<double> &values);
    bool drawn() const override { return m_values.size() >= edgeLineMinimum; }
    void paint(QPainter *painter) override;

private:
    QList<double> m_values;
};

// The close inside its Bollinger band; the four lists meet at their newest end.
class EdgeBandChart : public EdgeSeriesChart {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<double> upper READ upper WRITE setUpper NOTIFY seriesChanged)
    Q_PROPERTY(QList<double> middle READ middle WRITE setMiddle NOTIFY seriesChanged)
    Q_PROPERTY(QList<double> lower READ lower WRITE setLower NOTIFY seriesChanged)
    Q_PROPERTY(QList<double> close READ close WRITE setClose NOTIFY seriesChanged)
    Q_PROPERTY(int pointCount READ pointCount NOTIFY seriesChanged)
public:
    using EdgeSeriesChart::EdgeSeriesChart;
    const QList<double> &upper() const { return m_upper; }
    const QList<double> &middle() const { return m_middle; }
    const QList<double> &lower() const { return m_lower; }
    const QList<double> &close() const { return m_close; }
    void setUpper(const QList<double> &values) { set(m_upper, values); }
    void setMiddle(const QList<double> &values) { set(m_middle, values); }
    void setLower(const QList<double> &values) { set(m_lower, values); }
    void setClose(const QList<double> &values) { set(m_close, values); }
    bool drawn() const override { return m_series.has_value(); }
    int pointCount() const { return m_series ? int(m_series->close.size()) : 0; }
    void paint(QPainter *painter) override;

private:
    void set(QList<double> &list, const QList<double> &values);

    QList<double> m_upper, m_middle, m_lower, m_close;
    std::optional<EdgeBandSeries> m_series;
};

} // namespace tessaron
