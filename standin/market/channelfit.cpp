/*
 * Fits a straight line to the last closes of a series and describes the channel around it.
 * channelFit works on unrounded values and files its position under a band. The shown values are
 * rounded only when the band, the type or the JSON section is made, through shared helpers so that
 * label and number agree.
 */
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
    // Bars are numbered 0 to span - 1 within the window, not by their place in the series. The
    // divisor is 0 for a single bar, so a slope needs a span of at least 2.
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
    // With a middle of 100, a half width of 4 and a last close of 103, this is (103 - 96) / 8 *
    // 100 = 87.5. A channel without height puts the close at 50.
    out.positionPct
        = out.halfWidth > 0 ? (closes.back() - (out.middle - out.halfWidth)) / (2 * out.halfWidth) * 100 : 50;
    // Closes that are all equal have no variance to explain and give 0.
    out.fit = spread > 0 ? std::max(0.0, 1 - residuals / spread) : 0;
    bool near = false;
    for (std::size_t i = 0; i < span; ++i) {
        // With a half width of 5 a close counts as near from 4 off the middle. Only the first bar
        // of a run adds a touch.
        const bool now
            = out.halfWidth > 0 && out.halfWidth - std::abs(closes[from + i] - line(i)) <= 0.1 * 2 * out.halfWidth;
        out.touches += now && !near ? 1 : 0;
        near = now;
    }
    out.band = channelBand(out.positionPct);
    return out;
}

QString channelBand(double positionPct)
{
    // Decided on the position as sent, so that a row never sits outside the band it is filed under.
    const double shown = round2dp(positionPct);
    // 66.004 is shown as 66 and stays in the middle; 66.01 is in the upper band.
    return shown > 66 ? QStringLiteral("upperChannel")
        : shown < 33  ? QStringLiteral("lowerChannel")
                      : QStringLiteral("middleChannel");
}

double channelSlopeShown(double slope)
{
    return round2dp(slope) + 0.0; // + 0.0: a slope rounding to zero from below is sent as 0, not -0
}

QString channelType(double slope)
{
    // A slope sent as 0 rises, as the application reads "0 and up".
    return channelSlopeShown(slope) >= 0 ? QStringLiteral("ascending") : QStringLiteral("descending");
}

QJsonObject channelSection(const SignalSeries &series, const ChannelFit &fit)
{
    return {{QStringLiteral("upper"), round2dp(fit.middle + fit.halfWidth)},
        {QStringLiteral("middle"), round2dp(fit.middle)},
        {QStringLiteral("lower"), round2dp(fit.middle - fit.halfWidth)},
        {QStringLiteral("slopePerBar"), channelSlopeShown(fit.slope)},
        {QStringLiteral("positionPct"), round2dp(fit.positionPct)}, {QStringLiteral("fromDate"), series.day(fit.from)},
        {QStringLiteral("toDate"), series.day(fit.to)}, {QStringLiteral("band"), fit.band}};
}

} // namespace tessaron::standin
