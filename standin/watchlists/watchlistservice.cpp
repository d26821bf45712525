/*
 * Keeps each user's watchlists as one JSON document in a file of their own, answers the
 * /api/watchlists routes from it and turns price and volume alerts into inbox notices. Each
 * request is tied to a uid by its token, and a changing request reads the whole document, edits a
 * copy of its lists and writes it back. Market ticks drive checkAlerts, which walks the same files
 * and marks alerts as triggered until a PUT or DELETE on the alert clears the mark. The demo
 * seeding writes the same document shape through the same helpers, so seeded and user-made lists
 * are handled alike.
 */
#include "standin/watchlists/watchlistservice.h"

#include "core/base/clock.h"
#include "core/base/decimal.h"
#include "standin/core/apiroutes.h"
#include "standin/core/datadir.h"
#include "standin/core/request.h"
#include "standin/core/response.h"
#include "standin/core/server.h"
#include "standin/core/standinlogging.h"
#include "standin/core/tokenverifier.h"
#include "standin/market/marketservice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QUuid>

#include <cmath>
#include <functional>
#include <memory>

namespace tessaron::standin {

namespace {

// A stored document is {"lists": [...]}, and each list holds its own "items" array. The items key
// also names the array in the GET replies.
const QString kLists = QStringLiteral("lists");
const QString kItems = QStringLiteral("items");

// Times are stored as UTC text with milliseconds, so stored stamps share one format whatever the
// machine's time zone.
QString nowText(const Clock &clock)
{
    return clock.now().toUTC().toString(Qt::ISODateWithMs);
}

// The index of the list with `id` in the user's lists; 404 when none.
qsizetype listIndex(const QJsonArray &lists, const QString &id)
{
    for (qsizetype i = 0; i < lists.size(); ++i) {
        if (lists[i][u"id"].toString() == id)
            return i;
    }
    // Inside an edit passed to change this throw comes before the write, so an unknown id leaves
    // the stored file untouched.
    throw ApiError(404, QStringLiteral("not_found"));
}

// Gives -1 instead of throwing, because adding an item treats a missing symbol as a new row while
// the delete and alert routes turn it into a 404.
qsizetype itemIndex(const QJsonArray &items, const QString &symbol)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i][u"symbol"].toString() == symbol)
            return i;
    }
    return -1;
}

// Returns the trimmed name or throws a 400. Trimming comes before the checks, so a name of spaces
// only counts as empty and outer spaces don't count towards the length limit.
QString validName(const QJsonValue &value)
{
    const QString name = value.toString().trimmed();
    // A number, null or a missing field is refused here too, since toString gives an empty text
    // for anything that isn't a string.
    if (!value.isString() || name.isEmpty() || name.size() > WatchlistService::MaxNameLength)
        throw ApiError(400, QStringLiteral("invalid_name"));
    return name;
}

// A list row as "GET /api/watchlists" answers it: without its items.
QJsonObject listRow(QJsonObject list)
{
    // The list comes in by value, so dropping the items here doesn't touch the stored one.
    list.remove(kItems);
    return list;
}

// The types a client may set. "none" is left out because it marks an item without an alert. A new
// type needs a branch in alertMet as well, or it would be accepted and never fire.
bool isAlertType(const QString &type)
{
    return type == u"priceAbove" || type == u"priceBelow" || type == u"percentageChange" || type == u"volumeChange";
}

