#pragma once

#include "market/models/bollingerread.h"
#include "market/models/candlepredict.h"
#include "market/models/candlestickhit.h"
#include "market/models/capitalization.h"
#include "market/models/channelfit.h"
#include "market/models/consolidationread.h"
#include "market/models/dowkind.h"
#include "market/models/dowrow.h"
#include "market/models/emaread.h"
#include "market/models/fibladder.h"
#include "market/models/indicatorseries.h"
#include "market/models/lastcandle.h"
#include "market/models/liveread.h"
#include "market/models/macdread.h"
#include "market/models/pivotlevels.h"
#include "market/models/pvarow.h"
#include "market/models/rsiread.h"
#include "market/models/seasonalitybrief.h"
#include "market/models/srladder.h"
#include "market/models/strongtrendread.h"
#include "market/models/technicalsummary.h"
#include "market/models/trendread.h"
#include "market/models/volumeeval.h"

#include <QMap>

namespace tessaron {

// The per-stock signal document, read once into its sections. A section that
// is missing or not an object is none; malformed values inside a section give
// the read views' defaults, so a document never fails to read.
class StockSignals {
    Q_GADGET
    Q_PROPERTY(QJsonObject raw READ raw CONSTANT)
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(QString companyName READ companyName CONSTANT)
    Q_PROPERTY(double ltp READ ltp CONSTANT)
    Q_PROPERTY(double changePct READ changePct CONSTANT)
    Q_PROPERTY(QString asOfDate READ asOfDate CONSTANT)
    Q_PROPERTY(QVariant pva READ qmlPva CONSTANT)
    Q_PROPERTY(QVariant sr READ qmlSr CONSTANT)
    Q_PROPERTY(QVariant pivot READ qmlPivot CONSTANT)
    Q_PROPERTY(QVariant fibonacci READ qmlFibonacci CONSTANT)
    Q_PROPERTY(QVariant volume READ qmlVolume CONSTANT)
    Q_PROPERTY(QVariant channel READ qmlChannel CONSTANT)
    Q_PROPERTY(QVariant trend READ qmlTrend CONSTANT)
    Q_PROPERTY(QVariant strongTrend READ qmlStrongTrend CONSTANT)
    Q_PROPERTY(QVariant consolidation READ qmlConsolidation CONSTANT)
    Q_PROPERTY(QVariant technicalSummary READ qmlTechnicalSummary CONSTANT)
    Q_PROPERTY(QVariant rsi READ qmlRsi CONSTANT)
    Q_PROPERTY(QVariant macd READ qmlMacd CONSTANT)
    Q_PROPERTY(QVariant bollinger READ qmlBollinger CONSTANT)
    Q_PROPERTY(QVariant ema READ qmlEma CONSTANT)
    Q_PROPERTY(QVariantList candlestick READ qmlCandlestick CONSTANT)
    Q_PROPERTY(QVariant live READ qmlLive CONSTANT)
    Q_PROPERTY(QVariant seasonality READ qmlSeasonality CONSTANT)
    Q_PROPERTY(QVariant candlePredict READ qmlCandlePredict CONSTANT)
    Q_PROPERTY(QVariant capitalization READ qmlCapitalization CONSTANT)
    Q_PROPERTY(QVariant lastCandle READ qmlLastCandle CONSTANT)
    Q_PROPERTY(QVariant series READ qmlSeries CONSTANT)
    Q_PROPERTY(int dowSignalCount READ dowSignalCount CONSTANT)
    Q_PROPERTY(bool isLiveNow READ isLiveNow CONSTANT)
    Q_PROPERTY(bool hasAnything READ hasAnything CONSTANT)
public:
    StockSignals();

    // Throws TooManyRowsError for a list of rows past maxReplyRows().
    // `reply` is the text `json` was read from: the maps shown in the
    // server's order (the summary's components, the pivot levels) follow it,
    // as the object keeps its keys sorted. Without it, a document built in
    // code, they follow the object.
    static StockSignals fromJson(const QJsonObject &json, QByteArrayView reply = {});

