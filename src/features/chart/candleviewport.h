#pragma once

#include "features/chart/candleseries.h"
#include "kits/desk/deskaxis.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>

namespace tessaron {

// Date formats of the candle chart's time axis (Qt patterns; read in Nepal time).
inline constexpr const char *kCandleMonthLabel = "MMM yy";
inline constexpr const char *kCandleDayLabel = "MMM d";
inline constexpr const char *kCandleIntradayLabel = "h:mm AP";

// The window of bars on screen: the first visible index and how many bars.
// Immutable; every operation gives a new window.
struct CandleViewport {
    // A clamped window shows at least this many bars, or all when fewer.
    static constexpr int MinVisible = 12;

    int first = 0;
    int count = 0;

    int end() const { return first + count; }
    bool contains(int index) const { return index >= first && index < end(); }

    // The last bars: max(wanted, 12) of them, or all when fewer.
    static CandleViewport initial(int total, int wanted);
    // Every bar; not clamped.
    static CandleViewport all(int total);

    // A valid window for the total: count within [min(total, 12), total],
    // then first within [0, total - count].
    CandleViewport clamped(int total) const;
    // The same count, ending at the newest bar.
    CandleViewport followingRightEdge(int total) const;
    bool coversAll(int total) const;
    // Zoomed by the factor (above 1 shows fewer bars) so that the bar under
    // the focus, a fraction of the plot width, stays under it.
    CandleViewport zoomed(int total, double factor, double focus) const;
    // Moved by whole bars, positive towards newer bars.
    CandleViewport panned(int bars, int total) const;

    QString toString() const;

    bool operator==(const CandleViewport &) const = default;
};

// The candles of the window, not past the end of the list.
std::span<const Candle> visibleCandles(const QList<Candle> &candles, const CandleViewport &window);

// The padded price scale of a window.
struct CandlePriceScale {
    double low = 0;
    double high = 1;

    double span() const { return high - low; }
    // The y of a price in a pane of the given top and height (higher prices up).
    double yOf(double price, double top, double height) const;
    // Five grid prices, bottom to top, a quarter of the span apart, with
    // their labels: prices by the chart's rule, with more decimals where two
    // would read alike.
    QList<DeskAxisTick> gridTicks() const;
};

// The lowest low and highest high of the candles, widened by each finite
// pinned price above 0, padded by 6 % of the range at both ends. A flat or
// unreadable range is lifted to one unit before padding.
CandlePriceScale candlePriceScale(std::span<const Candle> candles, const QList<double> &pinnedPrices = {});

// Prices: 0 decimals from 1000 up, 1 from 100 up, else 2; grouped the Indian way.
QString formatCandlePrice(double price);
// Volumes in the shared compact form: "1.23 Cr", "2.50 L", "1.5 K", "999".
QString formatCandleVolume(double volume);

// Every how many visible bars the time axis gets a label.
int candleTimeLabelStep(int visibleCount);
// The visible bars (indices into `candles`) that get a time label: every
// candleTimeLabelStep-th bar; intraday, the first bar of each round clock
// period (5, 10, 15 or 30 minutes, 1, 2 or 4 hours, a day; the finest giving
// at most four labels), in Nepal time, so that they read 11:00, 12:00.
QList<int> candleTimeLabelBars(std::span<const Candle> candles, bool intraday);
// The time-axis pattern for the visible candles: intraday time, else month
// when they span more than 400 days, else day.
QString candleTimeLabelFormat(std::span<const Candle> candles, bool intraday);
// The read-out of a bar: its time, "O … H …", "L … C …" and, when the series
// has volume and the bar traded, "Vol …". Overlay notes come after these.
QStringList candleReadout(const Candle &candle, bool intraday, bool seriesHasVolume);

// What the candle chart keeps between frames: the window, the selected bar
// and the gesture in progress. Pure arithmetic; the component draws and
// redraws when an operation reports a change.
class CandleChartViewState {
public:
    static constexpr double ZoomStep = 1.4;

    CandleChartViewState(const CandleSeries &series, int initialVisible);

    const CandleViewport &viewport() const { return m_viewport; }
    // The window drawn: the viewport clamped to the series.
    CandleViewport window() const { return m_viewport.clamped(m_total); }
    std::optional<int> selected() const { return m_selected; }
    int total() const { return m_total; }
    double plotWidth() const { return m_plotWidth; }

    // A new series for the same chart: another symbol or timeframe starts over
    // at the newest bars; a longer series keeps following the newest bar when
    // the window reached the previous one; otherwise the window is clamped.
    void updateSeries(const CandleSeries &series);

    // Stores the clamped window; true (redraw) when it changed. A selection
    // that falls outside is cleared.
    bool setViewport(const CandleViewport &viewport);
    bool zoomBy(double factor);
    // Zoomed by the factor around the bar under x (the wheel).
    bool zoomAround(double factor, double x);
    bool zoomIn() { return zoomBy(ZoomStep); }
    bool zoomOut() { return zoomBy(1 / ZoomStep); }
    void resetZoom();
    void fitAll();
    bool canZoomIn() const { return window().count > CandleViewport::MinVisible; }
    bool canZoomOut() const { return !window().coversAll(m_total); }
    // "64 / 200 bars"
    QString barsText() const;

    // Sets the plot width from the chart's width less its price labels (at least 1).
    void setChartWidth(double width);
    // The bar under x in a chart of the given width; the price axis maps to
    // the newest visible bar.
    std::optional<int> indexAt(double x, double chartWidth) const;
    // Tap: selects the bar under x, or clears it when already selected.
    bool toggleSelectionAt(double x, double chartWidth);
    // Long press start and move. The result says whether the selection moved
    // and whether to give a haptic tick (pressing onto a marked bar).
    struct SelectionMove {
        bool changed = false;
        bool haptic = false;
    };
    SelectionMove updateSelection(double x, double chartWidth, const std::function<bool(int)> &isMarked = {});
    void longPressStart() { m_longPress = true; }
    void longPressEnd() { m_longPress = false; }
    bool isLongPressing() const { return m_longPress; }

    // Scale gesture: a pinch of several pointers zooms around its focal
    // point; one pointer (or a scale of exactly 1) pans by whole bars, keeping
    // the fraction of a bar for the next update. True when the window changed.
    void scaleStart();
    bool scaleUpdate(int pointerCount, double scale, double focalX, double focalDeltaX);
    void scaleEnd() { m_gestureStart.reset(); }
    double panRemainder() const { return m_panRemainder; }

private:
    QString m_symbol;
    QString m_label;
    int m_total = 0;
    int m_initialVisible = 0;
    CandleViewport m_viewport;
    std::optional<int> m_selected;
    std::optional<CandleViewport> m_gestureStart;
    double m_panRemainder = 0;
    double m_plotWidth = 1;
    bool m_longPress = false;
};

} // namespace tessaron
