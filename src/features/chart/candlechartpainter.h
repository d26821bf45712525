#pragma once

#include "features/chart/candlechartlayout.h"
#include "features/chart/candleviewport.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QFontMetricsF;

namespace tessaron {

// The theme colours the candle chart draws with.
struct CandleChartColors {
    QColor gain;
    QColor loss;
    QColor grid;
    QColor axisText;
    QColor crosshair;
    QColor readoutBackground;
    QColor readoutText;

    bool operator==(const CandleChartColors &) const = default;
};

// A filled rectangle of the frame: grid lines, volume bars, wicks, bodies and
// the edges of a live candle's outline are all axis-aligned rectangles.
struct CandleChartShape {
    QRectF rect;
    QColor colour;

    bool operator==(const CandleChartShape &) const = default;
};

// A text of the frame, placed by its top-left corner.
struct CandleChartLabel {
    QString text;
    QPointF topLeft;
    QColor colour;

    bool operator==(const CandleChartLabel &) const = default;
};

// The crosshair of the selected bar and its read-out box.
struct CandleChartSelection {
    double x = 0; // the bar's centre
    double y = 0; // the bar's close
    double top = 0;
    double bottom = 0;
    double plotWidth = 0;
    QColor lineColour;
    QRectF box;
    QColor boxColour;
    QColor boxBorder;
    QList<CandleChartLabel> lines;

    bool operator==(const CandleChartSelection &) const = default;
};

// What overlays add: prices the scale must show and read-out notes of a bar.
struct CandleChartExtras {
    QList<double> pinnedPrices;
    std::function<QStringList(int)> notesAt;
};

// Everything one frame of the candle chart draws, in drawing order: shapes
// (grid, volume, candles) under the texts (price and time labels, "Vol")
// under the selection. Empty when nothing can be drawn.
struct CandleChartFrame {
    std::optional<CandleChartLayout> layout;
    int firstIndex = 0;
    CandlePriceScale scale;
    QList<CandleChartShape> shapes;
    QList<CandleChartLabel> labels;
    std::optional<CandleChartSelection> selection;

    bool isEmpty() const { return !layout; }
    CandleChartGeometry geometry() const;
};

// What a frame is drawn from.
struct CandleChartFrameInput {
    const QList<Candle> *candles = nullptr;
    CandleViewport window; // already clamped
    bool hasVolume = false;
    bool intraday = false;
    std::optional<int> selected; // absolute index
    double width = 0;
    double height = 0;
};

// Lays out one frame: the visible window only. `text` measures the labels,
// `readoutText` the read-out lines (set semi-bold).
CandleChartFrame buildCandleChartFrame(const CandleChartFrameInput &input, const CandleChartColors &colours,
    const QFontMetricsF &text, const QFontMetricsF &readoutText, const CandleChartExtras &extras = {});

// The dashes of a dashed line from `from` along one axis: 4 long, 3 apart,
// the last cut at the end.
QList<std::pair<double, double>> candleChartDashes(double from, double to);

} // namespace tessaron
