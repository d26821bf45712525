#include "standin/market/seasonalitysection.h"

#include "standin/market/bscalendar.h"
#include "standin/market/signalseries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>

namespace tessaron::standin {

namespace {

// Continued fraction of the incomplete beta function (modified Lentz).
double betaFraction(double a, double b, double x)
{
    constexpr double tiny = 1e-300;
    const auto guard = [](double v) { return std::abs(v) < tiny ? tiny : v; };
    double c = 1, d = 1 / guard(1 - (a + b) * x / (a + 1));
    double h = d;
    for (int m = 1; m <= 200; ++m) {
        const double even = m * (b - m) * x / ((a + 2 * m - 1) * (a + 2 * m));
        d = 1 / guard(1 + even * d);
        c = guard(1 + even / c);
        h *= d * c;
        const double odd = -(a + m) * (a + b + m) * x / ((a + 2 * m) * (a + 2 * m + 1));
        d = 1 / guard(1 + odd * d);
        c = guard(1 + odd / c);
        h *= d * c;
        if (std::abs(d * c - 1) < 1e-12)
            break;
    }
    return h;
}

double incompleteBeta(double a, double b, double x)
{
    if (x <= 0 || x >= 1)
        return x <= 0 ? 0 : 1;
    const double front
        = std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log(1 - x));
    return x < (a + 1) / (a + b + 2) ? front * betaFraction(a, b, x) / a : 1 - front * betaFraction(b, a, 1 - x) / b;
}

// Two-sided p value of a one-sample t test of the moves against a zero mean.
double pValue(double mean, double sd, std::size_t count)
{
    if (count < 2)
        return 1;
    if (sd <= 0)
        return mean == 0 ? 1 : 0;
    const double t = mean / (sd / std::sqrt(double(count)));
    const double df = double(count - 1);
    return incompleteBeta(df / 2, 0.5, df / (df + t * t));
}

double meanOf(const std::vector<double> &values)
{
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

} // namespace

std::vector<SeasonalMove> seasonalMoves(const std::vector<double> &close, const std::vector<QDate> &days)
{
    std::vector<SeasonalMove> out;
    const std::size_t size = std::min(close.size(), days.size());
    if (size == 0)
        return out;
    const QDate lastDay = days[size - 1];
    BsDate current = bscalendar::fromGregorian(days.front());
    std::optional<std::size_t> previousEnd;
    for (std::size_t i = 1; i <= size; ++i) {
        const BsDate date = i < size ? bscalendar::fromGregorian(days[i]) : BsDate {};
        if (i < size && date.year == current.year && date.month == current.month)
            continue;
        const QDate monthEnd = bscalendar::toGregorian(
            {current.year, current.month, bscalendar::monthLength(current.year, current.month)});
        if (previousEnd && monthEnd <= lastDay)
            out.push_back({current.year, current.month, (close[i - 1] / close[*previousEnd] - 1) * 100});
        previousEnd = i - 1;
        current = date;
    }
    return out;
}

QJsonObject seasonalMonthStats(int month, std::vector<double> moves)
{
    QJsonObject out {{QStringLiteral("bsMonth"), month}, {QStringLiteral("monthName"), bscalendar::monthName(month)},
        {QStringLiteral("monthNameNe"), bscalendar::monthNameNe(month)}, {QStringLiteral("years"), int(moves.size())}};
    if (moves.empty()) {
        out.insert(QStringLiteral("reliability"), QStringLiteral("insufficient"));
        return out;
    }
    const std::size_t n = moves.size();
    const double mean = meanOf(moves);
    std::sort(moves.begin(), moves.end());
    const double median = n % 2 ? moves[n / 2] : (moves[n / 2 - 1] + moves[n / 2]) / 2;
    double squares = 0;
    for (const double move : moves)
        squares += (move - mean) * (move - mean);
    const double sd = n > 1 ? std::sqrt(squares / double(n - 1)) : 0;
    const double p = pValue(mean, sd, n);
    const auto ups = std::count_if(moves.begin(), moves.end(), [](double move) { return move > 0; });
    const QString reliability = n < 4 ? QStringLiteral("insufficient")
        : p < 0.05                    ? QStringLiteral("strong")
        : p < 0.2                     ? QStringLiteral("moderate")
                                      : QStringLiteral("weak");
    out.insert(QStringLiteral("avgPct"), round2dp(mean));
    out.insert(QStringLiteral("medianPct"), round2dp(median));
    out.insert(QStringLiteral("hitRatePct"), round2dp(100.0 * double(ups) / double(n)));
    out.insert(QStringLiteral("bestPct"), round2dp(moves.back()));
    out.insert(QStringLiteral("worstPct"), round2dp(moves.front()));
    out.insert(QStringLiteral("stdevPct"), round2dp(sd));
    out.insert(QStringLiteral("pValue"), round4dp(p));
    out.insert(QStringLiteral("significant"), n >= 5 && p < 0.05);
    out.insert(QStringLiteral("reliability"), reliability);
    // One odd year pulls the mean away from the median.
    out.insert(QStringLiteral("medianDivergence"), n >= 3 && std::abs(mean - median) >= std::max(1.0, 0.5 * sd));
    return out;
}

QJsonObject seasonalitySection(const SignalSeries &series, const QString &sector)
{
    std::array<std::vector<double>, 12> byMonth;
    for (const SeasonalMove &move : seasonalMoves(series.close, series.days))
        byMonth[std::size_t(move.bsMonth - 1)].push_back(move.pct);
    int best = 0;
    for (int month = 1; month <= 12; ++month) {
        const std::vector<double> &moves = byMonth[std::size_t(month - 1)];
        if (!moves.empty() && (best == 0 || meanOf(moves) > meanOf(byMonth[std::size_t(best - 1)])))
            best = month;
    }
    QJsonObject out {
        {QStringLiteral("sector"), sector}, {QStringLiteral("why"), QString()}, {QStringLiteral("substituted"), false}};
    if (series.size() == 0)
        return out;
    const BsDate today = bscalendar::fromGregorian(series.days.back());
    out.insert(QStringLiteral("today"),
        QJsonObject {{QStringLiteral("bsYear"), today.year}, {QStringLiteral("bsMonth"), today.month},
            {QStringLiteral("bsDay"), today.day}, {QStringLiteral("monthName"), bscalendar::monthName(today.month)}});
    out.insert(QStringLiteral("currentMonth"), seasonalMonthStats(today.month, byMonth[std::size_t(today.month - 1)]));
    if (best > 0)
        out.insert(QStringLiteral("bestMonth"), seasonalMonthStats(best, byMonth[std::size_t(best - 1)]));
    return out;
}

} // namespace tessaron::standin
