#pragma once

#include "standin/core/request.h"

#include <QJsonObject>

#include <utility>

namespace tessaron::standin {

class MarketData;

// Query reading shared by the market routes; bad values throw ApiError 400.
namespace routeparams {

// The whole number under name, fallback when absent, 400 outside [low, high].
int integer(const Request &request, const QString &name, int fallback, int low, int high);
// Trading days of a period: "1D", "3D", "1W", "1M", "3M", "6M", "1Y"; 400 otherwise.
int periodDays(const QString &period);
// The indices of the first and last day of a period ending with the market day.
std::pair<int, int> window(const MarketData &data, const QString &period);
// A "yyyy-MM-dd" day of the history; 400 when unreadable, 404 when not a trading day.
int day(const MarketData &data, const QString &text);
// {"currentPage", "totalPages", "totalItems", "pageSize"}
QJsonObject pagination(int page, int size, qint64 total);

} // namespace routeparams

} // namespace tessaron::standin
