/*
 * Turns watchlist operations into REST calls under one base path and replies into model objects.
 * Each operation builds a request, awaits it through send, checks the status against the ones it
 * takes and parses the body where it returns data. Failures meet in one catch block per operation,
 * which logs them and settles the wording, so an error raised inside already carries its final
 * sentence. Parameters are taken by value because a coroutine keeps its own copies across a
 * suspension, whereas a reference could dangle. No state is kept between calls.
 */
#include "features/watchlist/watchlistrepository.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
#include "core/errors/appexception.h"
#include "core/network/rest/replymessage.h"
#include "core/network/rest/restclient.h"
#include "core/network/rest/restfailure.h"

#include <QJsonArray>
#include <QJsonObject>

#include <exception>
#include <utility>
#include <vector>

namespace tessaron {

namespace {

const QString kWatchlists = QStringLiteral("/api/watchlists");

// Ids and symbols are one path segment each, whatever they hold.
QString listPath(const QString &id)
{
    // With plain text, id 7 gives /api/watchlists/7, and the helpers below extend it to
    // /api/watchlists/7/items/ABC for symbol ABC.
    return kWatchlists + u'/' + restPathSegment(id);
}

QString itemsPath(const QString &id)
{
    return listPath(id) + QStringLiteral("/items");
}

QString itemPath(const QString &id, const QString &symbol)
{
    return itemsPath(id) + u'/' + restPathSegment(symbol);
}

// Without a body argument the request's body stays absent, as for the GET and DELETE calls.
RestRequest makeRequest(QByteArray method, QString path, std::optional<QJsonValue> body = std::nullopt)
{
    RestRequest r;
    r.method = method;
    r.path = std::move(path);
    r.body = std::move(body);
    return r;
}

// A reply the operation does not take: its sentence with the body as plain text.
[[noreturn]] void refuseReply(const QString &prefix, const RestResponse &response)
{
    // The status code picks only the kind; the message is built here from the prefix and the
    // reply's text. As an AppException it passes through rethrow unchanged, so the prefix is not
    // added twice.
    throw AppException(AppException::fromStatusCode(response.statusCode).kind(),
        prefix + replyBodyText(response.body, response.data), response.statusCode);
}

// Any other failure: an AppException (the client's, or a refused reply's)
// passes; the rest take the prefix when the operation has one.
[[noreturn]] void rethrow(const std::exception_ptr &error, const QString &logLine, const QString &prefix = {})
{
    // Logged before the type is looked at, so errors that pass unchanged are logged too.
    AppLogger::e(logLine, errorText(error));
    try {
        std::rethrow_exception(error);
    } catch (const AppException &) {
        throw;
    } catch (const std::exception &other) {
        // Operations that give no prefix let a foreign exception through with its own type;
        // callers of those cannot count on AppException alone.
        if (prefix.isEmpty())
            throw;
        throw AppException(AppExceptionKind::unknown, prefix + errorText(other));
    }
}

QJsonArray rows(const RestResponse &response)
{
    // A null reply, a missing "items" or one that is not an array all give an empty array, so they
    // read as no rows rather than as an error.
    return response.data.isObject() ? response.data[u"items"].toArray() : QJsonArray();
}

bool accepted(const RestResponse &response, std::initializer_list<int> statuses)
{
    for (int status : statuses) {
        if (response.statusCode == status)
            return true;
    }
    return false;
}

} // namespace

// The operations reach the client only through here, so a RestFailure becomes an AppException
// before their catch blocks see it and keeps the client's wording. Status codes are not judged
// here; each caller does that.
QCoro::Task<RestResponse> WatchlistRepository::send(RestRequest request)
{
    try {
        auto call = m_client->send(std::move(request));
        co_return co_await std::move(call);
    } catch (const RestFailure &failure) {
        throw failure.appException();
    }
}

QCoro::Task<QList<Watchlist>> WatchlistRepository::getWatchlists()
{
    const QString prefix = QStringLiteral("Failed to fetch watchlists: ");
    const QString line = QStringLiteral("Error fetching watchlists");
    try {
        RestRequest outgoing = makeRequest("GET", kWatchlists);
        const RestResponse response = co_await send(std::move(outgoing));
        if (response.statusCode != 200)
            refuseReply(prefix, response);
        // Null is let through and ends as an empty list; a bare array or a string is an error.
        if (!response.data.isNull() && !response.data.isObject())
            throw std::invalid_argument("the reply is not an object");
        QList<Watchlist> lists;
        for (const QJsonValue &row : rows(response)) {
            // One row that is not an object fails the whole load, unlike the items below, where a
            // bad row is skipped.
            if (!row.isObject())
                throw std::invalid_argument("a watchlist is not an object");
            lists.append(Watchlist::fromJson(row.toObject()));
        }
        co_return lists;
    } catch (...) {
        rethrow(std::current_exception(), line, prefix);
    }
}

QCoro::Task<Watchlist> WatchlistRepository::createWatchlist(QString name)
{
    const QString line = QStringLiteral("Error creating watchlist");
    try {
        RestRequest outgoing = makeRequest("POST", kWatchlists, QJsonObject {{QStringLiteral("name"), name}});
        const RestResponse response = co_await send(std::move(outgoing));
        if (!accepted(response, {200, 201}))
            refuseReply(QStringLiteral("Failed to create watchlist: "), response);
        // Indexing a value that is not an object gives undefined, so this also catches an empty or
        // non-object reply. The list may exist on the server by then, although the caller gets an
        // error.
        if (!response.data[u"item"].isObject())
            throw AppException(AppExceptionKind::unknown, QStringLiteral("Create watchlist: malformed response"));
        Watchlist created = Watchlist::fromJson(response.data[u"item"].toObject());
        AppLogger::i(QStringLiteral("Watchlist created: ") + name);
        co_return created;
    } catch (...) {
        rethrow(std::current_exception(), line);
    }
}

QCoro::Task<> WatchlistRepository::updateWatchlist(
    QString id, std::optional<QString> name, std::optional<bool> isDefault)
{
    QJsonObject body;
    if (name)
        body.insert(u"name", *name);
    if (isDefault)
        body.insert(u"isDefault", *isDefault);
    // With neither field given there is nothing to change: it succeeds without a request. Setting
    // only the default sends just isDefault, so the name is not touched by accident.
    if (body.isEmpty())
        co_return;
    const QString line = QStringLiteral("Error updating watchlist");
    try {
        RestRequest outgoing = makeRequest("PATCH", listPath(id), body);
        const RestResponse response = co_await send(std::move(outgoing));
        if (response.statusCode != 200)
            refuseReply(QStringLiteral("Failed to update watchlist: "), response);
    } catch (...) {
        rethrow(std::current_exception(), line);
    }
}

QCoro::Task<> WatchlistRepository::deleteWatchlist(QString id)
{
    const QString line = QStringLiteral("Error deleting watchlist");
    try {
        RestRequest outgoing = makeRequest("DELETE", listPath(id));
        const RestResponse response = co_await send(std::move(outgoing));
        // A 404 means the list is gone already, which is the result wanted, so deleting twice
        // succeeds both times.
        if (!accepted(response, {200, 404}))
            refuseReply(QStringLiteral("Failed to delete watchlist: "), response);
        if (response.statusCode == 404)
            AppLogger::i(QStringLiteral("Watchlist already gone: ") + id);
    } catch (...) {
        rethrow(std::current_exception(), line);
    }
}

QCoro::Task<QList<WatchlistItem>> WatchlistRepository::getWatchlistItems(QString watchlistId)
{
    const QString prefix = QStringLiteral("Failed to fetch watchlist items: ");
    const QString line = QStringLiteral("Error fetching watchlist items");
    try {
        RestRequest outgoing = makeRequest("GET", itemsPath(watchlistId));
        const RestResponse response = co_await send(std::move(outgoing));
        if (response.statusCode != 200)
            refuseReply(prefix, response);
        if (!response.data.isNull() && !response.data.isObject())
            throw std::invalid_argument("the reply is not an object");
        QList<WatchlistItem> items;
        for (const QJsonValue &row : rows(response)) {
            // The inner try confines a bad row to itself: of three rows with a string in the
            // middle, the first and third are returned in order and the second is only logged.
            // Errors about the reply as a whole still reach the outer catch.
            try {
                if (!row.isObject())
                    throw std::invalid_argument("an item is not an object");
                items.append(WatchlistItem::fromJson(row.toObject()));
            } catch (const std::exception &malformed) {
                AppLogger::w(QStringLiteral("Skipping malformed watchlist item"), errorText(malformed));
            }
        }
        co_return items;
    } catch (...) {
        rethrow(std::current_exception(), line, prefix);
    }
}

QCoro::Task<WatchlistItem> WatchlistRepository::addWatchlistItem(WatchlistItem item)
{
    const QString prefix = QStringLiteral("Failed to add watchlist item: ");
    const QString line = QStringLiteral("Error adding watchlist item");
    try {
        // The item's alert settings are not part of this request; they go through
        // updateAlertSettings. The list's id travels in the path, not in the body.
        QJsonObject body {{QStringLiteral("symbol"), item.symbol}, {QStringLiteral("stockName"), item.stockName},
            {QStringLiteral("isFavorite"), item.isFavorite}};
        if (item.sector)
            body.insert(u"sector", *item.sector);
        RestRequest outgoing = makeRequest("POST", itemsPath(item.watchlistId), body);
        const RestResponse response = co_await send(std::move(outgoing));
        if (!accepted(response, {200, 201}))
            refuseReply(prefix, response);
        if (!response.data[u"item"].isObject())
            throw AppException(AppExceptionKind::unknown, QStringLiteral("Add watchlist item: malformed response"));
        // Returns the item as the server reports it, not the one passed in.
        co_return WatchlistItem::fromJson(response.data[u"item"].toObject());
    } catch (...) {
        rethrow(std::current_exception(), line, prefix);
    }
}

QCoro::Task<> WatchlistRepository::toggleFavorite(QString watchlistId, QString symbol, bool isFavorite)
{
    const QString prefix = QStringLiteral("Failed to toggle favorite: ");
    const QString line = QStringLiteral("Error toggling favorite");
    try {
        // The flag is sent as the state to set; nothing is read or flipped here, so repeating a
        // call asks for the same state. It posts to the same path as adding an item, without a
        // stock name.
        const QJsonObject body {{QStringLiteral("symbol"), symbol}, {QStringLiteral("isFavorite"), isFavorite}};
        RestRequest outgoing = makeRequest("POST", itemsPath(watchlistId), body);
        const RestResponse response = co_await send(std::move(outgoing));
        if (!accepted(response, {200, 201}))
            refuseReply(prefix, response);
    } catch (...) {
        rethrow(std::current_exception(), line, prefix);
    }
}

QCoro::Task<> WatchlistRepository::deleteWatchlistItem(QString watchlistId, QString symbol)
{
    const QString prefix = QStringLiteral("Failed to delete watchlist item: ");
    const QString line = QStringLiteral("Error deleting watchlist item");
    try {
        RestRequest outgoing = makeRequest("DELETE", itemPath(watchlistId, symbol));
        const RestResponse response = co_await send(std::move(outgoing));
        // As with lists, an item that is already missing counts as deleted.
        if (!accepted(response, {200, 404}))
            refuseReply(prefix, response);
    } catch (...) {
        rethrow(std::current_exception(), line, prefix);
    }
}

QCoro::Task<> WatchlistRepository::updateAlertSettings(
    QString watchlistId, QString symbol, bool enabled, AlertType type, std::optional<Decimal> value)
{
    const QString line = QStringLiteral("Error updating alert settings");
    try {
        const QString path = itemPath(watchlistId, symbol) + QStringLiteral("/alert");
        // Either condition switches the alert off, and the value is then ignored. This has to come
        // before the check for a value, since switching off needs none. A 404 means there was no
        // alert to remove.
        if (!enabled || type == AlertType::none) {
            RestRequest outgoing = makeRequest("DELETE", path);
            const RestResponse response = co_await send(std::move(outgoing));
            if (!accepted(response, {200, 404}))
                refuseReply(QStringLiteral("Failed to disable alert: "), response);
            co_return;
        }
        // Tests presence, not size: a threshold of 0 is accepted, while an absent one fails before
        // any request is sent.
        if (!value)
            throw AppException(AppExceptionKind::unknown, QStringLiteral("alertValue is required to enable an alert"));
        // Doubles only on the wire; the threshold stays exact until here.
        const QJsonObject body {
            {QStringLiteral("alertType"), alertTypeWire(type)}, {QStringLiteral("alertValue"), value->toDouble()}};
        RestRequest outgoing = makeRequest("PUT", path, body);
        const RestResponse response = co_await send(std::move(outgoing));
        if (response.statusCode != 200)
            refuseReply(QStringLiteral("Failed to set alert: "), response);
    } catch (...) {
        rethrow(std::current_exception(), line, QStringLiteral("Failed to update alert settings: "));
    }
}

// Gathers the items with an alert from every list. The result follows the order of the lists and
// of the items within each, whichever reply comes first, and a symbol with alerts in two lists
// appears twice.
QCoro::Task<QList<WatchlistItem>> WatchlistRepository::getStockAlerts()
{
    const QString line = QStringLiteral("Error fetching stock alerts");
    try {
        const QList<Watchlist> lists = co_await getWatchlists();
        // All requests in flight at once: the tasks start when made.
        std::vector<QCoro::Task<QList<WatchlistItem>>> loads;
        loads.reserve(lists.size());
        for (const Watchlist &list : lists)
            loads.push_back(getWatchlistItems(list.id));
        QList<WatchlistItem> alerts;
        std::exception_ptr firstFailure;
        // Each load is awaited even after one has failed, so none is still running when this
        // returns or throws. If the second of three lists fails, the third is still awaited, then
        // the second's error is thrown and the alerts gathered are dropped. With several failures
        // the first in list order wins, not the first in time.
        for (auto &load : loads) {
            try {
                // Held in a local: a range-for over a co_await loses its temporary here.
                const QList<WatchlistItem> items = co_await std::move(load);
                for (const WatchlistItem &item : items) {
                    if (item.alertEnabled)
                        alerts.append(item);
                }
            } catch (...) {
                if (!firstFailure)
                    firstFailure = std::current_exception();
            }
        }
        if (firstFailure)
            std::rethrow_exception(firstFailure);
        co_return alerts;
    } catch (...) {
        // Does not use rethrow, because an AppException may need a prefix here as well. A refused
        // items reply reads "Failed to fetch stock alerts: Failed to fetch watchlist items: " plus
        // its text, with kind and status code kept.
        const std::exception_ptr error = std::current_exception();
        AppLogger::e(line, errorText(error));
        try {
            std::rethrow_exception(error);
        } catch (const AppException &failure) {
            // Its own sentences and the client's pass; the others take the prefix.
            if (failure.message().startsWith(QLatin1String("Failed to")))
                throw AppException(failure.kind(), QStringLiteral("Failed to fetch stock alerts: ") + failure.message(),
                    failure.statusCode());
            // An AppException whose message does not start with "Failed to" leaves unchanged.
            throw;
        } catch (const std::exception &other) {
            throw AppException(
                AppExceptionKind::unknown, QStringLiteral("Failed to fetch stock alerts: ") + errorText(other));
        }
    }
}

} // namespace tessaron
