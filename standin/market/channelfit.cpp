#include "standin/market/channelfit.h"

#include "standin/market/signalseries.h"

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

ChannelFit channelFit(const SignalSeries &series, std::size_t span)
{
    const std::vector<double> &closes = series.close;
    const std::size_t n = closes.size(), from = n - span;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < span; ++i) {
        sx += double(i);
        sy += closes[from + i];
        sxx += double(i * i);
        sxy += double(i) * closes[from + i];
    }
    ChannelFit out;
    out.from = from;
    out.to = n - 1;
    out.slope = (double(span) * sxy - sx * sy) / (double(span) * sxx - sx * sx);
    const double intercept = (sy - out.slope * sx) / double(span);
    const auto line = [&](std::size_t i) { return intercept + out.slope * double(i); };
    double residuals = 0, spread = 0;
    for (std::size_t i = 0; i < span; ++i) {
        const double off = closes[from + i] - line(i);
        out.halfWidth = std::max(out.halfWidth, std::abs(off));
        residuals += off * off;
        spread += std::pow(closes[from + i] - sy / double(span), 2);
    }
    out.middle = line(span - 1);
    out.positionPct
        = out.halfWidth > 0 ? (closes.back() - (out.middle - out.halfWidth)) / (2 * out.halfWidth) * 100 : 50;
    out.fit = spread > 0 ? std::max(0.0, 1 - residuals / spread) : 0;
    bool near = false;
    for (std::size_t i = 0; i < span; ++i) {
        const bool now
            = out.halfWidth > 0 && out.halfWidth - std::abs(closes[from + i] - line(i)) <= 0.1 * 2 * out.halfWidth;
        out.touches += now && !near ? 1 : 0;
        near = now;
    }
    out.band = out.positionPct > 66 ? QStringLiteral("upperChannel")
        : out.positionPct < 33      ? QStringLiteral("lowerChannel")
                                    : QStringLiteral("middleChannel");
    return out;
}

QJsonObject channelSection(const SignalSeries &series, const ChannelFit &fit)
{
    return {{QStringLiteral("upper"), round2dp(fit.middle + fit.halfWidth)},
        {QStringLiteral("middle"), round2dp(fit.middle)},
        {QStringLiteral("lower"), round2dp(fit.middle - fit.halfWidth)},
        {QStringLiteral("slopePerBar"), round2dp(fit.slope)},
        {QStringLiteral("positionPct"), round2dp(fit.positionPct)}, {QStringLiteral("fromDate"), series.day(fit.from)},
        {QStringLiteral("toDate"), series.day(fit.to)}, {QStringLiteral("band"), fit.band}};
}

} // namespace tessaron::standin