    // The whole document as received.
    const QJsonObject &raw() const { return m_raw; }
    const QString &symbol() const { return m_symbol; }
    const QString &companyName() const { return m_companyName; }
    double ltp() const { return m_ltp; }
    double changePct() const { return m_changePct; }
    const QString &asOfDate() const { return m_asOfDate; }
    // Always holds all four kinds.
    const QMap<DowKind, QList<DowRow>> &dow() const { return m_dow; }
    QList<DowRow> dow(DowKind kind) const { return m_dow.value(kind); }
    const std::optional<PvaRow> &pva() const { return m_pva; }
    const std::optional<SrLadder> &sr() const { return m_sr; }
    const std::optional<PivotLevels> &pivot() const { return m_pivot; }
    const std::optional<FibLadder> &fibonacci() const { return m_fibonacci; }
    const std::optional<VolumeEval> &volume() const { return m_volume; }
    const std::optional<ChannelFit> &channel() const { return m_channel; }
    const std::optional<TrendRead> &trend() const { return m_trend; }
    const std::optional<StrongTrendRead> &strongTrend() const { return m_strongTrend; }
    const std::optional<ConsolidationRead> &consolidation() const { return m_consolidation; }
    const std::optional<TechnicalSummary> &technicalSummary() const { return m_technicalSummary; }
    const std::optional<RsiRead> &rsi() const { return m_rsi; }
    const std::optional<MacdRead> &macd() const { return m_macd; }
    const std::optional<BollingerRead> &bollinger() const { return m_bollinger; }
    const std::optional<EmaRead> &ema() const { return m_ema; }
    const QList<CandlestickHit> &candlestick() const { return m_candlestick; }
    const std::optional<LiveRead> &live() const { return m_live; }
    const std::optional<SeasonalityBrief> &seasonality() const { return m_seasonality; }
    const std::optional<CandlePredict> &candlePredict() const { return m_candlePredict; }
    const std::optional<Capitalization> &capitalization() const { return m_capitalization; }
    const std::optional<LastCandle> &lastCandle() const { return m_lastCandle; }
    const std::optional<IndicatorSeries> &series() const { return m_series; }

    // The document read against a newer last price (the live quote), so that
    // what is measured from the price follows the quote shown beside it; a
    // price of 0 or below is no quote and keeps the document's. The day's
    // change, when given, comes with the price from the same quote.
    StockSignals atPrice(double ltp, std::optional<double> changePct = std::nullopt) const;

    // Rows over the four Dow kinds.
    int dowSignalCount() const;
    bool isLiveNow() const { return m_live && m_live->isLive(); }
    // Whether the technicals tabs have anything to show. The channel, trend,
    // strong-trend, consolidation, live, capitalization, last-candle and
    // series sections alone do not count.
    bool hasAnything() const;

    // The rows of one kind by its key ("level", "swing", "trendline", "range").
    Q_INVOKABLE QVariantList dowRows(const QString &kindKey) const;

private:
    QVariant qmlPva() const { return MapView::variantOf(m_pva); }
    QVariant qmlSr() const { return MapView::variantOf(m_sr); }
    QVariant qmlPivot() const { return MapView::variantOf(m_pivot); }
    QVariant qmlFibonacci() const { return MapView::variantOf(m_fibonacci); }
    QVariant qmlVolume() const { return MapView::variantOf(m_volume); }
    QVariant qmlChannel() const { return MapView::variantOf(m_channel); }
    QVariant qmlTrend() const { return MapView::variantOf(m_trend); }
    QVariant qmlStrongTrend() const { return MapView::variantOf(m_strongTrend); }
    QVariant qmlConsolidation() const { return MapView::variantOf(m_consolidation); }
    QVariant qmlTechnicalSummary() const { return MapView::variantOf(m_technicalSummary); }
    QVariant qmlRsi() const { return MapView::variantOf(m_rsi); }
    QVariant qmlMacd() const { return MapView::variantOf(m_macd); }
    QVariant qmlBollinger() const { return MapView::variantOf(m_bollinger); }
    QVariant qmlEma() const { return MapView::variantOf(m_ema); }
    QVariantList qmlCandlestick() const { return MapView::variantsOf(m_candlestick); }
    QVariant qmlLive() const { return MapView::variantOf(m_live); }
    QVariant qmlSeasonality() const { return MapView::variantOf(m_seasonality); }
    QVariant qmlCandlePredict() const { return MapView::variantOf(m_candlePredict); }
    QVariant qmlCapitalization() const { return MapView::variantOf(m_capitalization); }
    QVariant qmlLastCandle() const { return MapView::variantOf(m_lastCandle); }
    QVariant qmlSeries() const { return MapView::variantOf(m_series); }

    QJsonObject m_raw;
    QString m_symbol;
    QString m_companyName;
    double m_ltp = 0.0;
    double m_changePct = 0.0;
    QString m_asOfDate;
    QMap<DowKind, QList<DowRow>> m_dow;
    std::optional<PvaRow> m_pva;
    std::optional<SrLadder> m_sr;
    std::optional<PivotLevels> m_pivot;
    std::optional<FibLadder> m_fibonacci;
    std::optional<VolumeEval> m_volume;
    std::optional<ChannelFit> m_channel;
    std::optional<TrendRead> m_trend;
    std::optional<StrongTrendRead> m_strongTrend;
    std::optional<ConsolidationRead> m_consolidation;
    std::optional<TechnicalSummary> m_technicalSummary;
    std::optional<RsiRead> m_rsi;
    std::optional<MacdRead> m_macd;
    std::optional<BollingerRead> m_bollinger;
    std::optional<EmaRead> m_ema;
    QList<CandlestickHit> m_candlestick;
    std::optional<LiveRead> m_live;
    std::optional<SeasonalityBrief> m_seasonality;
    std::optional<CandlePredict> m_candlePredict;
    std::optional<Capitalization> m_capitalization;
    std::optional<LastCandle> m_lastCandle;
    std::optional<IndicatorSeries> m_series;
};

} // namespace tessaron
