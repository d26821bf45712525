#include "features/smc/smcrepository.h"
#include "qmltestoverrides.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqml.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>

namespace tessaron {

// QML (Tessaron.SmcTesting): SmcCannedQueries.last("orderBlocks") gives the
// last query the canned scans were sent for the concept, as {sort,
// direction, freshOnly, bucket, sector, bias}.
class SmcCannedQueries : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void record(SmcConcept kind, const SmcQuery &query) { m_last[kind] = query; }

    Q_INVOKABLE QVariantMap last(const QString &name) const
    {
        const std::optional<SmcConcept> kind = smcConceptFromName(name);
        if (!kind || !m_last.contains(*kind))
            return {};
        const SmcQuery &query = m_last.at(*kind);
        const auto optional = [](const std::optional<QString> &text) { return text ? QVariant(*text) : QVariant(); };
        return {{"sort", query.sort}, {"direction", query.direction}, {"freshOnly", query.freshOnly},
            {"bucket", optional(query.bucket)}, {"sector", optional(query.sector)}, {"bias", optional(query.bias)}};
    }

private:
    std::map<SmcConcept, SmcQuery> m_last;
};

} // namespace tessaron

namespace {

using namespace tessaron;

SmcCannedQueries &smcCannedQueries()
{
    static SmcCannedQueries queries;
    return queries;
}

QJsonObject smcCanned(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// Two matched stocks per concept, one of each side, answered at once; a
// bucket filter keeps the rows of that bucket. The queries it is sent are
// kept for the tests to read.
class CannedSmc : public SmcRepository {
public:
    QCoro::Task<SmcDiscovery> fetchDiscovery(SmcConcept kind) override
    {
        QJsonObject json = smcCanned(R"({"sectors": [{"slug": "banks", "displayName": "Commercial Banks"},
            {"slug": "hydro", "displayName": ""}],
            "defaults": {"sort": "", "direction": "asc", "lookbackDays": 90, "limit": 50}})");
        if (kind == SmcConcept::structure)
            json.insert("biases", QJsonArray {"bullish", "bearish"});
        co_return SmcDiscovery::fromJson(json);
    }

