/*
 * Fetches swing data over REST and turns each reply into a typed model. The public reads build a
 * path and query, await get, insist on a JSON object and pass it to the model's fromJson. get is
 * the shared gate: it turns a thrown RestFailure, or any status but 200, into a SwingException,
 * with swingMessageFromBody picking the sentence. The object is held only by the client pointer,
 * so calls share no other state and need no order.
 */
#include "features/swing/swingrepository.h"

#include "core/base/applogger.h"
#include "core/network/rest/replymessage.h"
#include "core/network/rest/restclient.h"
#include "core/network/rest/restfailure.h"
#include "core/network/rest/restrequest.h"
#include "market/utils/jsonreaders.h"

#include <QJsonObject>

#include <stdexcept>

namespace tessaron {

namespace {

// One word such as invalid_sector: meant for programs, not people.
bool isMachineCode(const QString &text)
{
    // Any text without a space counts, so a one-word message is treated as a code too.
    return !text.contains(u' ');
}

} // namespace

std::optional<QString> swingMessageFromBody(const QJsonValue &body, std::optional<int> status)
{
    if (status == 404)
        return QStringLiteral("We do not have swing data for this stock yet.");
    if (status == 401)
        return QStringLiteral("Please sign in again to use Swing Trades.");
    const auto text = replyMessage(body, {});
    if (status == 400)
        return QStringLiteral("One of the scan settings was out of range. Reset the settings and try again.");
    // Nothing readable in the body: the empty result lets get supply its own fallback sentence.
    if (!text)
        return std::nullopt;
    if (!isMachineCode(*text))
        return text;
    AppLogger::e(QStringLiteral("Swing Trades: backend returned \"%1\" (%2)")
                     .arg(*text, status ? QString::number(*status) : QStringLiteral("null")));
    // A code such as invalid_sector with status 422, or with no status, gives the general
    // sentence; with 503 it gives the one that blames the service.
    if (!status || *status < 500)
        return QStringLiteral("Something went wrong. Please try again.");
    return QStringLiteral("Swing Trades is having trouble right now. Please try again in a moment.");
}

// Path and query are taken by value, so they live in the coroutine frame; the path is still needed
// for the log line after the await resumes.
QCoro::Task<QJsonValue> SwingRepository::get(QString path, QList<QPair<QString, QString>> query)
{
    RestResponse response;
    std::optional<SwingException> failure;
    try {
        QCoro::Task<RestResponse> call = m_client->get(path, query);
        response = co_await std::move(call);
    } catch (const RestFailure &error) {
        AppLogger::e(QStringLiteral("Swing Trades: ") + path + QStringLiteral(" failed"), error.message());
        const auto reply = error.response();
        const auto sentence = swingMessageFromBody(
            reply ? reply->data : QJsonValue(), reply ? std::optional(reply->statusCode) : std::nullopt);
        // safeErrorMessage has to run inside the handler, because std::current_exception() is null
        // once the handler has ended.
        failure.emplace(sentence.value_or(safeErrorMessage(std::current_exception())),
            reply ? std::optional(reply->statusCode) : std::nullopt);
    }
    if (failure)
        throw *failure;
    // Reached when the client returned without throwing; even another success status such as 204
    // counts as a failure here.
    if (response.statusCode != 200) {
        throw SwingException(swingMessageFromBody(response.data, response.statusCode)
                                 .value_or(QStringLiteral("Swing Trades could not load right now.")),
            response.statusCode);
    }
    co_return response.data;
}

QCoro::Task<SwingDiscovery> SwingRepository::fetchDiscovery()
{
    QCoro::Task<QJsonValue> call = get(QStringLiteral("/api/swing/list"));
    const QJsonValue body = co_await std::move(call);
    if (!body.isObject())
        throw SwingException(QStringLiteral("Swing Trades is not available right now."));
    co_return SwingDiscovery::fromJson(body.toObject());
}

QCoro::Task<SwingScanResult> SwingRepository::scan(SwingQuery query)
{
    QCoro::Task<QJsonValue> call = get(QStringLiteral("/api/swing/scan"), query.toQueryParameters());
    const QJsonValue body = co_await std::move(call);
    if (!body.isObject())
        throw SwingException(QStringLiteral("The scan returned no results."));
    co_return SwingScanResult::fromJson(body.toObject());
}

QCoro::Task<SwingAnalysis> SwingRepository::fetchSymbol(QString symbol, int maxBarsSince, double thresholdPct)
{
    const QString missing = QStringLiteral("No swing details found for ") + symbol + u'.';
    QString segment;
    // A symbol that restPathSegment refuses ends in the same sentence as an unusable reply, and no
    // request is sent.
    try {
        segment = restPathSegment(symbol);
    } catch (const std::invalid_argument &) {
        throw SwingException(missing);
    }
    // The sector stays unset on purpose of the indexes below: a sector would come first in the
    // list and shift both numbers by one.
    SwingQuery numbers;
    numbers.thresholdPct = thresholdPct;
    numbers.maxBarsSince = maxBarsSince;
    const auto parameters = numbers.toQueryParameters();
    // thresholdPct then maxBarsSince: the first two of the scan's parameters.
    QCoro::Task<QJsonValue> call
        = get(QStringLiteral("/api/swing/symbol/") + segment, {parameters.at(0), parameters.at(1)});
    const QJsonValue body = co_await std::move(call);
    if (!body.isObject())
        throw SwingException(missing);
    co_return SwingAnalysis::fromJson(body.toObject());
}

} // namespace tessaron
