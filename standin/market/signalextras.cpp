/*
 * Builds two parts of a security's signal figures: a price-and-volume row that puts the last
 * session into a bucket, and a size section with market value and tier. Both round a figure first
 * and classify the rounded value, so the label agrees with the number sent beside it. The row
 * takes its volumes from the series and its price from the quote, while the size section gets its
 * price from the caller and its free shares from the seeded helper here.
 */
#include "standin/market/signalextras.h"

#include "standin/market/marketrandom.h"
#include "standin/market/marketservice.h"
#include "standin/market/signalseries.h"

#include <cmath>

namespace tessaron::standin {

namespace {

constexpr double kArba = 1e9;

} // namespace

// The series must hold at least one bar, since its last bar is read as the session asked about.
QJsonObject pvaRow(
    const SignalSeries &series, const QJsonObject &rowBase, const BarsAsOf &asOf, const PvaSettings &settings)
{
    const std::size_t n = series.size();
    const Quote quote = asOf.quote();
    const double pace = asOf.live ? asOf.sessionShare : 1.0;
    // With 30,000 shares traded at a session share of 0.25, the day is projected to 120,000. The
    // ratio, the volume change and the turnover below use this figure rather than the raw count.
    const double dayVolume = std::round(series.volume.back() / pace);
    const double average = series.averageVolume(n - 1, std::size_t(settings.period));
    // The bucket stands on the move and the ratio as the row sends them (two decimals).
    const double ratio = round2dp(average > 0 ? dayVolume / average : 0);
    const double previousVolume = n > 1 ? series.volume[n - 2] : 0;
    const double change = round2dp(quote.percentChange());
    const bool confirmed = ratio >= settings.volMultiplier;
    QString bucket = QStringLiteral("neutral");
    // The test against zero keeps an unchanged price neutral even if minChangePct is set to 0.
    if (change > 0 && change >= settings.minChangePct)
        bucket = confirmed ? QStringLiteral("bullishConfirmed") : QStringLiteral("bullishWeak");
    else if (change < 0 && change <= -settings.minChangePct)
        bucket = confirmed ? QStringLiteral("bearishConfirmed") : QStringLiteral("bearishWeak");
    const double turnover = dayVolume * (series.open.back() + series.high.back() + series.low.back() + quote.ltp) / 4;
    QJsonObject row = rowBase;
    row.insert(QStringLiteral("bucket"), bucket);
    row.insert(QStringLiteral("volumeRatio"), ratio);
    row.insert(QStringLiteral("changePct"), change);
    row.insert(QStringLiteral("ltp"), quote.ltp);
    row.insert(QStringLiteral("close"), quote.ltp);
    row.insert(QStringLiteral("volume"), dayVolume);
    row.insert(QStringLiteral("avgVolume"), round2dp(average));
    row.insert(QStringLiteral("volumeChangePct"),
        round2dp(previousVolume > 0 ? (dayVolume - previousVolume) / previousVolume * 100 : 0));
    row.insert(QStringLiteral("turnover"), round2dp(turnover));
    row.insert(QStringLiteral("period"), settings.period);
    row.insert(QStringLiteral("stale"), asOf.live && quote.volume == 0);
    row.insert(QStringLiteral("volumeConfirmed"), confirmed);
    if (asOf.live)
        row.insert(QStringLiteral("sessionPace"), round2dp(pace));
    return row;
}

qint64 floatedShares(const Security &security, const MarketSector &sector, std::uint64_t seed)
{
    if (security.promoter)
        return 0;
    if (sector.instrumentType != QLatin1String("Equity"))
        return security.listedShares;
    // Mixing the symbol into the seed gives each company its own draw, which repeats for the same
    // seed; 1,000,000 listed shares yield 150,000 to 650,000.
    MarketRandom random(MarketRandom::derive(seed, QStringLiteral("float:") + security.symbol));
    return qint64(std::llround(double(security.listedShares) * random.uniform(0.15, 0.65)));
}

QJsonObject capitalizationSection(
    const Security &security, const MarketSector &sector, double price, std::uint64_t seed)
{
    const double listed = double(security.listedShares);
    const double floated = double(floatedShares(security, sector, seed));
    // The tier is read off the value sent, so a company at exactly a bound sits in the upper tier.
    const double marketCap = round2dp(listed * price);
    const QString tier = marketCap >= 25 * kArba ? QStringLiteral("high")
        : marketCap >= 5 * kArba                 ? QStringLiteral("mid")
                                                 : QStringLiteral("low");
    return {{QStringLiteral("marketCap"), marketCap}, {QStringLiteral("floatMarketCap"), round2dp(floated * price)},
        {QStringLiteral("listedShares"), listed}, {QStringLiteral("floatedShares"), floated},
        {QStringLiteral("tier"), tier}, {QStringLiteral("price"), price}};
}

} // namespace tessaron::standin
