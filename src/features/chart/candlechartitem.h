#pragma once

#include "features/chart/candlechartpainter.h"
#include "features/chart/candleseries.h"
#include "features/chart/candleviewport.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class CandleChartNotifier;
class CandleChartOverlay;
class CandleStretch;
Q_MOC_INCLUDE("features/chart/candlechartnotifier.h")
Q_MOC_INCLUDE("features/chart/candlechartoverlay.h")

// The candle and volume chart, drawn on the scene graph: candles, volume bars
// and grid lines as rectangle nodes, the texts, crosshair and read-out on a
// painted layer above them. It shows a notifier's series (or one given from
// C++) through a CandleChartViewState; the gestures of the QML around it call
// the methods below and it redraws only what changed. While `resizing` (a
// divider dragged), a change of size only stretches what was last drawn; the
// chart draws again at its size once the drag rests or its content changes.
//   CandleChartItem { notifier: watch.value; initialVisible: 90 }
class CandleChartItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::CandleChartNotifier *notifier READ notifier WRITE setNotifier NOTIFY notifierChanged)
    Q_PROPERTY(tessaron::CandleChartOverlay *overlay READ overlay WRITE setOverlay NOTIFY overlayChanged)
    Q_PROPERTY(int initialVisible READ initialVisible WRITE setInitialVisible NOTIFY initialVisibleChanged)
    Q_PROPERTY(QColor gainColor MEMBER m_gain WRITE setGainColor NOTIFY coloursChanged)
    Q_PROPERTY(QColor lossColor MEMBER m_loss WRITE setLossColor NOTIFY coloursChanged)
    Q_PROPERTY(QColor gridColor MEMBER m_grid WRITE setGridColor NOTIFY coloursChanged)
    Q_PROPERTY(QColor axisTextColor MEMBER m_axisText WRITE setAxisTextColor NOTIFY coloursChanged)
    Q_PROPERTY(QColor crosshairColor MEMBER m_crosshair WRITE setCrosshairColor NOTIFY coloursChanged)
    Q_PROPERTY(QColor readoutColor MEMBER m_readout WRITE setReadoutColor NOTIFY coloursChanged)
    Q_PROPERTY(QColor readoutTextColor MEMBER m_readoutText WRITE setReadoutTextColor NOTIFY coloursChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(bool resizing READ resizing WRITE setResizing NOTIFY resizingChanged)

    Q_PROPERTY(bool hasData READ hasData NOTIFY seriesChanged)
    Q_PROPERTY(bool hasVolume READ hasVolume NOTIFY seriesChanged)
    Q_PROPERTY(bool intraday READ intraday NOTIFY seriesChanged)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY seriesChanged)
    Q_PROPERTY(int firstVisible READ firstVisible NOTIFY viewChanged)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY viewChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY viewChanged)
    Q_PROPERTY(QString barsText READ barsText NOTIFY viewChanged)
    Q_PROPERTY(bool canZoomIn READ canZoomIn NOTIFY viewChanged)
    Q_PROPERTY(bool canZoomOut READ canZoomOut NOTIFY viewChanged)
    Q_PROPERTY(bool longPressing READ longPressing NOTIFY viewChanged)
    Q_PROPERTY(double plotWidth READ plotWidth NOTIFY viewChanged)
    // Shown, it would draw no bar: no candles, none in the window, or no
    // room for the plot. The screen runner faults a blank chart in sight.
    Q_PROPERTY(bool blankChart READ blankChart NOTIFY viewChanged)

