/*
 * Works out which stocks pass every rule of a strategy. evaluate() starts a few workers on one
 * shared queue; each takes the next rule, and fetch() builds its request with requestFor(), awaits
 * the reply under the time limit and passes it to collect(). That either throws a
 * StrategyScanError or returns the symbols with their readings and names. Once all workers have
 * ended without a failure, intersectRuleResults() keeps the symbols common to all results. Results
 * are stored by rule index rather than by arrival, so reasons and names follow rule order
 * whichever scan answers first.
 */
#include "features/strategy_builder/strategymatching.h"

#include "core/base/applogger.h"
#include "core/base/timelimit.h"
#include "core/network/rest/restclient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace tessaron {

namespace {

// A reading as a number: numbers, and texts that parse; nothing else.
std::optional<double> numberOf(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double number = value.toString().trimmed().toDouble(&ok);
        // A successful parse is not enough: texts such as "inf" and "nan" parse too and would end
        // up in a label.
        if (ok && std::isfinite(number))
            return number;
    }
    return std::nullopt;
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString signedFixed(double value, int decimals)
{
    // Only the plus has to be added, as a negative number brings its own minus: 0.5 with two
    // decimals gives "+0.50", -0.5 gives "-0.50".
    return (value >= 0 ? QStringLiteral("+") : QString()) + fixed(value, decimals);
}

// The short reading shown beside a match. A row without a usable number still passed the scan, so
// it gets the indicator's name instead of being dropped.
QString reasonOf(const StrategyRule &rule, const QJsonObject &row)
{
    switch (rule.kind) {
    case RuleKind::rsi: {
        const auto v = numberOf(row.value(QLatin1String("rsi")));
        return v ? QStringLiteral("RSI ") + fixed(*v, 1) : QStringLiteral("RSI");
    }
    case RuleKind::macd: {
        const auto v = numberOf(row.value(QLatin1String("histogram")));
        return v ? QStringLiteral("Hist ") + signedFixed(*v, 2) : QStringLiteral("MACD");
    }
    case RuleKind::bollinger: {
        const auto v = numberOf(row.value(QLatin1String("percentB")));
        return v ? QStringLiteral("%B ") + fixed(*v, 2) : QStringLiteral("Bollinger");
    }
    case RuleKind::movingAverage: {
        if (const auto v = numberOf(row.value(QLatin1String("fromSignalPct"))))
            return signedFixed(*v, 1) + QStringLiteral("% from cross");
        const RuleOption *option = rule.spec();
        return option ? option->shortLabel : QStringLiteral("Moving average");
    }
    case RuleKind::pivot: {
        const QJsonValue level = row.value(QLatin1String("nearestLevel"));
        const QString text = level.isString() ? level.toString() : QString();
        return text.isEmpty() ? QStringLiteral("Pivot") : QStringLiteral("At ") + text.toUpper();
    }
    case RuleKind::fundamental: {
        const auto v = numberOf(row.value(QLatin1String("pe")));
        return v ? QStringLiteral("P/E ") + fixed(*v, 1) : QStringLiteral("P/E");
    }
    }
    // An empty reason is left out of the match by intersectRuleResults().
    return {};
}

QString textOf(const QJsonValue &value)
{
    // A symbol sent as the number 700 becomes "700". Null, booleans, arrays and objects give an
    // empty text, which collect() takes as no symbol.
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble());
    return {};
}

QString jsonText(const QJsonValue &value)
{
    // QJsonDocument holds only an array or an object at the top, so the value is wrapped in an
    // array first: 5 is written as "[5]" and cut back to "5".
    const QByteArray array = QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2)); // without the brackets
}

QString realParameter(double value)
{
    // A whole number keeps one decimal (20 becomes "20.0"). Others use up to 15 significant
    // digits, enough for 12.5 or 0.1 without the binary rounding noise that more digits would
    // show.
    return value == std::floor(value) ? QString::number(value, 'f', 1) : QString::number(value, 'g', 15);
}

// The scans of one evaluation: a few at a time, the first failure kept and
// no new scan started after it.
struct ScanQueue {
    QList<StrategyRule> rules;
    // One slot per rule, sized before any worker starts, so a slow scan cannot shift another's
    // place.
    QList<RuleResult> results;
    // Index of the first rule no worker has taken yet.
    qsizetype next = 0;
    // Also the stop signal: workers check it before taking another rule.
    std::exception_ptr failure;
};

} // namespace

// Both are borrowed as plain pointers and must outlive the repository and any evaluation still
// running.
StrategyRepository::StrategyRepository(RestClient &client, Clock &clock) : m_client(&client), m_clock(&clock) { }

