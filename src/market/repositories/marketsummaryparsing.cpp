/*
 * Turns backend payloads into a MarketSummary. The snapshot and live summary parsers pick the
 * totals, state, day and fetch time out of their differently nested JSON and share summaryFrom()
 * for the rest, while a status event is laid over an existing summary. All three map the state
 * down to open or closed, but judge the trading day by the raw state.
 */
#include "market/repositories/marketsummaryparsing.h"

#include "core/base/applogger.h"
#include "core/time/markettime.h"
#include "market/utils/jsonreaders.h"

#include <QLatin1StringView>

namespace tessaron {

namespace {

using L = QLatin1StringView;

bool present(const QJsonValue &value)
{
    return !value.isNull() && !value.isUndefined();
}

// The text of the first present value, else the fallback.
QString firstText(std::initializer_list<QJsonValue> values, const QString &fallback = {})
{
    for (const QJsonValue &value : values) {
        if (present(value))
            return asString(value);
    }
    return fallback;
}

MarketSummary summaryFrom(
    const QJsonObject &totals, const QString &rawState, const QString &day, const QString &fetched)
{
    MarketSummary s;
    // A total that yields no number becomes 0 and does not fail the summary.
    s.totalTurnover = asDouble(totals.value(L("totalTurnover"))).value_or(0.0);
    s.totalTradedShares = asInt(totals.value(L("totalTradedShares"))).value_or(0);
    s.totalTransactions = asInt(totals.value(L("totalTransactions"))).value_or(0);
    s.totalScriptsTraded = asInt(totals.value(L("totalScripsTraded"))).value_or(0);
    s.increased = asInt(totals.value(L("advance"))).value_or(0);
    s.declined = asInt(totals.value(L("decline"))).value_or(0);
    s.unchanged = asInt(totals.value(L("unchanged"))).value_or(0);
    s.marketStatus = mapBackendState(rawState);
    s.marketStatusMessage = s.isOpen() ? QStringLiteral("Market Open") : QStringLiteral("Market Closed");
    // Uses the raw state, since the mapped one no longer tells "pre-open" from "closed": both get
    // the status "closed", but only the first counts as a trading day.
    s.isTradingDay = rawState != QLatin1String("closed");
    if (!fetched.isEmpty()) {
        s.updatedAt = MarketTime::parse(fetched);
        s.lastUpdatedFormatted = formatAsOfDate(s.updatedAt);
    }
    s.asOf = summaryAsOf(day, rawState, fetched);
    return s;
}

} // namespace

QString mapBackendState(const QString &state)
{
    if (state == QLatin1String("open"))
        return QStringLiteral("open");
    static const QStringList known {
        QStringLiteral("pre-open"), QStringLiteral("pre-open-closed"), QStringLiteral("closed")};
    // The listed states become "closed" silently; an unknown one does so too, but is logged on
    // each call.
    if (!known.contains(state))
        AppLogger::w(QStringLiteral("MarketRepositoryV2: unknown backend state \"%1\"").arg(state));
    return QStringLiteral("closed");
}

std::optional<QString> summaryAsOf(const QString &day, const QString &state, const QString &fetched)
{
    const std::optional<QString> dayText = day.isEmpty() ? std::nullopt : std::optional<QString>(day);
    const std::optional<QDateTime> fetchedAt = MarketTime::parse(fetched);
    const auto dayLabel
        = [&]() -> std::optional<QString> { return dayText ? MarketTime::dayLabel(*dayText) : std::nullopt; };
    // The fetch time is used only while the market is open and only for its own day: data for the
    // 7th fetched on the 7th gets the time label, fetched on the 8th it gets the day label of the
    // 7th. An open market without a day takes the fetch time; with neither there is no label.
    if (state != QLatin1String("open") || !fetchedAt)
        return dayLabel();
    if (dayText && MarketTime::dayKey(*fetchedAt) != *dayText)
        return dayLabel();
    return MarketTime::label(*fetchedAt);
}

QString formatAsOfDate(const std::optional<QDateTime> &time)
{
    return time ? MarketTime::label(*time) : QString();
}

MarketSummary parseSnapshot(const QJsonObject &body)
{
    const QJsonObject status = asMap(body.value(L("status")));
    const QJsonObject outer = asMap(body.value(L("summary")));
    const QJsonObject totals = asMap(outer.value(L("summary")));
    // The state is looked up in status first and the day in the summary wrapper first; each falls
    // back to the other object, and a missing state counts as closed.
    const QString rawState = firstText({status.value(L("state")), outer.value(L("state"))}, QStringLiteral("closed"));
    const QString day = firstText({outer.value(L("asOfDate")), status.value(L("asOfDate"))});
    const QString fetched = firstText({outer.value(L("fetchedAt"))});
    return summaryFrom(totals, rawState, day, fetched);
}

MarketSummary parseLiveSummary(const QJsonObject &data)
{
    const QJsonObject totals = asMap(data.value(L("summary")));
    const QString rawState = firstText({data.value(L("state"))}, QStringLiteral("closed"));
    const QString day = firstText({data.value(L("asOfDate"))});
    const QString fetched = firstText({data.value(L("fetchedAt"))});
    return summaryFrom(totals, rawState, day, fetched);
}

MarketSummary applyStatusToSummary(const std::optional<MarketSummary> &current, const QJsonObject &data)
{
    const QString rawState = firstText({data.value(L("state"))}, QStringLiteral("closed"));
    const QString mapped = mapBackendState(rawState);
    const std::optional<QString> newDay = MarketTime::dayLabel(firstText({data.value(L("asOfDate"))}));
    MarketSummary s = current.value_or(MarketSummary::empty());
    // A label that already begins with this day may carry a time as well, so it is kept; replacing
    // it would cut it down to the bare day. Only a label of another day, or none, gives way to the
    // new one.
    const bool sameDay = s.asOf && newDay && s.asOf->startsWith(*newDay);
    if (newDay && !sameDay)
        s.asOf = newDay;
    s.marketStatus = mapped;
    s.marketStatusMessage = s.isOpen() ? QStringLiteral("Market Open") : QStringLiteral("Market Closed");
    s.isTradingDay = rawState != QLatin1String("closed");
    return s;
}

} // namespace tessaron
