#pragma once

#include <QDate>
#include <QJsonObject>
#include <QString>

#include <vector>

namespace tessaron::standin {

struct SignalSeries;

// One complete Bikram Sambat month of a price history: its move in percent
// from the last close before it to its own last close.
struct SeasonalMove {
    int bsYear = 0;
    int bsMonth = 0;
    double pct = 0;
};
// Every complete month of closes (one per day of days, oldest first).
std::vector<SeasonalMove> seasonalMoves(const std::vector<double> &close, const std::vector<QDate> &days);
// The month object of a month's yearly moves: mean, median, hit rate, best,
// worst, spread, p value of a t test against zero, grade and divergence.
QJsonObject seasonalMonthStats(int month, std::vector<double> moves);

// How the security did in each Nepali month over the years of its history:
// the current month of its last trading day ("currentMonth"), the month with
// the highest average move ("bestMonth") and today's Nepali date ("today").
// A month's move runs from the last close before it to its own last close;
// months not yet complete are left out. The stock's own history always
// suffices here, so the sector never stands in ("substituted" false).
QJsonObject seasonalitySection(const SignalSeries &series, const QString &sector);

} // namespace tessaron::standin
