#pragma once

#include "market/models/marketsummary.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace tessaron {

// The reply of GET "/api/market/snapshot": {"status": {state, asOfDate},
// "summary": {state, asOfDate, fetchedAt, "summary": totals}}.
MarketSummary parseSnapshot(const QJsonObject &body);
// The data of a "market-summary" event: {state, asOfDate, fetchedAt, "summary": totals}.
MarketSummary parseLiveSummary(const QJsonObject &data);
// A "market-status" event ({state, asOfDate}) applied to the current summary
// (the empty one when there is none): status, trading day and, on a new
// market day, the as-of label change; totals stay.
MarketSummary applyStatusToSummary(const std::optional<MarketSummary> &current, const QJsonObject &data);
// "open" for the backend state "open", "closed" for every other; an unknown
// state is logged.
QString mapBackendState(const QString &state);
// What users see as "as of": the market day's label, or the day and minute
// of the fetch while the market is open and the fetch falls on that day.
std::optional<QString> summaryAsOf(const QString &day, const QString &state, const QString &fetched);
// MarketTime::label of the time; the empty text without one.
QString formatAsOfDate(const std::optional<QDateTime> &time);

} // namespace tessaron