// Whether the quote meets the alert; thresholds compared exactly.
bool alertMet(const QString &type, Decimal threshold, const Quote &quote)
{
    const std::optional<Decimal> ltp = Decimal::fromDouble(quote.ltp);
    const std::optional<Decimal> previous = Decimal::fromDouble(quote.previousClose);
    // Both prices must convert, even for the types that use only one of them; otherwise the alert
    // counts as not met.
    if (!ltp || !previous)
        return false;
    // Both price limits are inclusive: a price equal to the threshold already meets the alert.
    if (type == u"priceAbove")
        return *ltp >= threshold;
    if (type == u"priceBelow")
        return *ltp <= threshold;
    if (type == u"percentageChange") {
        // A percentage needs a positive base; this also keeps the division below from dividing by
        // zero.
        if (*previous <= Decimal::fromInt(0))
            return false;
        // The sign is dropped, so one threshold covers rises and falls. With a previous close of
        // 200 and a price of 190 this gives -10 * 100 / 200 = -5, then 5, which meets a threshold
        // of 5.
        Decimal percent = (*ltp - *previous) * Decimal::fromInt(100) / *previous;
        if (percent < Decimal::fromInt(0))
            percent = -percent;
        return percent >= threshold;
    }
    // Despite the type's name, the volume itself is compared with the threshold, not its change
    // from an earlier day.
    if (type == u"volumeChange")
        return Decimal::fromInt(quote.volume) >= threshold;
    // Reached by "none" and by unknown types in a stored file; they never fire.
    return false;
}

using Handler = std::function<QJsonObject(const Request &, const QString &uid)>;

} // namespace

// The market is held by reference and must outlive the service. The inbox may be an empty
// function; checkAlerts tests it before each call.
WatchlistService::WatchlistService(
    MarketService &market, const DataDir &dataDir, Clock &clock, InboxSink inbox, QObject *parent)
    : QObject(parent),
      m_market(market),
      m_folder(dataDir.path(QStringLiteral("watchlists"))),
      m_clock(clock),
      m_inbox(std::move(inbox))
{
}

namespace {

// The uid's bytes in a form safe for any file system.
QString userFile(const QString &folder, const QString &uid)
{
    // The URL form of Base64 uses '-' and '_' where the plain one has '+' and '/', so a uid can't
    // add a path separator. The uid "abc" becomes "YWJj.json". checkAlerts decodes the name back
    // to the uid, so both must change together.
    return folder + QLatin1Char('/')
        + QString::fromLatin1(uid.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals))
        + QStringLiteral(".json");
}

// Stores a document so that only the owner can enter its folder. Returns false when the folder
// can't be made or the file can't be opened or committed.
bool writeOwnerOnly(const QString &folder, const QString &file, const QJsonObject &document)
{
    if (!QDir().mkpath(folder))
        return false;
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves the earlier document whole instead of half a new one.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // Set before the content goes in, so the user's data isn't written under the default
    // permissions first.
    out.setPermissions(DataDir::OwnerOnly);
    out.write(QJsonDocument(document).toJson(QJsonDocument::Compact));
    // Commit also fails when an earlier write failed, which is why the result of write isn't
    // checked by itself.
    return out.commit();
}

// An item with no alert and no star, in the same shape as the POST route builds. The empty
// stockName is filled in with the company name when the item is read with its quote.
QJsonObject demoItem(const QString &listId, const QString &symbol, int position, const QString &now)
{
    return {{QStringLiteral("watchlistId"), listId}, {QStringLiteral("symbol"), symbol},
        {QStringLiteral("stockName"), QString()}, {QStringLiteral("alertEnabled"), false},
        {QStringLiteral("alertType"), QStringLiteral("none")}, {QStringLiteral("alertValue"), QJsonValue()},
        {QStringLiteral("alertTriggered"), false}, {QStringLiteral("lastTriggeredAt"), QJsonValue()},
        {QStringLiteral("isFavorite"), false}, {QStringLiteral("position"), position},
        {QStringLiteral("createdAt"), now}, {QStringLiteral("updatedAt"), now}};
}

} // namespace

