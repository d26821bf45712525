/*
 * Fetches JSON from the server and parses it into the lab's response types. The three public
 * fetches go through get(), which turns a ScanException into a StrategiesException with the same
 * message, kind and status code. Each fetch then checks that the body is an object before parsing
 * it.
 */
#include "features/strategy_lab/strategylabrepository.h"

namespace tessaron {

// Built once, on the first call; the returned reference stays valid for the rest of the program.
const ScanEndpoint &StrategiesRepository::endpoint()
{
    static const ScanEndpoint strategies {QStringLiteral("Strategies"), QStringLiteral("/api/strategies"),
        QStringLiteral("Strategies"),
        {{QStringLiteral("not_found"), QStringLiteral("This strategy isn\u2019t available right now.")},
            {QStringLiteral("invalid_params"), QStringLiteral("One of the strategy parameters is invalid.")}}};
    return strategies;
}

// The path is taken by value so that it lives in the coroutine frame across the suspension.
// m_client must be set: a subclass made with the default constructor has to override the fetches.
QCoro::Task<QJsonValue> StrategiesRepository::get(QString path)
{
    std::optional<StrategiesException> failure;
    QJsonValue body;
    try {
        ScanRequests requests(*m_client);
        QCoro::Task<QJsonValue> call = requests.get(endpoint(), std::move(path), {});
        body = co_await std::move(call);
    } catch (const ScanException &error) {
        failure.emplace(error.message(), error.kind(), error.statusCode());
    }
    if (failure)
        throw *failure;
    co_return body;
}

QCoro::Task<BreadthResponse> StrategiesRepository::fetchBreadth()
{
    QCoro::Task<QJsonValue> call = get(endpoint().base + QStringLiteral("/breadth"));
    const QJsonValue body = co_await std::move(call);
    // toObject() would turn an array or null into an empty object, which would be parsed as if it
    // were an answer.
    if (!body.isObject())
        throw StrategiesException(QStringLiteral("The market reading returned an unexpected response."));
    co_return BreadthResponse::fromJson(body.toObject());
}

QCoro::Task<AlphaResponse> StrategiesRepository::fetchAlpha()
{
    QCoro::Task<QJsonValue> call = get(strategyKindInfo(StrategyKind::alpha).path);
    const QJsonValue body = co_await std::move(call);
    if (!body.isObject())
        throw StrategiesException(QStringLiteral("Strategies returned an unexpected response."));
    co_return AlphaResponse::fromJson(body.toObject());
}

QCoro::Task<StrategyResult> StrategiesRepository::fetchStrategy(StrategyKind kind)
{
    QCoro::Task<QJsonValue> call = get(strategyKindInfo(kind).path);
    const QJsonValue body = co_await std::move(call);
    if (!body.isObject())
        throw StrategiesException(QStringLiteral("This strategy returned an unexpected response."));
    co_return StrategyResult::fromJson(body.toObject(), kind);
}

} // namespace tessaron
