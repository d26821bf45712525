#pragma once

#include "standin/core/request.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace tessaron::standin {

class MarketService;

// The EMA 9/30 board: every stock classed by its EMA 9 of the daily closes
// against its EMA 30 on one trading day.

inline constexpr int kBoardFast = 9, kBoardSlow = 30;
// A gap under this (percent of the slow line) is a hold.
inline constexpr double kBoardHoldPct = 0.1;

struct EmaBoardRead {
    bool enough = false; // the slow line has filled
    double fast = 0, slow = 0, gapPct = 0;
    QString signal; // "BUY", "SELL" or "HOLD"
    std::optional<std::size_t> crossAt; // the last bar where the lines changed sides
};
EmaBoardRead emaBoardRead(const std::vector<double> &closes);

// Whether a "/api/ema/scan" request asks for the board: the board's lines
// (EMA 9 and 30 on days) without a preset or a direction of the crossover scan.
bool isEmaBoardRequest(const Request &request);
// The board of the trading day asked ("date", the trading day before for a
// day without trading) and "sector" (name or slug).
QJsonObject emaBoard(MarketService &market, const Request &request);

} // namespace tessaron::standin