// Writes two demo lists for a user who has no file yet. Returns true when the file exists already
// or was written now, false when there are too few symbols or the write failed.
bool seedDemoWatchlists(const DataDir &dataDir, const QString &uid, const QStringList &symbols, const QDateTime &now)
{
    const QString folder = dataDir.path(QStringLiteral("watchlists"));
    const QString file = userFile(folder, uid);
    // An existing file is never overwritten, so a user's own changes survive another seeding. Four
    // symbols are the least needed: three for the first list and symbols[3] for the second.
    if (QFile::exists(file) || symbols.size() < 4)
        return QFile::exists(file);
    const QString at = now.toUTC().toString(Qt::ISODateWithMs);
    QJsonObject alerted = demoItem(QStringLiteral("demo-core"), symbols[0], 0, at);
    alerted.insert(QStringLiteral("alertEnabled"), true);
    alerted.insert(QStringLiteral("alertType"), QStringLiteral("percentageChange"));
    // For this type the value is in percent: it fires on a move of 5 percent or more either way
    // from the previous close.
    alerted.insert(QStringLiteral("alertValue"), 5);
    QJsonArray coreItems {alerted, demoItem(QStringLiteral("demo-core"), symbols[1], 1, at),
        demoItem(QStringLiteral("demo-core"), symbols[2], 2, at)};
    // A fuller list where the market has the stocks: starred stocks and an
    // alert of each kind, the price-above one already hit.
    const auto extra = [&](int index, bool starred, const char *type, double value, bool hit) {
        // The position is the number of items so far, so the first extra, symbols[4], gets
        // position 3 although its index is 4.
        QJsonObject item = demoItem(QStringLiteral("demo-core"), symbols[index], int(coreItems.size()), at);
        item.insert(QStringLiteral("isFavorite"), starred);
        if (qstrcmp(type, "none") != 0) {
            item.insert(QStringLiteral("alertEnabled"), true);
            item.insert(QStringLiteral("alertType"), QLatin1String(type));
            item.insert(QStringLiteral("alertValue"), value);
            item.insert(QStringLiteral("alertTriggered"), hit);
            item.insert(QStringLiteral("lastTriggeredAt"), hit ? QJsonValue(at) : QJsonValue());
        }
        coreItems.append(item);
    };
    // The highest index used below is 11, hence at least 12 symbols. Index 3 is skipped because it
    // belongs to the second list.
    if (symbols.size() >= 12) {
        // Stored as already triggered, so checkAlerts passes over it and sends no notice for it.
        extra(4, true, "priceAbove", 1, true);
        extra(5, false, "priceBelow", 1, false);
        extra(6, false, "volumeChange", 50000000, false);
        extra(7, true, "none", 0, false);
        extra(8, false, "none", 0, false);
        extra(9, false, "none", 0, false);
        extra(10, false, "none", 0, false);
        extra(11, false, "none", 0, false);
    }
    // Both stamps are the seeding time, and the position must match the list's place in the array
    // below.
    const auto list = [&](const char *id, const char *name, bool isDefault, int position, QJsonArray items) {
        return QJsonObject {{QStringLiteral("id"), QLatin1String(id)}, {QStringLiteral("name"), QLatin1String(name)},
            {QStringLiteral("isDefault"), isDefault}, {QStringLiteral("position"), position},
            {QStringLiteral("createdAt"), at}, {QStringLiteral("updatedAt"), at}, {kItems, items}};
    };
    const QJsonArray lists {
        list("demo-core", "Core Holdings", true, 0, coreItems),
        list("demo-ideas", "Ideas", false, 1, {demoItem(QStringLiteral("demo-ideas"), symbols[3], 0, at)}),
    };
    return writeOwnerOnly(folder, file, QJsonObject {{kLists, lists}});
}

QString WatchlistService::fileOf(const QString &uid) const
{
    return userFile(m_folder, uid);
}

// A missing, unreadable or damaged file gives an empty object, so callers see a user without lists
// and need no error path. Only the last two cases are logged, since a missing file is normal for a
// new user.
QJsonObject WatchlistService::read(const QString &uid) const
{
    QFile file(fileOf(uid));
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcStandin).noquote() << "Cannot read a user's watchlists; read as none:" << file.errorString();
        return {};
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject()) {
        qCWarning(lcStandin).noquote() << "Damaged watchlists were read as none:" << QFileInfo(file).fileName();
        return {};
    }
    return document.object();
}

bool WatchlistService::write(const QString &uid, const QJsonObject &document) const
{
    return writeOwnerOnly(m_folder, fileOf(uid), document);
}

