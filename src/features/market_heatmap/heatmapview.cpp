/*
 * Keeps a HeatmapLayout in step with the model's groups and the item's size, and paints from it.
 * Changes of model, groups or size all go through relayout(), while a new colour only asks for a
 * repaint. paint() and symbolAt() read the same stored layout, so a hit test matches the boxes
 * last laid out.
 */
#include "features/market_heatmap/heatmapview.h"

#include "features/market_heatmap/marketheatmapmodel.h"

#include <QPainter>

namespace tessaron {

HeatmapView::HeatmapView(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

HeatmapView::~HeatmapView() = default;

MarketHeatmapModel *HeatmapView::model() const
{
    return m_model;
}

void HeatmapView::setModel(MarketHeatmapModel *model)
{
    if (m_model == model)
        return;
    // Must come before the new connection overwrites the handle, or the former model would go on
    // triggering relayout().
    disconnect(m_groupsConnection);
    m_model = model;
    if (model)
        m_groupsConnection = connect(model, &MarketHeatmapModel::groupsChanged, this, &HeatmapView::relayout);
    relayout();
    Q_EMIT modelChanged();
}

void HeatmapView::setPaletteColour(QColor HeatmapPalette::*role, const QColor &colour)
{
    if (m_palette.*role == colour)
        return;
    // Boxes do not depend on the palette, so the layout stays and only a repaint is requested.
    m_palette.*role = colour;
    update();
    Q_EMIT paletteChanged();
}

void HeatmapView::setNeutralColor(const QColor &colour)
{
    setPaletteColour(&HeatmapPalette::neutral, colour);
}

void HeatmapView::setGainColor(const QColor &colour)
{
    setPaletteColour(&HeatmapPalette::gain, colour);
}

void HeatmapView::setLossColor(const QColor &colour)
{
    setPaletteColour(&HeatmapPalette::loss, colour);
}

QString HeatmapView::symbolAt(double x, double y) const
{
    return m_layout.symbolAt(QPointF(x, y)).value_or(QString());
}

void HeatmapView::paint(QPainter *painter)
{
    paintHeatmap(*painter, m_layout, m_palette);
}

void HeatmapView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // The layout uses item coordinates starting at 0,0, so a mere move leaves it valid.
    if (newGeometry.size() != oldGeometry.size())
        relayout();
}

void HeatmapView::relayout()
{
    // The QPointer turns null when the model is destroyed; the layout is then made from no groups.
    const QList<HeatmapGroup> groups = m_model ? m_model->groups() : QList<HeatmapGroup>();
    m_layout = HeatmapLayout::of(groups, QRectF(0, 0, width(), height()));
    update();
    Q_EMIT layoutChanged();
}

} // namespace tessaron

#include "moc_heatmapview.cpp"
