/*
 * Joins a chart model, the viewport and crosshair state, and the painter in one item. The model's
 * inputs are copied on each of its changes, while the layout is not stored: painting, pointer
 * handling and the visible-range properties each compute it from the item's size, those inputs,
 * the viewport and the unit. Gestures change the state object, whose signals come back here as
 * property notifications and repaints.
 */
#include "features/chart/indicatorchartitem.h"

#include "core/theme/appcolors.h"
#include "features/chart/indicatorchartmodel.h"
#include "features/chart/indicatorchartpainter.h"

#include <QPainter>

#include <cmath>

namespace tessaron {

IndicatorChartView::IndicatorChartView(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(&m_state.viewport(), &ChartViewportController::changed, this, [this] {
        Q_EMIT viewportChanged();
        update();
    });
    connect(&m_state, &IndicatorChartViewState::crosshairChanged, this, [this] {
        Q_EMIT crosshairChanged();
        update();
    });
    connect(&AppColors::instance(), &AppColors::paletteChanged, this, [this] { update(); });
    // The visible range is computed from the item's width as well as the viewport, so bindings to
    // it must be re-read on a resize.
    connect(this, &QQuickItem::widthChanged, this, &IndicatorChartView::viewportChanged);
}

IndicatorChartView::~IndicatorChartView() = default;

void IndicatorChartView::setModel(IndicatorChartModel *model)
{
    if (model == m_model)
        return;
    disconnect(m_modelConnection);
    m_model = model;
    if (m_model)
        m_modelConnection = connect(m_model, &IndicatorChartModel::changed, this, &IndicatorChartView::readModel);
    // Runs for a null model too, which empties the chart.
    readModel();
    Q_EMIT modelChanged();
}

void IndicatorChartView::setUnit(double unit)
{
    if (unit == m_unit || unit <= 0)
        return;
    m_unit = unit;
    Q_EMIT unitChanged();
    update();
}

void IndicatorChartView::readModel()
{
    // The inputs are replaced before the count is set, because that call can emit viewportChanged
    // and listeners then compute a layout from the new points.
    m_inputs = m_model ? m_model->chartInputs() : IndicatorChartInputs();
    m_state.setPointCount(int(m_inputs.points.size()));
    update();
}

ChartLayout IndicatorChartView::layout() const
{
    return computeChartLayout(QSizeF(width(), height()), m_inputs, m_state.viewport(), m_unit);
}

void IndicatorChartView::showCrosshairAt(double x, double y)
{
    m_state.updateCrosshair(QPointF(x, y), layout());
}

void IndicatorChartView::hideCrosshair()
{
    m_state.hideCrosshair();
}

void IndicatorChartView::scaleStart()
{
    m_state.scaleStart();
}

void IndicatorChartView::scaleUpdate(double scale, double focalX, double focalY, double deltaX)
{
    m_state.scaleUpdate(scale, QPointF(focalX, focalY), deltaX, layout());
}

void IndicatorChartView::scaleEnd()
{
    m_state.scaleEnd();
}

void IndicatorChartView::wheelZoom(double angleDelta, double x)
{
    if (angleDelta == 0)
        return;
    const ChartLayout current = layout();
    const QRectF plot = current.plotRect();
    const double focal = current.indexForX(std::clamp(x, plot.left(), plot.right()));
    // A notch is 120 units, so 240 zooms in by 1.44 and -120 zooms out by 1.2.
    m_state.viewport().zoomBy(std::pow(1.2, angleDelta / 120), focal);
}

void IndicatorChartView::paint(QPainter *painter)
{
    paintIndicatorChart(*painter, layout(), m_inputs, m_state.crosshairIndex(), m_state.crosshairPrice(),
        IndicatorChartColors::current(), m_unit);
}

} // namespace tessaron

#include "moc_indicatorchartitem.cpp"
