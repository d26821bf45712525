#pragma once

#include "core/network/rest/restrequest.h"
#include "core/network/rest/restresponse.h"
#include "features/strategy_builder/strategyrules.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <stdexcept>

#include <qcorotask.h>

namespace tessaron {

class Clock;
class RestClient;

// One rule's scan: upper-cased symbols in the order first seen, with the
// reading and the names each symbol's row gave.
struct RuleResult {
    QStringList symbols;
    QHash<QString, QString> reasonBySymbol;
    QHash<QString, std::pair<QString, QString>> infoBySymbol; // company name, sector
};

// A stock that passes every rule, with one reading per rule that gave one.
struct StrategyMatch {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(QString sector MEMBER sector)
    Q_PROPERTY(QStringList reasons MEMBER reasons)
public:
    QString symbol;
    QString companyName;
    QString sector;
    QStringList reasons;

    bool operator==(const StrategyMatch &) const = default;
};

// A scan that refused the rule or could not run: the sentence to show.
class StrategyScanError : public std::runtime_error {
public:
    explicit StrategyScanError(const QString &message) : std::runtime_error(message.toStdString()) { }
    QString message() const { return QString::fromUtf8(what()); }
};

// One scanner request of a rule.
struct RuleRequest {
    QString path;
    RestQuery query;
    bool operator==(const RuleRequest &) const = default;
};

// The symbols passing every rule, smallest set first, stopping at the first
// empty running set; sorted by symbol, named by the first rule (in rule
// order) that knows. The results are in rule order.
QList<StrategyMatch> intersectRuleResults(const QList<RuleResult> &results);

// Which stocks pass every rule of a strategy right now: one GET per rule
// (two bounds of one kind and option are two scans) to a scanner's "/scan"
// (the server computes it over its bars; the device only intersects the
// symbol sets). At most MaxInFlight at once, each
// within ScanLimit. Keeps nothing between calls.
class StrategyRepository {
public:
    static constexpr int MaxInFlight = 6;
    static constexpr std::chrono::seconds ScanLimit {30};

    StrategyRepository(RestClient &client, Clock &clock);
    virtual ~StrategyRepository() = default;

    // Empty rules: an empty list and no request. The first failing scan fails all.
    QCoro::Task<QList<StrategyMatch>> evaluate(QList<StrategyRule> rules);

    static RuleRequest requestFor(const StrategyRule &rule);
    // A scan's reply as rows of one rule; throws StrategyScanError.
    static RuleResult collect(const StrategyRule &rule, const RuleRequest &request, const RestResponse &response);

protected:
    explicit StrategyRepository(Clock &clock) : m_clock(&clock) { } // a test's fake
    // One GET; virtual so that tests hold the replies.
    virtual QCoro::Task<RestResponse> get(RuleRequest request);

private:
    QCoro::Task<RuleResult> fetch(StrategyRule rule);

    RestClient *m_client = nullptr;
    Clock *m_clock = nullptr;
};

} // namespace tessaron
