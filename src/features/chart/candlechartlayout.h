#pragma once

#include <QRectF>

#include <optional>

namespace tessaron {

struct CandlePriceScale;

// What an overlay needs to place its drawing over the candles.
struct CandleChartGeometry {
    int firstIndex = 0;
    double slotWidth = 0;
    double plotWidth = 0;
    double priceTop = 0;
    double priceBottom = 0;
    double minPrice = 0;
    double maxPrice = 0;

    QRectF priceRect() const { return QRectF(0, priceTop, plotWidth, priceBottom - priceTop); }
};

// Where the candle chart draws on a canvas: the plot left of the price labels,
// the price pane, the volume pane under it and one slot per visible bar.
struct CandleChartLayout {
    static constexpr double PriceLabelWidth = 52;
    static constexpr double TopInset = 10;
    static constexpr double TimeAxisHeight = 18;
    static constexpr double VolumeGap = 6;
    static constexpr double VolumeShare = 0.26;
    // Slots narrower than this draw each bar as one line.
    static constexpr double ThinSlot = 3;

    double width = 0;
    double height = 0;
    double plotWidth = 0;
    double priceTop = TopInset;
    double priceBottom = TopInset;
    bool hasVolumePane = false;
    double volumeTop = 0; // the pane ends on the baseline
    int visibleCount = 0;

    // None when nothing can be drawn: no bars, or no room for the plot or
    // the price pane.
    static std::optional<CandleChartLayout> make(double width, double height, int visibleCount, bool hasVolume);

    double priceHeight() const { return priceBottom - priceTop; }
    double volumeBaseline() const { return height - TimeAxisHeight; }
    double volumeHeight() const { return hasVolumePane ? volumeBaseline() - volumeTop : 0; }
    double slotWidth() const { return plotWidth / visibleCount; }
    // The centre of the k-th visible bar.
    double centreX(int k) const { return k * slotWidth() + slotWidth() / 2; }
    double bodyWidth() const;
    bool thinSlots() const { return slotWidth() < ThinSlot; }
    double thinLineWidth() const;
    // A volume bar's height: its share of the largest visible volume, at
    // least 1.5 so that small volumes stay visible.
    double volumeBarHeight(double volume, double largestVolume) const;

    CandleChartGeometry geometry(int firstIndex, const CandlePriceScale &scale) const;
};

// The left edge of a time-axis label centred on its slot, kept inside the
// plot; a label wider than the plot starts at its left edge.
double candleTimeLabelLeft(double centreX, double labelWidth, double plotWidth);
// The left edge of the read-out box: at the left, or at the right when the
// crosshair is in the left half, so that it never covers the selected bar.
double candleReadoutLeft(double crosshairX, double boxWidth, double plotWidth);

} // namespace tessaron
