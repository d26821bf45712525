#pragma once

#include "features/chart/indicatorchartlayout.h"
#include "features/chart/indicatorchartmodel.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The interactive indicator chart: candles with the model's indicator, a
// crosshair with a read-out card, zoom and pan. The QML around it feeds the
// pointer handlers' events to the invokables below.
//   IndicatorChartView { model: chartModel; unit: DesignMetrics.w(1) }
class IndicatorChartView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::IndicatorChartModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(double unit READ unit WRITE setUnit NOTIFY unitChanged)
    Q_PROPERTY(int crosshairIndex READ crosshairIndex NOTIFY crosshairChanged)
    Q_PROPERTY(int firstVisible READ firstVisible NOTIFY viewportChanged)
    Q_PROPERTY(int lastVisible READ lastVisible NOTIFY viewportChanged)
public:
    explicit IndicatorChartView(QQuickItem *parent = nullptr);
    ~IndicatorChartView() override;

    IndicatorChartModel *model() const { return m_model; }
    void setModel(IndicatorChartModel *model);
    double unit() const { return m_unit; }
    void setUnit(double unit);
    int crosshairIndex() const { return m_state.crosshairIndex(); }
    int firstVisible() const { return layout().startIndex; }
    int lastVisible() const { return layout().endIndex; }
    IndicatorChartViewState &viewState() { return m_state; }
    ChartLayout layout() const;

    // Long press start and move: the crosshair at the position (hidden outside the plot).
    Q_INVOKABLE void showCrosshairAt(double x, double y);
    Q_INVOKABLE void hideCrosshair();
    // One- or two-finger gesture: scale since its start, focal point, its move since the last update.
    Q_INVOKABLE void scaleStart();
    Q_INVOKABLE void scaleUpdate(double scale, double focalX, double focalY, double deltaX);
    Q_INVOKABLE void scaleEnd();
    // Wheel: zooms around the bar under x by the notches turned.
    Q_INVOKABLE void wheelZoom(double angleDelta, double x);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void modelChanged();
    void unitChanged();
    void crosshairChanged();
    void viewportChanged();

private:
    void readModel();

    QPointer<IndicatorChartModel> m_model;
    QMetaObject::Connection m_modelConnection;
    IndicatorChartViewState m_state;
    IndicatorChartInputs m_inputs;
    double m_unit = 1;
};

} // namespace tessaron
