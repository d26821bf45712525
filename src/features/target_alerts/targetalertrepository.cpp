/*
 * Reads and writes target alerts over REST, with a coroutine per request that checks the reply's
 * status and raises an AppException for one it does not accept. The repository's methods run these
 * through targetAlertLogged, which logs a failure and translates the client's own. Adding,
 * updating and toggling all send the whole alert in a POST to one path; adding also reads the new
 * id from the reply. The coroutines take their arguments by value, since they can still be running
 * after the caller's own variables are gone.
 */
#include "features/target_alerts/targetalertrepository.h"

#include "core/base/applogger.h"
#include "core/errors/appexception.h"
#include "core/network/rest/replymessage.h"
#include "core/network/rest/restclient.h"
#include "core/network/rest/restfailure.h"
#include "core/network/rest/restrequest.h"
#include "market/utils/jsonreaders.h"

#include <QJsonArray>
#include <QJsonObject>

#include <stdexcept>

namespace tessaron {

namespace {

const QString alertsPath = QStringLiteral("/api/alerts/target");

// A status outside the operation's set: its sentence and the reply's body.
AppException targetAlertStatusFailure(const QString &sentence, const RestResponse &response)
{
    return AppException(
        AppExceptionKind::unknown, sentence + replyBodyText(response.body, response.data), response.statusCode);
}

// Every failure is logged under the operation's line; the client's own
// become their AppException, any other goes on unchanged.
template <typename T> QCoro::Task<T> targetAlertLogged(QCoro::Task<T> work, QString logLine)
{
    // A QCoro task starts when it is created, so `work` may have finished or failed by now. Its
    // exception is held in the task and comes out at the co_await below, inside this try.
    std::exception_ptr failure;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(work);
            co_return;
        } else {
            co_return co_await std::move(work);
        }
    } catch (const RestFailure &error) {
        AppLogger::e(logLine, error.message());
        failure = std::make_exception_ptr(error.appException());
    } catch (const std::exception &error) {
        AppLogger::e(logLine, QString::fromUtf8(error.what()));
        // Keeps the thrown object with its full type; a copy made from `error` would be cut down
        // to std::exception.
        failure = std::current_exception();
    }
    // Both ways through the try end in co_return, so this is reached only from a handler, with
    // failure set.
    std::rethrow_exception(failure);
}

QCoro::Task<QList<TargetAlert>> fetchAlerts(RestClient *client)
{
    QCoro::Task<RestResponse> call = client->get(alertsPath);
    const RestResponse response = co_await std::move(call);
    if (response.statusCode != 200)
        throw targetAlertStatusFailure(QStringLiteral("Failed to fetch target alerts: "), response);
    QList<TargetAlert> alerts;
    if (response.body.trimmed().isEmpty())
        co_return alerts; // no body: no alerts
    // A body that is no object (a gateway's page answered 200) is unusable, not "no alerts".
    if (!response.data.isObject())
        throw TargetAlertFormatError("TargetAlert: the reply is not an object");
    // A missing key gives undefined. That and an explicit null count as an empty list, while any
    // other value that is not an array is an error.
    const QJsonValue items = response.data.toObject().value(u"items");
    if (items.isUndefined() || items.isNull())
        co_return alerts;
    if (!items.isArray())
        throw TargetAlertFormatError("TargetAlert: \"items\" is not a list");
    // One bad entry fails the whole fetch, so a caller never takes a partial list for the full
    // one.
    for (const QJsonValue &item : items.toArray()) {
        if (!item.isObject())
            throw TargetAlertFormatError("TargetAlert: \"items\" holds a value that is not an object");
        alerts.append(TargetAlert::fromJson(item.toObject()));
    }
    co_return alerts;
}

QCoro::Task<RestResponse> postAlert(RestClient *client, QJsonObject body, QString failure)
{
    QCoro::Task<RestResponse> call = client->post(alertsPath, QJsonValue(body));
    const RestResponse response = co_await std::move(call);
    // 201 passes next to 200 because the same request serves both new alerts and changes to stored
    // ones.
    if (response.statusCode != 200 && response.statusCode != 201)
        throw targetAlertStatusFailure(failure, response);
    co_return response;
}

