/*
 * Declares the drawing of a score gauge and a radar chart, once as free functions over plain spec
 * structs and once as painted QML items. The functions take a QPainter, a size and a spec, so they
 * can draw without a QML scene. The items hold the matching inputs as properties, and the
 * properties of one item share a single changed signal.
 */
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QQuickPaintedItem>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace tessaron {

// The half-circle score gauge: five bands, filled up to the value, and a needle.
struct GaugeSpec {
    double value = 0; // 0-100
    QColor needle, gain, loss;
};
// The gauge is told its width only, where the radar functions take a full size.
void paintScoreGauge(QPainter &painter, double width, const GaugeSpec &spec);

// The seven-axis radar: rings, spokes, the shape of the values and the labels.
struct RadarSpec {
    QList<double> values; // 0-1 per axis
    QStringList labels;
    QColor shape, ring, spoke, label;
    // Starts at 1, like the item's m_progress, so a caller that doesn't animate can leave it
    // alone.
    double progress = 1;
};
void paintRadar(QPainter &painter, QSizeF size, const RadarSpec &spec);
// Its two layers: what stays put (rings, spokes, labels) and the shape.
void paintRadarFrame(QPainter &painter, QSizeF size, const RadarSpec &spec);
void paintRadarShape(QPainter &painter, QSizeF size, const RadarSpec &spec);

class WlGaugePainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY changed)
    Q_PROPERTY(QColor needleColor MEMBER m_needle NOTIFY changed)
    Q_PROPERTY(QColor gainColor MEMBER m_gain NOTIFY changed)
    Q_PROPERTY(QColor lossColor MEMBER m_loss NOTIFY changed)
public:
    explicit WlGaugePainter(QQuickItem *parent = nullptr);
    double value() const { return m_value; }
    void setValue(double value);
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void changed();

private:
    double m_value = 0;
    // QML writes these through MEMBER properties: no setter runs, and changed fires only when the
    // new value differs. Work that must follow a new colour can therefore only hang on that
    // signal, and C++ code that assigns a field has to emit it itself.
    QColor m_needle, m_gain, m_loss;
};

class WatchlistRadarPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList values READ values WRITE setValues NOTIFY changed)
    Q_PROPERTY(QStringList labels MEMBER m_labels NOTIFY changed)
    Q_PROPERTY(double progress MEMBER m_progress NOTIFY changed)
    Q_PROPERTY(QColor shapeColor MEMBER m_shape NOTIFY changed)
    Q_PROPERTY(QColor ringColor MEMBER m_ring NOTIFY changed)
    Q_PROPERTY(QColor spokeColor MEMBER m_spoke NOTIFY changed)
    Q_PROPERTY(QColor labelColor MEMBER m_label NOTIFY changed)
public:
    explicit WatchlistRadarPainter(QQuickItem *parent = nullptr);
    QVariantList values() const { return m_valueList; }
    void setValues(const QVariantList &values);
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void changed();

private:
    // The list as the getter hands it back to QML; m_values beside it has the element type that
    // RadarSpec takes.
    QVariantList m_valueList;
    QList<double> m_values;
    QStringList m_labels;
    double m_progress = 1;
    QColor m_shape, m_ring, m_spoke, m_label;
    QImage m_frame;
    QString m_frameKey;
};

} // namespace tessaron
