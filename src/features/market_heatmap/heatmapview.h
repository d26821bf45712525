#pragma once

#include "features/market_heatmap/heatmap.h"
#include "features/market_heatmap/heatmappainter.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("features/market_heatmap/marketheatmapmodel.h")

namespace tessaron {

class MarketHeatmapModel;

// The treemap of the heatmap page: the groups of `model` laid out for the
// item's size, painted, and hit-tested by symbolAt(). The layout is made
// again when the groups or the size change; a repaint follows a new layout or
// a new colour.
class HeatmapView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::MarketHeatmapModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QColor neutralColor READ neutralColor WRITE setNeutralColor NOTIFY paletteChanged)
    Q_PROPERTY(QColor gainColor READ gainColor WRITE setGainColor NOTIFY paletteChanged)
    Q_PROPERTY(QColor lossColor READ lossColor WRITE setLossColor NOTIFY paletteChanged)
    Q_PROPERTY(int tileCount READ tileCount NOTIFY layoutChanged)
public:
    explicit HeatmapView(QQuickItem *parent = nullptr);
    ~HeatmapView() override;

    MarketHeatmapModel *model() const;
    void setModel(MarketHeatmapModel *model);
    QColor neutralColor() const { return m_palette.neutral; }
    void setNeutralColor(const QColor &colour);
    QColor gainColor() const { return m_palette.gain; }
    void setGainColor(const QColor &colour);
    QColor lossColor() const { return m_palette.loss; }
    void setLossColor(const QColor &colour);

    // Entries with a box, as assistive technology counts them.
    int tileCount() const { return int(m_layout.tiles.size()); }
    const HeatmapLayout &heatmapLayout() const { return m_layout; }
    // The symbol of the box at the point, else the empty text.
    Q_INVOKABLE QString symbolAt(double x, double y) const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void modelChanged();
    void paletteChanged();
    void layoutChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void relayout();
    void setPaletteColour(QColor HeatmapPalette::*role, const QColor &colour);

    QPointer<MarketHeatmapModel> m_model;
    QMetaObject::Connection m_groupsConnection;
    HeatmapPalette m_palette;
    HeatmapLayout m_layout;
};

} // namespace tessaron