// Runs on each market tick over the files of all users. Every alert that is newly met is marked,
// reported to the inbox once and stored.
void WatchlistService::checkAlerts()
{
    const QStringList files = QDir(m_folder).entryList({QStringLiteral("*.json")}, QDir::Files);
    // Taken once, so all alerts hit in the same pass carry the same time.
    const QString now = nowText(m_clock);
    for (const QString &name : files) {
        // Reverses userFile: the last five characters, ".json", are cut off and the rest is
        // decoded to the uid that read, write and the inbox expect.
        const QString uid = QString::fromUtf8(QByteArray::fromBase64(
            name.chopped(5).toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
        QJsonObject document = read(uid);
        QJsonArray lists = document.value(kLists).toArray();
        bool changed = false;
        for (qsizetype l = 0; l < lists.size(); ++l) {
            QJsonObject list = lists[l].toObject();
            QJsonArray items = list.value(kItems).toArray();
            for (qsizetype i = 0; i < items.size(); ++i) {
                QJsonObject item = items[i].toObject();
                // The triggered mark makes an alert fire once. Without this test, a price staying
                // beyond its threshold would send a notice on every tick.
                if (!item.value(u"alertEnabled").toBool() || item.value(u"alertTriggered").toBool())
                    continue;
                const QString type = item.value(u"alertType").toString();
                const std::optional<Decimal> threshold = Decimal::fromDouble(item.value(u"alertValue").toDouble());
                const QString symbol = item.value(u"symbol").toString();
                const int security = m_market.data().universe().indexOfSymbol(symbol);
                // A symbol the market doesn't know has no quote, so its alert is left as it is.
                if (!threshold || security < 0)
                    continue;
                const Quote quote = m_market.quote(security);
                if (!alertMet(type, *threshold, quote))
                    continue;
                item.insert(QStringLiteral("alertTriggered"), true);
                item.insert(QStringLiteral("lastTriggeredAt"), now);
                // The JSON values are copies, so the change has to be put back level by level:
                // item, items, list, lists, document. Leaving out one step would lose the mark,
                // and the alert would fire again on the next tick.
                items[i] = item;
                changed = true;
                if (m_inbox) {
                    m_inbox(uid,
                        QJsonObject {{QStringLiteral("type"), QStringLiteral("watchlist_alert")},
                            {QStringLiteral("title"), symbol + QStringLiteral(" alert")},
                            {QStringLiteral("body"),
                                QStringLiteral("%1 is at Rs %2").arg(symbol, QString::number(quote.ltp, 'f', 2))},
                            {QStringLiteral("data"),
                                QJsonObject {{QStringLiteral("symbol"), symbol},
                                    {QStringLiteral("watchlistId"), list.value(u"id").toString()},
                                    {QStringLiteral("alertType"), type},
                                    {QStringLiteral("alertValue"), item.value(u"alertValue")},
                                    {QStringLiteral("ltp"), quote.ltp}}}});
                }
            }
            list.insert(kItems, items);
            lists[l] = list;
        }
        // Ticks on which nothing fires write no files.
        if (changed) {
            document.insert(kLists, lists);
            write(uid, document);
        }
    }
}

void WatchlistService::registerRoutes(Server &server, const TokenVerifier &verifier)
{
    // Wraps a handler with what all routes share: the token is checked first, the handler gets its
    // uid from the verified claims and not from the path or body, and an ApiError becomes a reply
    // with its status and an "error" field. The verifier is captured by reference and must outlive
    // the routes.
    const auto add = [&server, &verifier](const char *method, const QString &path, Handler handler) {
        server.addRoute(QLatin1String(method), path, [&verifier, handler = std::move(handler)](const Request &request) {
            try {
                const auto claims = verifier.verify(request.bearerToken);
                if (!claims)
                    throw ApiError(401, QStringLiteral("unauthenticated"));
                return Response::json(handler(request, claims->uid));
            } catch (const ApiError &error) {
                return Response::json(error.status(), QJsonObject {{QStringLiteral("error"), error.message()}});
            }
        });
    };
    // The handlers keep this plain pointer, so the service has to live as long as the server can
    // call its routes.
    WatchlistService *self = this;
    // Reads, changes and stores one user's document; a refusal stores nothing.
    const auto change = [self](const QString &uid, const std::function<QJsonObject(QJsonArray &)> &edit) {
        QJsonObject document = self->read(uid);
        QJsonArray lists = document.value(kLists).toArray();
        // An edit refuses by throwing, which skips the write below. It works on a copy, so the
        // array must be inserted into the document again afterwards.
        QJsonObject reply = edit(lists);
        document.insert(kLists, lists);
        // The reply is handed out only after the write succeeded, so a client isn't told of a
        // change that was not stored.
        if (!self->write(uid, document))
            throw ApiError(500, QStringLiteral("storage_failed"));
        return reply;
    };
    // An item with the quote of the moment.
    const auto withQuote = [self](QJsonObject item) {
        const QString symbol = item.value(u"symbol").toString();
        const int security = self->m_market.data().universe().indexOfSymbol(symbol);
        // The item goes out with its stored fields only; a symbol the market doesn't know is no
        // error when reading.
        if (security < 0)
            return item;
        const Quote quote = self->m_market.quote(security);
        const Security &stock = self->m_market.data().universe().securities()[std::size_t(security)];
        // A name the client stored wins over the company name, which only fills an empty one.
        if (item.value(u"stockName").toString().isEmpty())
            item.insert(QStringLiteral("stockName"), stock.companyName);
        item.insert(QStringLiteral("sector"), self->m_market.data().universe().sectorOf(stock).name);
        item.insert(QStringLiteral("lastTradedPrice"), quote.ltp);
        item.insert(QStringLiteral("previousClose"), quote.previousClose);
        item.insert(QStringLiteral("high"), quote.high);
        item.insert(QStringLiteral("low"), quote.low);
        item.insert(QStringLiteral("change"), quote.change());
        item.insert(QStringLiteral("changePercent"), quote.percentChange());
        return item;
    };

    const QString base = QStringLiteral("/api/watchlists");
    // A user without a file gets an empty array, not an error.
    add("GET", base, [self](const Request &, const QString &uid) {
        QJsonArray rows;
        for (const QJsonValue list : self->read(uid).value(kLists).toArray())
            rows.append(listRow(list.toObject()));
        return QJsonObject {{kItems, rows}};
    });
    add("POST", base, [self, change](const Request &request, const QString &uid) {
        const std::optional<QJsonObject> body = request.jsonObject();
        // A missing or malformed body becomes a null value, which validName refuses with a 400
        // before any file is read.
        const QString name = validName(body ? body->value(u"name") : QJsonValue());
        return change(uid, [&](QJsonArray &lists) {
            // Counted on the lists just read from the file; at the limit nothing is appended or
            // written.
            if (lists.size() >= MaxLists)
                throw ApiError(400, QStringLiteral("limit_reached"));
            const QString now = nowText(self->m_clock);
            // The first list a user makes becomes the default. Positions count from 0, so with two
            // lists stored the new one gets position 2.
            const QJsonObject list {{QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces)},
                {QStringLiteral("name"), name}, {QStringLiteral("isDefault"), lists.isEmpty()},
                {QStringLiteral("position"), int(lists.size())}, {QStringLiteral("createdAt"), now},
                {QStringLiteral("updatedAt"), now}, {kItems, QJsonArray()}};
            lists.append(list);
            return QJsonObject {{QStringLiteral("item"), listRow(list)}};
        });
    });
    add("PATCH", base + QStringLiteral("/{id}"), [self, change](const Request &request, const QString &uid) {
        const QJsonObject body = request.jsonObject().value_or(QJsonObject());
        return change(uid, [&](QJsonArray &lists) {
            const qsizetype at = listIndex(lists, request.param(QStringLiteral("id")));
            QJsonObject list = lists[at].toObject();
            // A missing name keeps the old one, while a name that is present but invalid refuses
            // the whole change, including the default flag.
            if (body.contains(u"name"))
                list.insert(QStringLiteral("name"), validName(body.value(u"name")));
            // Only true has an effect: it moves the default to this list and clears it on the
            // others. False, or a value that isn't a bool, leaves the flags alone.
            if (body.value(u"isDefault").toBool()) {
                for (qsizetype i = 0; i < lists.size(); ++i) {
                    QJsonObject other = lists[i].toObject();
                    other.insert(QStringLiteral("isDefault"), i == at);
                    lists[i] = other;
                }
                // The copy in list was taken before the loop and replaces lists[at] below, so it
                // needs the flag too, or the loop's value for this list would be overwritten.
                list.insert(QStringLiteral("isDefault"), true);
            }
            list.insert(QStringLiteral("updatedAt"), nowText(self->m_clock));
            lists[at] = list;
            return QJsonObject {{QStringLiteral("item"), listRow(list)}};
        });
    });
    add("DELETE", base + QStringLiteral("/{id}"), [change](const Request &request, const QString &uid) {
        return change(uid, [&](QJsonArray &lists) {
            // The lookup throws its 404 before anything is removed. The items go with the list,
            // since they are stored inside it.
            lists.removeAt(listIndex(lists, request.param(QStringLiteral("id"))));
            return QJsonObject {{QStringLiteral("deleted"), true}};
        });
    });
    add("GET", base + QStringLiteral("/{id}/items"), [self, withQuote](const Request &request, const QString &uid) {
        const QJsonArray lists = self->read(uid).value(kLists).toArray();
        QJsonArray rows;
        // Quotes are looked up for each request and merged into the reply only; this route doesn't
        // write the file.
        for (const QJsonValue item : lists[listIndex(lists, request.param(QStringLiteral("id")))][kItems].toArray())
            rows.append(withQuote(item.toObject()));
        return QJsonObject {{kItems, rows}};
    });
    add("POST", base + QStringLiteral("/{id}/items"),
        [self, change, withQuote](const Request &request, const QString &uid) {
            const QJsonObject body = request.jsonObject().value_or(QJsonObject());
            // Brought to one form before the lookup and the duplicate check, so " abc " and "ABC"
            // lead to the same item.
            const QString symbol = body.value(u"symbol").toString().trimmed().toUpper();
            if (self->m_market.data().universe().indexOfSymbol(symbol) < 0)
                throw ApiError(400, QStringLiteral("unknown_symbol"));
            return change(uid, [&](QJsonArray &lists) {
                const qsizetype at = listIndex(lists, request.param(QStringLiteral("id")));
                QJsonObject list = lists[at].toObject();
                QJsonArray items = list.value(kItems).toArray();
                const QString now = nowText(self->m_clock);
                qsizetype index = itemIndex(items, symbol);
                QJsonObject item;
                if (index >= 0) {
                    // A listed symbol again: an update of its flags.
                    item = items[index].toObject();
                } else {
                    // There is no updatedAt here because it is set below for new and existing
                    // items alike.
                    item = {{QStringLiteral("watchlistId"), list.value(u"id")}, {QStringLiteral("symbol"), symbol},
                        {QStringLiteral("stockName"), QString()}, {QStringLiteral("alertEnabled"), false},
                        {QStringLiteral("alertType"), QStringLiteral("none")},
                        {QStringLiteral("alertValue"), QJsonValue()}, {QStringLiteral("alertTriggered"), false},
                        {QStringLiteral("lastTriggeredAt"), QJsonValue()}, {QStringLiteral("isFavorite"), false},
                        {QStringLiteral("position"), int(items.size())}, {QStringLiteral("createdAt"), now}};
                    // Appended before its flags are set so that index points at a real element;
                    // the finished item then replaces this one.
                    items.append(item);
                    index = items.size() - 1;
                }
                // Optional fields of the wrong type, and an empty name, are ignored rather than
                // refused, so an update keeps the values it doesn't mention.
                if (body.value(u"stockName").isString() && !body.value(u"stockName").toString().isEmpty())
                    item.insert(QStringLiteral("stockName"), body.value(u"stockName").toString());
                if (body.value(u"isFavorite").isBool())
                    item.insert(QStringLiteral("isFavorite"), body.value(u"isFavorite").toBool());
                item.insert(QStringLiteral("updatedAt"), now);
                items[index] = item;
                list.insert(kItems, items);
                lists[at] = list;
                // The quote is added after the plain item went into the list, so prices reach the
                // reply but not the file.
                return QJsonObject {{QStringLiteral("item"), withQuote(item)}};
            });
        });
    add("DELETE", base + QStringLiteral("/{id}/items/{symbol}"), [change](const Request &request, const QString &uid) {
        return change(uid, [&](QJsonArray &lists) {
            const qsizetype at = listIndex(lists, request.param(QStringLiteral("id")));
            QJsonObject list = lists[at].toObject();
            QJsonArray items = list.value(kItems).toArray();
            const qsizetype index = itemIndex(items, request.param(QStringLiteral("symbol")));
            // Unlike deleting an alert, deleting an item that isn't listed is an error.
            if (index < 0)
                throw ApiError(404, QStringLiteral("not_found"));
            items.removeAt(index);
            list.insert(kItems, items);
            lists[at] = list;
            return QJsonObject {{QStringLiteral("deleted"), true}};
        });
    });
    // The alert of one item: PUT sets it (and re-arms it), DELETE removes it.
    const auto alert = [change](const Request &request, const QString &uid, const std::optional<QJsonObject> &set) {
        // With a value in set the alert is replaced, without one it goes back to "none" and null.
        // Both ways share the lookup, so an unknown list or symbol gives a 404 either way.
        return change(uid, [&](QJsonArray &lists) {
            const qsizetype at = listIndex(lists, request.param(QStringLiteral("id")));
            QJsonObject list = lists[at].toObject();
            QJsonArray items = list.value(kItems).toArray();
            const qsizetype index = itemIndex(items, request.param(QStringLiteral("symbol")));
            if (index < 0)
                throw ApiError(404, QStringLiteral("not_found"));
            QJsonObject item = items[index].toObject();
            item.insert(QStringLiteral("alertEnabled"), set.has_value());
            item.insert(QStringLiteral("alertType"), set ? set->value(u"alertType") : QStringLiteral("none"));
            item.insert(QStringLiteral("alertValue"), set ? set->value(u"alertValue") : QJsonValue());
            // Clearing the mark lets checkAlerts look at the item again. If the price already
            // meets the new threshold, the next tick fires it.
            item.insert(QStringLiteral("alertTriggered"), false);
            item.insert(QStringLiteral("lastTriggeredAt"), QJsonValue());
            items[index] = item;
            list.insert(kItems, items);
            lists[at] = list;
            return QJsonObject {{QStringLiteral("item"), item}};
        });
    };
    const QString alertPath = base + QStringLiteral("/{id}/items/{symbol}/alert");
    add("PUT", alertPath, [alert](const Request &request, const QString &uid) {
        const QJsonObject body = request.jsonObject().value_or(QJsonObject());
        const QJsonValue value = body.value(u"alertValue");
        // The value must be a JSON number above zero: "5" as text, 0 and -5 are all refused. A
        // fall in percent is asked for with a positive value too, since alertMet compares the size
        // of the move.
        if (!isAlertType(body.value(u"alertType").toString()) || !value.isDouble() || !std::isfinite(value.toDouble())
            || value.toDouble() <= 0)
            throw ApiError(400, QStringLiteral("invalid_alert"));
        // Only these two fields are passed on, so a client can't set the triggered mark or its
        // time through the body.
        return alert(request, uid,
            QJsonObject {
                {QStringLiteral("alertType"), body.value(u"alertType")}, {QStringLiteral("alertValue"), value}});
    });
    // Succeeds as well for an item that has no alert, as the same reset values are simply stored
    // again.
    add("DELETE", alertPath,
        [alert](const Request &request, const QString &uid) { return alert(request, uid, std::nullopt); });
}

void registerWatchlistRoutes(Server &server, MarketService &market, const TokenVerifier &verifier,
    const DataDir &dataDir, Clock &clock, InboxSink inbox)
{
    // The market becomes the QObject parent and deletes the service with itself, so the service
    // never outlives the market it refers to.
    auto *service = new WatchlistService(market, dataDir, clock, std::move(inbox), &market);
    service->registerRoutes(server, verifier);
    // Each tick starts one pass over the alerts. Qt drops the connection when either object is
    // destroyed.
    QObject::connect(&market, &MarketService::ticked, service, &WatchlistService::checkAlerts);
}

} // namespace tessaron::standin

#include "moc_watchlistservice.cpp"
