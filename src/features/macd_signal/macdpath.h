#pragma once

#include <QColor>
#include <QList>
#include <QPolygonF>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QSizeF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// One candle of a MACD history; a missing value counts as 0.
struct MacdPathPoint {
    double macd = 0, signal = 0, histogram = 0;
};

// Where a MACD history falls in a box: the zero level at 55 % of the height,
// values scaled so the largest absolute one (at least 0.5) reaches 42 % of the
// height from it; point i of n at i / (n - 1) of the width, one bar per point
// 0.65 * width / n wide. Fewer than two points give nothing.
struct MacdPathGeometry {
    double peak = 0.5;
    double zeroY = 0;
    QList<QRectF> bars;
    QList<bool> barPositive;
    QPolygonF macd, signal;
};
MacdPathGeometry macdPathGeometry(const QList<MacdPathPoint> &points, QSizeF size);
// The QML form: maps with "macd", "signal" and "histogram".
QList<MacdPathPoint> macdPathPoints(const QVariantList &points);

// The MACD path of the phone's preview and of the desktop inspector: bars of
// the histogram about the zero line, the MACD line, the dashed signal line
// and a dot on the last MACD value. `desk` draws the inspector's lighter strokes.
class MacdPath : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList points READ points WRITE setPoints NOTIFY pointsChanged)
    Q_PROPERTY(QColor macdColor MEMBER m_macdColor NOTIFY styleChanged)
    Q_PROPERTY(QColor signalColor MEMBER m_signalColor NOTIFY styleChanged)
    Q_PROPERTY(QColor positiveColor MEMBER m_positiveColor NOTIFY styleChanged)
    Q_PROPERTY(QColor negativeColor MEMBER m_negativeColor NOTIFY styleChanged)
    Q_PROPERTY(QColor zeroColor MEMBER m_zeroColor NOTIFY styleChanged)
    Q_PROPERTY(bool desk MEMBER m_desk NOTIFY styleChanged)
    Q_PROPERTY(int barCount READ barCount NOTIFY pointsChanged)
public:
    explicit MacdPath(QQuickItem *parent = nullptr);

    const QVariantList &points() const { return m_points; }
    void setPoints(const QVariantList &points);
    int barCount() const { return m_parsed.size() < 2 ? 0 : int(m_parsed.size()); }
    void paint(QPainter *painter) override;

signals:
    void pointsChanged();
    void styleChanged();

private:
    QVariantList m_points;
    QList<MacdPathPoint> m_parsed;
    QColor m_macdColor {0x00, 0x9E, 0x72};
    QColor m_signalColor {0xC9, 0x8F, 0x0A};
    QColor m_positiveColor {0x00, 0x9E, 0x72, 0x8C};
    QColor m_negativeColor {0xFF, 0x5A, 0x5A, 0x8C};
    QColor m_zeroColor {0x80, 0x80, 0x80, 0x59};
    bool m_desk = false;
};

} // namespace tessaron