RuleRequest StrategyRepository::requestFor(const StrategyRule &rule)
{
    using P = QPair<QString, QString>;
    // Except for the fundamental kind, the rule's option key is sent to the scanner unchanged, so
    // renaming a key changes the request.
    switch (rule.kind) {
    case RuleKind::rsi:
        return {QStringLiteral("/api/rsi/scan"),
            {P("timeframe", "daily"), P("period", "14"), P(QStringLiteral("zone"), rule.option)}};
    case RuleKind::macd:
        return {QStringLiteral("/api/macd/scan"), {P("timeframe", "daily"), P(QStringLiteral("signal"), rule.option)}};
    case RuleKind::bollinger:
        return {QStringLiteral("/api/bollinger/scan"),
            {P("timeframe", "1D"), P(QStringLiteral("signal"), rule.option), P("period", "20"), P("multiplier", "2")}};
    case RuleKind::movingAverage:
        return {QStringLiteral("/api/ema/scan"), {P("timeframe", "1D"), P(QStringLiteral("preset"), rule.option)}};
    case RuleKind::pivot:
        return {QStringLiteral("/api/pivot/scan"),
            {P("timeframe", "1M"), P(QStringLiteral("signal"), rule.option), P("limit", "400")}};
    case RuleKind::fundamental: {
        const RuleOption *option = rule.spec();
        // The rule's own value wins, then the option's default, then 20. A "pe_above" rule with
        // value 15 asks for peMin=15.0.
        const double bound = rule.value ? *rule.value : option && option->defaultValue ? *option->defaultValue : 20.0;
        const QString name = rule.option == u"pe_above" ? QStringLiteral("peMin") : QStringLiteral("peMax");
        return {QStringLiteral("/api/fundamental/scan"), {P(name, realParameter(bound)), P("limit", "400")}};
    }
    }
    return {};
}

RuleResult StrategyRepository::collect(
    const StrategyRule &rule, const RuleRequest &request, const RestResponse &response)
{
    // Checked before the status, so a reply whose body is no JSON object gets this sentence
    // whatever its status code.
    if (!response.data.isObject())
        throw StrategyScanError(QStringLiteral("Unexpected response from ") + request.path);
    const QJsonObject body = response.data.toObject();
    const QJsonValue error = body.value(QLatin1String("error"));
    // An explicit null counts as no error. Any other value fails the scan, even with status 200,
    // and takes precedence over "message".
    if (!error.isUndefined() && !error.isNull()) {
        const QString text = error.isString() ? error.toString() : jsonText(error);
        QStringList query;
        for (const auto &[name, value] : request.query)
            query.append(name + QLatin1Char('=') + value);
        // The log carries the query that was refused; the exception carries only the error text,
        // since that is what gets shown.
        AppLogger::e(QStringLiteral("StrategyRepository: ") + request.path + QStringLiteral(" rejected {")
            + query.join(QStringLiteral(", ")) + QStringLiteral("} -> ") + text);
        throw StrategyScanError(text);
    }
    // A refusal without an error code is a failure too, never "no stock passes".
    if (response.statusCode != 200) {
        const QJsonValue message = body.value(QLatin1String("message"));
        if (message.isString() && !message.toString().isEmpty())
            throw StrategyScanError(message.toString());
        throw StrategyScanError(QStringLiteral("Scanner could not run (%1)").arg(response.statusCode));
    }
    QJsonValue rows = body.value(QLatin1String("results"));
    // "stocks" is read only when "results" is missing or null; an empty "results" array stands as
    // the answer.
    if (rows.isUndefined() || rows.isNull())
        rows = body.value(QLatin1String("stocks"));
    RuleResult result;
    if (!rows.isArray())
        return result;
    for (const QJsonValue &item : rows.toArray()) {
        if (!item.isObject())
            continue;
        const QJsonObject row = item.toObject();
        // Symbols are compared exactly when results are intersected, so each scan's symbols must
        // share one case.
        const QString symbol = textOf(row.value(QLatin1String("symbol"))).toUpper();
        if (symbol.isEmpty())
            continue;
        // The reason map doubles as the set of symbols seen, so this test has to come before the
        // insert below. A repeated symbol keeps its first position but takes the reading and names
        // of its last row.
        if (!result.reasonBySymbol.contains(symbol))
            result.symbols.append(symbol);
        result.reasonBySymbol.insert(symbol, reasonOf(rule, row));
        result.infoBySymbol.insert(
            symbol, {textOf(row.value(QLatin1String("companyName"))), textOf(row.value(QLatin1String("sector")))});
    }
    return result;
}

