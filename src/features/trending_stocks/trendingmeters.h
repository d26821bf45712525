#pragma once

#include "features/trending_stocks/trendingmodels.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace tessaron {

// The palette colour at t (0 to 1): one colour is itself, else the blend of
// the two stops around t.
QColor trendingPaletteAt(const QList<QColor> &palette, double t);

// Five flames filled to level (1 fills all), each as high as the canvas, gap
// apart (negative: they overlap); the fill of flame i runs from its left edge.
struct FlameMeterSpec {
    double level = 0;
    QList<QColor> palette;
    QColor empty;
    double gap = 0;
};
void paintFlameMeter(QPainter &painter, double size, const FlameMeterSpec &spec);

// The four heat zones as bars across the width, filled up to the value, their
// labels under them and a marker at the value.
struct HeatScaleSpec {
    double value = 0;
    TrendingHeat level = TrendingHeat::active; // of the final score
    QFont labelFont;
    QColor labelColor;
    QColor markerColor;
    QColor ringColor;
};
void paintHeatScale(QPainter &painter, QSizeF size, const HeatScaleSpec &spec);
// Where a value falls across a width: a 7-point margin at each end.
double heatScalePosition(double value, double width);

// QML: TrendingFlamePainter { level: score / 100; palette: [...]; emptyColor; gap }
class TrendingFlamePainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double level READ level WRITE setLevel NOTIFY changed)
    Q_PROPERTY(QVariantList palette READ palette WRITE setPalette NOTIFY changed)
    Q_PROPERTY(QColor emptyColor READ emptyColor WRITE setEmptyColor NOTIFY changed)
    Q_PROPERTY(double gap READ gap WRITE setGap NOTIFY changed)
public:
    explicit TrendingFlamePainter(QQuickItem *parent = nullptr);
    double level() const { return m_spec.level; }
    void setLevel(double level);
    QVariantList palette() const;
    void setPalette(const QVariantList &palette);
    QColor emptyColor() const { return m_spec.empty; }
    void setEmptyColor(const QColor &color);
    double gap() const { return m_spec.gap; }
    void setGap(double gap);
    void paint(QPainter *painter) override;

signals:
    void changed();

private:
    FlameMeterSpec m_spec;
};

// QML: TrendingHeatScalePainter { value; heat: "warm"; labelColor; markerColor; ringColor }
class TrendingHeatScalePainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY changed)
    Q_PROPERTY(QString heat READ heat WRITE setHeat NOTIFY changed)
    Q_PROPERTY(QColor labelColor READ labelColor WRITE setLabelColor NOTIFY changed)
    Q_PROPERTY(QColor markerColor READ markerColor WRITE setMarkerColor NOTIFY changed)
    Q_PROPERTY(QColor ringColor READ ringColor WRITE setRingColor NOTIFY changed)
    Q_PROPERTY(QFont labelFont READ labelFont WRITE setLabelFont NOTIFY changed)
public:
    explicit TrendingHeatScalePainter(QQuickItem *parent = nullptr);
    double value() const { return m_spec.value; }
    void setValue(double value);
    QString heat() const { return trendingHeatKey(m_spec.level); }
    void setHeat(const QString &key);
    QColor labelColor() const { return m_spec.labelColor; }
    void setLabelColor(const QColor &color);
    QColor markerColor() const { return m_spec.markerColor; }
    void setMarkerColor(const QColor &color);
    QColor ringColor() const { return m_spec.ringColor; }
    void setRingColor(const QColor &color);
    QFont labelFont() const { return m_spec.labelFont; }
    void setLabelFont(const QFont &font);
    void paint(QPainter *painter) override;

signals:
    void changed();

private:
    HeatScaleSpec m_spec;
};

} // namespace tessaron
