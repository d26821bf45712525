#include "features/chart/candlechartlayout.h"

#include "features/chart/candleviewport.h"

#include <algorithm>

namespace tessaron {

std::optional<CandleChartLayout> CandleChartLayout::make(double width, double height, int visibleCount, bool hasVolume)
{
    CandleChartLayout layout;
    layout.width = width;
    layout.height = height;
    layout.visibleCount = visibleCount;
    layout.plotWidth = width - PriceLabelWidth;
    const double drawing = height - TopInset - TimeAxisHeight;
    if (visibleCount < 1 || !(layout.plotWidth > 0) || !(drawing > 0))
        return std::nullopt;
    const double volumePane = hasVolume ? drawing * VolumeShare : 0;
    const double pricePane = hasVolume ? drawing - volumePane - VolumeGap : drawing;
    if (!(pricePane > 0))
        return std::nullopt;
    layout.hasVolumePane = hasVolume;
    layout.priceBottom = TopInset + pricePane;
    layout.volumeTop = hasVolume ? layout.priceBottom + VolumeGap : layout.volumeBaseline();
    return layout;
}

double CandleChartLayout::bodyWidth() const
{
    return std::max(0.62 * slotWidth(), 1.0);
}

double CandleChartLayout::thinLineWidth() const
{
    return std::max(0.7 * slotWidth(), 0.8);
}

double CandleChartLayout::volumeBarHeight(double volume, double largestVolume) const
{
    if (!(largestVolume > 0))
        return 0;
    return std::max(volume / largestVolume * volumeHeight(), 1.5);
}

CandleChartGeometry CandleChartLayout::geometry(int firstIndex, const CandlePriceScale &scale) const
{
    return {firstIndex, slotWidth(), plotWidth, priceTop, priceBottom, scale.low, scale.high};
}

double candleTimeLabelLeft(double centreX, double labelWidth, double plotWidth)
{
    return std::max(0.0, std::min(centreX - labelWidth / 2, plotWidth - labelWidth));
}

double candleReadoutLeft(double crosshairX, double boxWidth, double plotWidth)
{
    if (crosshairX < plotWidth / 2)
        return std::max(plotWidth - boxWidth - 4, 4.0);
    return 4;
}

} // namespace tessaron
