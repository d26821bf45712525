#pragma once

#include "standin/market/scanroutes.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace tessaron::standin {

class MarketService;
struct SignalSeries;

// The trading day a Dow, channel or trend scan answers and the day it was
// asked for: "date" and "requestedDate" of the reply, which differ when the
// day asked had no trading (the app tells the user it fell back).
struct AskedDay {
    ScanDay day;
    QString requested; // yyyy-MM-dd
};
AskedDay askedDay(MarketService &market, const Request &request);

// Every security's section of one scan day (index order), computed from its
// bars as of that day. A settled day's (an earlier day, or the market day once
// its session closed) are kept, so repeated scans of a day read them again;
// while the session runs the market day's are computed at every call.
class DaySections {
public:
    using Compute = std::function<QJsonObject(const SignalSeries &series, const QJsonObject &rowBase)>;

    // key names what compute computes: one key, one function.
    const std::vector<QJsonObject> &of(
        MarketService &market, const ScanDay &day, const QString &key, const Compute &compute);

private:
    std::map<std::pair<QString, QDate>, std::vector<QJsonObject>> m_settled;
    std::vector<std::pair<QString, QDate>> m_order; // oldest first
    std::vector<QJsonObject> m_live;
};

// "asc" or "desc" (400 invalid_direction otherwise); true for "desc".
bool descendingOf(const Request &request, const QString &fallback);

// Rows ordered by key, ties by symbol; a row without the key sorts as 0.
void sortRows(std::vector<QJsonObject> &rows, const std::function<double(const QJsonObject &)> &key, bool descending);

} // namespace tessaron::standin
