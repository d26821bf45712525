/*
 * Splits a signal document into typed views, one per section, and answers questions about the
 * result. fromJson does all the reading: plain figures first, then the Dow rows by kind, then the
 * optional sections, with the reply's text used only to recover the order of two maps. The other
 * methods work on those stored views without going back to the JSON, and atPrice returns a changed
 * copy instead of altering the document.
 */
#include "market/models/stocksignals.h"

#include "market/models/replyrows.h"
#include "market/utils/jsonreaders.h"
#include "market/utils/ondemandjson.h"

#include <QJsonArray>

namespace tessaron {

namespace {

// Views over the object rows of the list `name`, refused past the limit.
template <typename V> QList<V> rowsOf(const QJsonValue &list, const QString &name)
{
    // The size is checked before any view is built and counts every element, including those that
    // are not objects.
    if (list.isArray())
        checkReplyRows(list.toArray().size(), name);
    return MapView::viewsOf<V>(list);
}

template <typename V> std::optional<V> sectionOf(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (!value.isObject())
        return std::nullopt;
    return V(value.toObject());
}

} // namespace

StockSignals::StockSignals()
{
    // Gives even a default document an entry for each kind, which dow() promises its callers.
    // fromJson later replaces these empty lists under the same keys.
    for (DowKind kind : allDowKinds)
        m_dow.insert(kind, {});
}

StockSignals StockSignals::fromJson(const QJsonObject &json, QByteArrayView reply)
{
    StockSignals s;
    s.m_symbol = asString(json.value(QLatin1String("symbol")));
    s.m_companyName = asString(json.value(QLatin1String("companyName")));
    s.m_ltp = asDouble(json.value(QLatin1String("ltp"))).value_or(0.0);
    s.m_changePct = asDouble(json.value(QLatin1String("changePct"))).value_or(0.0);
    s.m_asOfDate = asString(json.value(QLatin1String("asOfDate")));

    const QJsonObject dow = asMap(json.value(QLatin1String("dow")));
    // The name passed along, such as "dow.level", tells which list was over the limit.
    for (DowKind kind : allDowKinds)
        s.m_dow.insert(kind, rowsOf<DowRow>(dow.value(dowKindKey(kind)), QStringLiteral("dow.") + dowKindKey(kind)));

    s.m_pva = sectionOf<PvaRow>(json, "pva");
    s.m_sr = sectionOf<SrLadder>(json, "sr");
    s.m_pivot = sectionOf<PivotLevels>(json, "pivot");
    // The view is rebuilt over the same map, with the member order taken from pivot.levels in the
    // reply text. An absent section or an empty reply skips that lookup.
    if (s.m_pivot && !reply.isEmpty())
        s.m_pivot = PivotLevels(s.m_pivot->map(), ondemandjson::orderedMembers(reply, {"pivot", "levels"}));
    s.m_fibonacci = sectionOf<FibLadder>(json, "fibonacci");
    s.m_volume = sectionOf<VolumeEval>(json, "volume");
    s.m_channel = sectionOf<ChannelFit>(json, "channel");
    s.m_trend = sectionOf<TrendRead>(json, "trend");
    s.m_strongTrend = sectionOf<StrongTrendRead>(json, "strongTrend");
    s.m_consolidation = sectionOf<ConsolidationRead>(json, "consolidation");
    s.m_technicalSummary = sectionOf<TechnicalSummary>(json, "technicalSummary");
    if (s.m_technicalSummary && !reply.isEmpty()) {
        s.m_technicalSummary = TechnicalSummary(
            s.m_technicalSummary->map(), ondemandjson::orderedMembers(reply, {"technicalSummary", "components"}));
    }
    s.m_rsi = sectionOf<RsiRead>(json, "rsi");
    s.m_macd = sectionOf<MacdRead>(json, "macd");
    s.m_bollinger = sectionOf<BollingerRead>(json, "bollinger");
    s.m_ema = sectionOf<EmaRead>(json, "ema");
    s.m_live = sectionOf<LiveRead>(json, "live");
    s.m_seasonality = sectionOf<SeasonalityBrief>(json, "seasonality");
    s.m_candlePredict = sectionOf<CandlePredict>(json, "candlePredict");
    s.m_capitalization = sectionOf<Capitalization>(json, "capitalization");
    s.m_lastCandle = sectionOf<LastCandle>(json, "lastCandle");
    s.m_series = sectionOf<IndicatorSeries>(json, "series");
    s.m_candlestick = rowsOf<CandlestickHit>(json.value(QLatin1String("candlestick")), QStringLiteral("candlestick"));

    // The object is implicitly shared, so keeping it does not duplicate the document.
    s.m_raw = json;
    return s;
}

StockSignals StockSignals::atPrice(double ltp, std::optional<double> changePct) const
{
    // Only the price and the change are replaced; raw() still shows the document's own. atPrice(0,
    // 2.5) changes neither, as the change is taken only along with a usable price.
    StockSignals priced = *this;
    if (ltp > 0) {
        priced.m_ltp = ltp;
        if (changePct)
            priced.m_changePct = *changePct;
    }
    return priced;
}

int StockSignals::dowSignalCount() const
{
    int count = 0;
    for (const auto &rows : m_dow)
        count += int(rows.size());
    return count;
}

bool StockSignals::hasAnything() const
{
    // The Dow rows are counted because m_dow itself is never empty. Sections count by presence, so
    // one sent as {} is enough.
    return dowSignalCount() >= 1 || m_pva || m_sr || m_pivot || m_fibonacci || m_volume || m_technicalSummary || m_rsi
        || m_macd || m_bollinger || m_ema || m_seasonality || m_candlePredict || !m_candlestick.isEmpty();
}

QVariantList StockSignals::dowRows(const QString &kindKey) const
{
    for (DowKind kind : allDowKinds) {
        if (dowKindKey(kind) == kindKey)
            return MapView::variantsOf(m_dow.value(kind));
    }
    // An unknown key gives an empty list, just like a kind without rows.
    return {};
}

} // namespace tessaron

#include "moc_stocksignals.cpp"