QCoro::Task<QString> addAlert(RestClient *client, TargetAlert alert)
{
    QCoro::Task<RestResponse> call
        = postAlert(client, TargetAlertRepository::body(alert), QStringLiteral("Failed to add target alert: "));
    const RestResponse response = co_await std::move(call);
    // Indexing a QJsonValue that is no object, or lacks the key, gives undefined instead of
    // failing, so a break at either level ends up in the check below. A numeric id is refused
    // there too.
    const QJsonValue id = response.data[u"item"][u"id"];
    // The server has already answered with success here, so this failure does not mean that
    // nothing was stored.
    if (!id.isString())
        throw std::runtime_error("Add target alert: missing id in response");
    AppLogger::i(QStringLiteral("Target alert added: %1 (%2)").arg(alert.symbol, targetAlertTypeWire(alert.alertType)));
    co_return id.toString();
}

QCoro::Task<> deleteAlert(RestClient *client, QString id)
{
    // The id names one resource whatever it holds; an empty one names none.
    const QString segment = restPathSegment(id);
    QCoro::Task<RestResponse> call = client->del(alertsPath + u'/' + segment);
    const RestResponse response = co_await std::move(call);
    // Leaves before the log line, which is written only when the server reports the delete as
    // done.
    if (response.statusCode == 404)
        co_return; // already gone
    if (response.statusCode != 200)
        throw targetAlertStatusFailure(QStringLiteral("Failed to delete target alert: "), response);
    AppLogger::i(QStringLiteral("Target alert deleted: ") + id);
}

} // namespace

// The body holds no id, not even for an update or a toggle. Prices leave as JSON numbers, so each
// exact decimal passes through a double.
QJsonObject TargetAlertRepository::body(const TargetAlert &alert)
{
    QJsonArray levels;
    for (const PriceLevel &level : alert.priceLevels)
        levels.append(QJsonObject {{QStringLiteral("price"), level.price.toDouble()}});
    return {{QStringLiteral("symbol"), alert.symbol}, {QStringLiteral("stockName"), alert.stockName},
        {QStringLiteral("alertType"), targetAlertTypeWire(alert.alertType)}, {QStringLiteral("enabled"), alert.enabled},
        {QStringLiteral("priceLevels"), levels}};
}

QCoro::Task<QList<TargetAlert>> TargetAlertRepository::getTargetAlerts()
{
    return targetAlertLogged(fetchAlerts(m_client), QStringLiteral("Error fetching target alerts"));
}

QCoro::Task<QString> TargetAlertRepository::addTargetAlert(TargetAlert alert)
{
    return targetAlertLogged(addAlert(m_client, std::move(alert)), QStringLiteral("Error adding target alert"));
}

QCoro::Task<> TargetAlertRepository::post(TargetAlert alert, QString failure, QString logLine)
{
    // Awaited and not returned, because the inner task yields a RestResponse that is dropped here;
    // updates and toggles have no use for the reply beyond its status.
    co_await targetAlertLogged(postAlert(m_client, body(alert), std::move(failure)), std::move(logLine));
}

QCoro::Task<> TargetAlertRepository::updateTargetAlert(TargetAlert alert)
{
    return post(std::move(alert), QStringLiteral("Failed to update target alert: "),
        QStringLiteral("Error updating target alert"));
}

QCoro::Task<> TargetAlertRepository::toggleAlert(TargetAlert alert, bool enabled)
{
    // Sends the complete alert with only the switch changed, so the other fields are written as
    // the caller holds them.
    return post(alert.withEnabled(enabled), QStringLiteral("Failed to toggle target alert: "),
        QStringLiteral("Error toggling target alert"));
}

QCoro::Task<> TargetAlertRepository::deleteTargetAlert(QString id)
{
    return targetAlertLogged(deleteAlert(m_client, std::move(id)), QStringLiteral("Error deleting target alert"));
}

} // namespace tessaron