// The request is taken by value so that the coroutine owns it while the reply is awaited.
QCoro::Task<RestResponse> StrategyRepository::get(RuleRequest request)
{
    co_return co_await m_client->get(request.path, request.query);
}

QCoro::Task<RuleResult> StrategyRepository::fetch(StrategyRule rule)
{
    // Kept as a local because collect() needs the path and query again after the reply, for its
    // error texts.
    const RuleRequest request = requestFor(rule);
    const RestResponse response = co_await withTimeLimit(*m_clock, ScanLimit, get(request));
    co_return collect(rule, request, response);
}

QList<StrategyMatch> intersectRuleResults(const QList<RuleResult> &results)
{
    if (results.isEmpty())
        return {};
    // Indexes are sorted instead of the results, which must stay in rule order for the names and
    // reasons below.
    QList<qsizetype> order(results.size());
    std::iota(order.begin(), order.end(), 0);
    // With sets of 40, 3 and 12 symbols the order becomes 1, 2, 0: three candidates are looked up
    // in the other two sets, never the 40. Equal sizes stay in rule order.
    std::stable_sort(order.begin(), order.end(),
        [&](qsizetype a, qsizetype b) { return results[a].symbols.size() < results[b].symbols.size(); });
    QStringList running = results[order.first()].symbols;
    for (qsizetype i = 1; i < order.size() && !running.isEmpty(); ++i) {
        const QHash<QString, QString> &next = results[order[i]].reasonBySymbol;
        running.removeIf([&](const QString &symbol) { return !next.contains(symbol); });
    }
    // Makes the output order independent of which rule had the smallest set.
    std::sort(running.begin(), running.end());
    QList<StrategyMatch> matches;
    matches.reserve(running.size());
    for (const QString &symbol : std::as_const(running)) {
        StrategyMatch match {symbol, {}, {}, {}};
        for (qsizetype i = 0; i < results.size(); ++i) {
            const RuleResult &result = results[i];
            const auto info = result.infoBySymbol.constFind(symbol);
            if (info != result.infoBySymbol.cend()) {
                // Name and sector are filled separately, so they may come from different rules;
                // the first non-empty text wins.
                if (match.companyName.isEmpty())
                    match.companyName = info->first;
                if (match.sector.isEmpty())
                    match.sector = info->second;
            }
            const auto reason = result.reasonBySymbol.constFind(symbol);
            if (reason != result.reasonBySymbol.cend() && !reason->isEmpty())
                match.reasons.append(*reason);
        }
        if (match.companyName.isEmpty())
            match.companyName = symbol;
        matches.append(std::move(match));
    }
    return matches;
}

QCoro::Task<QList<StrategyMatch>> StrategyRepository::evaluate(QList<StrategyRule> rules)
{
    auto queue = std::make_shared<ScanQueue>();
    queue->rules = std::move(rules);
    if (queue->rules.isEmpty())
        co_return {};
    queue->results.resize(queue->rules.size());
    // The worker captures nothing and gets everything as parameters, because those are copied into
    // the coroutine's frame, while captures would live in the lambda object.
    auto worker = [](StrategyRepository *self, std::shared_ptr<ScanQueue> q) -> QCoro::Task<> {
        while (!q->failure && q->next < q->rules.size()) {
            // Claimed before the co_await, so a worker that runs during the wait takes the next
            // index and not this one.
            const qsizetype index = q->next++;
            try {
                RuleResult result = co_await self->fetch(q->rules[index]);
                q->results[index] = std::move(result);
            } catch (...) {
                // Caught here so that no worker throws. Scans already under way may fail as well,
                // but only the first failure is kept.
                if (!q->failure)
                    q->failure = std::current_exception();
            }
        }
    };
    // Tasks start at once: up to MaxInFlight scans run side by side.
    std::vector<QCoro::Task<>> workers;
    // Nine rules start six workers, and the first to finish takes the seventh rule; two rules
    // start only two.
    const qsizetype count = std::min<qsizetype>(MaxInFlight, queue->rules.size());
    for (qsizetype i = 0; i < count; ++i)
        workers.push_back(worker(this, queue));
    // Every worker is awaited, even after a failure, so no scan is still running when the failure
    // is rethrown.
    for (QCoro::Task<> &running : workers)
        co_await std::move(running);
    if (queue->failure)
        std::rethrow_exception(queue->failure);
    co_return intersectRuleResults(queue->results);
}

} // namespace tessaron

#include "moc_strategymatching.cpp"