    QCoro::Task<SmcResponse> scan(SmcConcept kind, SmcQuery query) override
    {
        smcCannedQueries().record(kind, query);
        QJsonObject json = smcCanned(replies.at(kind));
        if (query.bucket) {
            const char *list = kind == SmcConcept::structure ? "lists" : "results";
            if (kind == SmcConcept::structure) {
                QJsonObject lists = json.value(list).toObject();
                for (const QString &key : lists.keys()) {
                    if (key != *query.bucket)
                        lists.remove(key);
                }
                json.insert(list, lists);
            } else {
                QJsonArray kept;
                const SmcResponse all = SmcResponse::fromJson(kind, json);
                const QJsonArray rows = json.value(list).toArray();
                for (qsizetype i = 0; i < rows.size(); ++i) {
                    if (all.rows[i].bucket == *query.bucket)
                        kept.append(rows[i]);
                }
                json.insert(list, kept);
            }
        }
        co_return SmcResponse::fromJson(kind, json);
    }

private:
    const std::map<SmcConcept, const char *> replies {
        {SmcConcept::structure, R"({"counts": {"BOS": 1, "CHoCH": 1, "rangeBreak": 0}, "lists": {
            "BOS": [{"symbol": "NABIL", "companyName": "Nabil Bank", "ltp": 1520.6, "changePct": 1.2, "event": "BOS",
                     "trend": "up", "brokenLevel": 1490, "distancePct": 2.1, "barsSinceBreak": 3,
                     "lastSwingHigh": 1530, "lastSwingLow": 1400,
                     "swings": [{"date": "2025-01-02", "price": 1400}, {"date": "2025-01-05", "price": 1530}]}],
            "CHoCH": [{"symbol": "HBL", "sector": "Commercial Banks", "ltp": 250, "changePct": -0.8, "event": "CHoCH",
                       "trend": "down", "brokenLevel": 255, "distancePct": -2, "barsSinceBreak": 1}]}})"},
        {SmcConcept::liquidity, R"({"counts": {"buy": 1, "sell": 1}, "results": [
            {"symbol": "NABIL", "companyName": "Nabil Bank", "ltp": 1520.6, "changePct": 1.2,
             "nearestBuy": {"level": 1540, "distancePct": 1.3, "touches": 3},
             "pools": [{"level": 1540, "distancePct": 1.3, "side": "buy", "touches": 3, "unswept": true},
                       {"level": 1480, "distancePct": -2.7, "side": "sell", "touches": 2, "unswept": false}]},
            {"symbol": "HBL", "companyName": "Himalayan Bank", "ltp": 250, "changePct": 0,
             "nearestSell": {"level": 245, "distancePct": -2, "touches": 2}}]})"},
        {SmcConcept::orderBlocks, R"({"counts": {"bullish": 1, "bearish": 1}, "results": [
            {"symbol": "NABIL", "companyName": "Nabil Bank", "ltp": 1520.6, "changePct": 1.2,
             "nearestBullish": {"low": 1480, "high": 1500, "distancePct": -1.5, "impulsePct": 4.2},
             "orderBlocks": [{"kind": "bullish", "low": 1480, "high": 1500, "distancePct": -1.5},
                             {"kind": "bearish", "low": 1560, "high": 1580, "distancePct": 2.6, "mitigated": true}]},
            {"symbol": "HBL", "companyName": "Himalayan Bank", "ltp": 250, "changePct": -0.4,
             "nearestBearish": {"low": 255, "high": 260, "distancePct": 2, "impulsePct": 3.1}}]})"},
        {SmcConcept::fvg, R"({"counts": {"bullish": 1, "bearish": 1}, "results": [
            {"symbol": "NABIL", "companyName": "Nabil Bank", "ltp": 1520.6, "changePct": 1.2,
             "nearestUnfilledBelow": {"low": 1490, "high": 1505, "distancePct": -1, "fillPct": 20}},
            {"symbol": "HBL", "companyName": "Himalayan Bank", "ltp": 250, "changePct": -0.4,
             "nearestUnfilledAbove": {"low": 253, "high": 257, "distancePct": 1.2, "fillPct": 55}}]})"},
        {SmcConcept::zones, R"({"counts": {"demand": 1, "supply": 1}, "results": [
            {"symbol": "NABIL", "companyName": "Nabil Bank", "ltp": 1520.6, "changePct": 1.2,
             "nearestDemand": {"low": 1470, "high": 1490, "distancePct": -2, "pattern": "RBR"}},
            {"symbol": "HBL", "companyName": "Himalayan Bank", "ltp": 250, "changePct": -0.4,
             "nearestSupply": {"low": 258, "high": 262, "distancePct": 3.2, "pattern": "DBD"}}]})"},
        {SmcConcept::falseBreakout, R"({"counts": {"bullish": 1, "bearish": 1}, "results": [
            {"symbol": "NABIL", "companyName": "Nabil Bank", "ltp": 1520.6, "changePct": 1.2,
             "latest": {"kind": "bullish", "level": 1495, "piercePct": 0.8, "barsAgo": 2},
             "traps": [{"kind": "bullish", "level": 1495, "piercePct": 0.8, "reclaimBars": 1, "barsAgo": 2}]},
            {"symbol": "HBL", "companyName": "Himalayan Bank", "ltp": 250, "changePct": -0.4,
             "latest": {"kind": "bearish", "level": 256, "piercePct": 0.6, "barsAgo": 4}}]})"},
        {SmcConcept::sweep, R"({"counts": {"bullish": 1, "bearish": 1}, "results": [
            {"symbol": "NABIL", "companyName": "Nabil Bank", "ltp": 1520.6, "changePct": 1.2,
             "latest": {"kind": "bullish", "level": 1495, "wickFrac": 0.62, "barsAgo": 1},
             "sweeps": [{"kind": "bullish", "level": 1495, "piercePct": 0.4, "wickFrac": 0.62, "barsAgo": 1}]},
            {"symbol": "HBL", "companyName": "Himalayan Bank", "ltp": 250, "changePct": -0.4,
             "latest": {"kind": "bearish", "level": 256, "wickFrac": 0.41, "barsAgo": 3}}]})"},
    };
};

const test::QmlTestOverride cannedSmc("features/smc", [](ProviderContainer &container) {
    container.overrideWithValue<SmcRepository>(smcRepositoryProvider, std::make_shared<CannedSmc>());
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.SmcTesting", 1, 0, "SmcCannedQueries", &smcCannedQueries());
    Q_UNUSED(registered);
});

} // namespace

#include "smc_qmltest.moc"