public:
    explicit CandleChartItem(QQuickItem *parent = nullptr);
    ~CandleChartItem() override;

    CandleChartNotifier *notifier() const;
    void setNotifier(CandleChartNotifier *notifier);
    CandleChartOverlay *overlay() const;
    void setOverlay(CandleChartOverlay *overlay);
    int initialVisible() const { return m_initialVisible; }
    void setInitialVisible(int count);
    // C++ users without a notifier give the series directly.
    void setSeries(const CandleSeries &series, bool intraday);
    const CandleSeries &series() const { return m_series; }

    void setGainColor(const QColor &colour) { setColour(m_gain, colour); }
    void setLossColor(const QColor &colour) { setColour(m_loss, colour); }
    void setGridColor(const QColor &colour) { setColour(m_grid, colour); }
    void setAxisTextColor(const QColor &colour) { setColour(m_axisText, colour); }
    void setCrosshairColor(const QColor &colour) { setColour(m_crosshair, colour); }
    void setReadoutColor(const QColor &colour) { setColour(m_readout, colour); }
    void setReadoutTextColor(const QColor &colour) { setColour(m_readoutText, colour); }
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    bool resizing() const { return m_resizing; }
    void setResizing(bool resizing);
    // The size the frame was last drawn at; while resizing it may differ
    // from the chart's, which then shows that drawing stretched.
    QSizeF drawnSize() const { return m_drawnSize; }

    bool hasData() const { return m_series.isNotEmpty(); }
    bool hasVolume() const { return m_hasVolume; }
    bool intraday() const { return m_intraday; }
    int totalCount() const { return m_view.total(); }
    int firstVisible() const { return m_view.window().first; }
    int visibleCount() const { return m_view.window().count; }
    int selectedIndex() const { return m_view.selected().value_or(-1); }
    QString barsText() const { return m_view.barsText(); }
    bool canZoomIn() const { return m_view.canZoomIn(); }
    bool canZoomOut() const { return m_view.canZoomOut(); }
    bool longPressing() const { return m_view.isLongPressing(); }
    double plotWidth() const { return m_view.plotWidth(); }
    bool blankChart() const;
    const CandleChartViewState &view() const { return m_view; }
    const CandleChartFrame &frame() const { return m_frame; }

    // Gestures, x in this item.
    Q_INVOKABLE void tapAt(double x);
    Q_INVOKABLE void longPressStart(double x);
    Q_INVOKABLE void longPressMove(double x);
    Q_INVOKABLE void longPressEnd();
    Q_INVOKABLE void scaleStart();
    // pointers: how many are down; scale: relative to the gesture's start;
    // focalX: the focal point; deltaX: its movement since the last update.
    Q_INVOKABLE void scaleUpdate(int pointers, double scale, double focalX, double deltaX);
    Q_INVOKABLE void scaleEnd();
    // A mouse wheel or touchpad: vertical turns zoom around x (a notch of 120
    // by the zoom step), horizontal scrolling pans.
    Q_INVOKABLE void wheelAt(double x, double angleDeltaX, double angleDeltaY);
    // The control row.
    Q_INVOKABLE void zoomIn();
    Q_INVOKABLE void zoomOut();
    Q_INVOKABLE void fitAll();
    Q_INVOKABLE void resetZoom();

Q_SIGNALS:
    void notifierChanged();
    void overlayChanged();
    void initialVisibleChanged();
    void coloursChanged();
    void fontChanged();
    void resizingChanged();
    void seriesChanged();
    // Another symbol or timeframe now shows (or the first data): the place
    // for a cross-fade.
    void seriesReplaced();
    void viewChanged();
    // A selection click for the haptic feedback where the platform has one.
    void selectionClick();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private:
    void readNotifier();
    // The series' symbol, timeframe and last close, for assistive technology.
    void updateAccessibleName();
    void applySeries(CandleSeries series, bool intraday);
    void setColour(QColor &field, const QColor &colour);
    void viewMoved(bool changed);
    void invalidate();
    void stretch();
    void unstretch();

    QPointer<CandleChartNotifier> m_notifier;
    QPointer<CandleChartOverlay> m_overlay;
    QMetaObject::Connection m_notifierConnection;
    QMetaObject::Connection m_overlayConnection;
    int m_initialVisible = 60;
    CandleSeries m_series;
    bool m_intraday = false;
    bool m_hasVolume = false;
    CandleChartViewState m_view {CandleSeries {}, 60};
    QColor m_gain {0x16, 0xa3, 0x4a};
    QColor m_loss {0xdc, 0x26, 0x26};
    QColor m_grid {0xe5, 0xe7, 0xeb};
    QColor m_axisText {0x9c, 0xa3, 0xaf};
    QColor m_crosshair {0x6b, 0x72, 0x80};
    QColor m_readout {0xff, 0xff, 0xff};
    QColor m_readoutText {0x11, 0x18, 0x27};
    QFont m_font;
    CandleChartFrame m_frame;
    bool m_textsStale = false; // the font changed
    bool m_resizing = false;
    QSizeF m_drawnSize;
    QQuickItem *m_behind = nullptr;
    QQuickItem *m_shapes = nullptr;
    QQuickItem *m_texts = nullptr;
    CandleStretch *m_stretch = nullptr;
};

} // namespace tessaron
