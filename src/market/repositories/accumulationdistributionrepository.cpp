/*
 * Loads broker accumulation and distribution lists and the top brokers, and turns success and
 * failure alike into response values. The four REST list methods only fill a ListRequest;
 * fetchList builds the query, sends it and hands the body to parseBrokerAnalysisResponse. fetchAll
 * reads a Firestore collection instead and resumes after a document id. Paged calls take the rows
 * the caller already holds and return them joined with the new ones. fetchTopBrokers combines two
 * fetchTopBrokerSide calls, which throw on failure and leave the wording to it.
 */
#include "market/repositories/accumulationdistributionrepository.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
#include "core/errors/appexception.h"
#include "core/firebase/firestore.h"
#include "market/models/lenientjson.h"
#include "market/models/replyrows.h"
#include "market/repositories/marketrecordsfetch.h"
#include "market/utils/jsonreaders.h"

#include <QJsonArray>
#include <QSet>

namespace tessaron {

namespace {

// Shown for status 503 by both fetchList and fetchTopBrokers.
const QString kPreparing = QStringLiteral("Broker analysis data is being prepared. Please try again shortly.");

// A failure may carry no response at all; that matches no status.
bool isStatus(const RestFailure &failure, int status)
{
    return failure.response() && failure.response()->statusCode == status;
}

// Pads each part to a fixed width, so 5 March 2024 becomes 2024-03-05 whatever the locale.
QString dayText(const QDate &date)
{
    return QString::number(date.year()).rightJustified(4, QLatin1Char('0')) + QLatin1Char('-')
        + QString::number(date.month()).rightJustified(2, QLatin1Char('0')) + QLatin1Char('-')
        + QString::number(date.day()).rightJustified(2, QLatin1Char('0'));
}

// Quantities and amounts that are absent or unreadable count as 0, so an incomplete document still
// gives a row.
AccDistEntry entryFromDocument(const DocumentSnapshot &document)
{
    AccDistEntry entry;
    entry.symbol = asString(document.value(QStringLiteral("symbol")));
    entry.brokerId = asString(document.value(QStringLiteral("broker_id")));
    entry.brokerName = asString(document.value(QStringLiteral("broker_name")));
    entry.sector = asString(document.value(QStringLiteral("sector")));
    entry.buyQty = asInt(document.value(QStringLiteral("buy_qty"))).value_or(0);
    entry.sellQty = asInt(document.value(QStringLiteral("sell_qty"))).value_or(0);
    entry.buyAmt = asDouble(document.value(QStringLiteral("buy_amt"))).value_or(0.0);
    entry.sellAmt = asDouble(document.value(QStringLiteral("sell_amt"))).value_or(0.0);
    return entry;
}

// A side of the top brokers that the server refused (status in the text).
class TopBrokersStatusError : public std::runtime_error {
public:
    // A type of its own lets fetchTopBrokers word a refused side as a network error; as a plain
    // runtime_error it would end in the general handler. The text is stored as UTF-8 and read back
    // the same way there.
    explicit TopBrokersStatusError(int status)
        : std::runtime_error(QStringLiteral("top-brokers fetch failed: status=%1").arg(status).toStdString())
    {
    }
};

} // namespace

// A successful response with no rows passes, so an empty list and a failed load stay distinct.
void throwIfFailed(const AccDistResponse &response)
{
    if (!response.success)
        throw AppException(AppExceptionKind::unknown, response.error.value_or(QStringLiteral("Failed to fetch data")));
}

// Only stores the lazy handle; fetchAll is the one method that resolves it.
AccumulationDistributionRepository::AccumulationDistributionRepository(
    std::shared_ptr<RestClient> client, Lazy<Firestore> firestore)
    : m_client(std::move(client)), m_firestore(std::move(firestore))
{
}

// Defined here because the header only declares Firestore, while its full type is known in this
// file.
AccumulationDistributionRepository::~AccumulationDistributionRepository() = default;

// Parameters are taken by value because a coroutine can outlive the caller's arguments once it
// suspends.
QCoro::Task<AccDistResponse> AccumulationDistributionRepository::fetchAccumulators(
    AccDistTimeframe timeframe, AccDistFilter filter, int page, int pageSize, QList<AccDistEntry> existingEntries)
{
    // Filled by position, so the values must follow the field order of ListRequest; a new field in
    // the middle shifts every one of these calls.
    ListRequest request {QStringLiteral("/api/broker-analysis/accumulation"), timeframe, page, pageSize,
        std::move(filter), {}, std::nullopt, std::move(existingEntries)};
    QCoro::Task<AccDistResponse> task = fetchList(std::move(request));
    AccDistResponse response = co_await std::move(task);
    co_return response;
}

QCoro::Task<AccDistResponse> AccumulationDistributionRepository::fetchDistributors(
    AccDistTimeframe timeframe, AccDistFilter filter, int page, QList<AccDistEntry> existingEntries)
{
    ListRequest request {QStringLiteral("/api/broker-analysis/distribution"), timeframe, page, PageSize,
        std::move(filter), {}, std::nullopt, std::move(existingEntries)};
    QCoro::Task<AccDistResponse> task = fetchList(std::move(request));
    AccDistResponse response = co_await std::move(task);
    co_return response;
}

QCoro::Task<AccDistResponse> AccumulationDistributionRepository::fetchBySymbol(
    AccDistTimeframe timeframe, QString symbol, AccDistFilter filter)
{
    // Starts from page 1 with no earlier rows, so the result holds a single page for the symbol.
    // An empty symbol would leave the list unfiltered, since fetchList does not send it.
    ListRequest request {QStringLiteral("/api/broker-analysis/accumulation"), timeframe, 1, PageSize, std::move(filter),
        std::move(symbol), std::nullopt, {}};
    QCoro::Task<AccDistResponse> task = fetchList(std::move(request));
    AccDistResponse response = co_await std::move(task);
    co_return response;
}

QCoro::Task<AccDistResponse> AccumulationDistributionRepository::fetchByDate(QDate date, AccDistTimeframe timeframe,
    int page, QString symbol, AccDistFilter filter, QList<AccDistEntry> existingEntries)
{
    // With a date set, the timeframe no longer narrows the query; it only labels the response.
    ListRequest request {QStringLiteral("/api/broker-analysis/accumulation"), timeframe, page, PageSize,
        std::move(filter), std::move(symbol), date, std::move(existingEntries)};
    QCoro::Task<AccDistResponse> task = fetchList(std::move(request));
    AccDistResponse response = co_await std::move(task);
    co_return response;
}

QCoro::Task<AccDistResponse> AccumulationDistributionRepository::fetchList(ListRequest request)
{
    const QString key = accdisttimeframe::key(request.timeframe);
    RestQuery query {{QStringLiteral("page"), QString::number(request.page)},
        {QStringLiteral("size"), QString::number(request.pageSize)}};
    // A date replaces the duration: the same day is sent as start and end, and the two forms are
    // never combined.
    if (request.date) {
        query.append({QStringLiteral("start"), dayText(*request.date)});
        query.append({QStringLiteral("end"), dayText(*request.date)});
    } else {
        query.append({QStringLiteral("duration"), accdisttimeframe::duration(request.timeframe)});
    }
    if (!request.symbol.isEmpty())
        query.append({QStringLiteral("symbol"), request.symbol});
    if (!request.filter.sector.isEmpty())
        query.append({QStringLiteral("sector"), request.filter.sector});
    // Tests whether a limit is set, not its value, so a minimum of 0 is still sent.
    if (request.filter.minAccQty)
        query.append({QStringLiteral("minAccQty"), QString::number(*request.filter.minAccQty)});
    if (request.filter.maxAccQty)
        query.append({QStringLiteral("maxAccQty"), QString::number(*request.filter.maxAccQty)});

    try {
        QCoro::Task<RestResponse> call = m_client->get(request.path, query);
        const RestResponse response = co_await std::move(call);
        // A reply without a usable object body becomes a failure that names its status, before any
        // parsing.
        const auto body = objectBody(response);
        if (!body)
            co_return AccDistResponse::failure(
                key, QStringLiteral("Failed to fetch data: status=%1").arg(response.statusCode));
        co_return parseBrokerAnalysisResponse(*body, request.existingEntries, request.timeframe);
    } catch (const RestFailure &failure) {
        // A 503 means the figures are not ready yet, so it returns its own sentence and is not
        // logged as an error.
        if (isStatus(failure, 503))
            co_return AccDistResponse::failure(key, kPreparing);
        AppLogger::e(QStringLiteral("AccumulationDistributionRepository: REST fetch failed"),
            errorText(std::current_exception()));
        co_return AccDistResponse::failure(key, QStringLiteral("Network error: ") + failure.appException().message());
    } catch (...) {
        // Takes whatever is not a RestFailure, including the exception for too many rows that
        // parsing can throw.
        const QString text = errorText(std::current_exception());
        AppLogger::e(QStringLiteral("AccumulationDistributionRepository: parse failed"), text);
        co_return AccDistResponse::failure(key, QStringLiteral("Failed to fetch data: ") + text);
    }
}

AccDistResponse AccumulationDistributionRepository::parseBrokerAnalysisResponse(
    const QJsonObject &body, const QList<AccDistEntry> &existingEntries, AccDistTimeframe timeframe)
{
    using namespace lenientjson;
    // A missing object reads as an empty one, and both page numbers then fall back to 1, so a
    // reply without paging counts as the last page.
    const QJsonObject paging = body.value(QLatin1String("pagination")).toObject();
    const qint64 currentPage = integer(paging.value(QLatin1String("currentPage")), 1);
    const qint64 totalPages = integer(paging.value(QLatin1String("totalPages")), 1);
    const qint64 totalRows = integer(body.value(QLatin1String("summary")).toObject().value(QLatin1String("totalRows")));

    AccDistResponse response;
    response.success = true;
    response.timeframe = accdisttimeframe::key(timeframe);
    // Begins with the earlier rows and appends the new page, so the caller replaces its list with
    // the result. Appending the result instead would double the rows.
    response.entries = existingEntries;
    const QJsonArray content = body.value(QLatin1String("content")).toArray();
    // Checks the size of this page alone, before any row is converted; the earlier rows are not
    // counted.
    checkReplyRows(content.size(), QStringLiteral("content"));
    for (const QJsonValue &row : content) {
        if (row.isObject())
            response.entries.append(AccDistEntry::fromRest(row.toObject()));
    }
    response.hasMore = currentPage < totalPages;
    // For REST lists this holds the next page number, not a document id: page 2 of 5 gives 3. On
    // the last page it stays unset.
    if (response.hasMore)
        response.lastDocId = QString::number(currentPage + 1);
    // Without a positive total from the server, the number of rows gathered so far stands in.
    response.totalCount = totalRows < 1 ? response.entries.size() : totalRows;
    response.currentPage = currentPage;
    response.dateRange = optionalText(body.value(QLatin1String("dateRange")));
    return response;
}

QCoro::Task<AccDistResponse> AccumulationDistributionRepository::fetchAll(
    AccDistTimeframe timeframe, std::optional<QString> cursor, QList<AccDistEntry> existingEntries)
{
    const QString key = accdisttimeframe::key(timeframe);
    try {
        // A missing store raises a cancelled exception inside the try, so it reaches the caller as
        // a failure response like any other error.
        Firestore *firestore = m_firestore.get();
        if (!firestore)
            throw AppException::ofKind(AppExceptionKind::cancelled);
        const QString collection = QStringLiteral("broker_aggregates/data/") + key;
        bool restarted = false;
        std::optional<DocumentSnapshot> after;
        // The cursor is only an id, while the query below resumes from a full snapshot, so the
        // document has to be read first.
        if (cursor) {
            const DocumentReference cursorRef = firestore->doc(collection, *cursor);
            QCoro::Task<DocumentSnapshot> read = cursorRef.get();
            DocumentSnapshot cursorDoc = co_await std::move(read);
            if (cursorDoc.exists())
                after = std::move(cursorDoc);
            else
                restarted = true;
        }
        // With the cursor's document gone the list starts again from the top:
        // read past the rows already shown and leave those out.
        const int limit = restarted ? int(existingEntries.size()) + PageSize : PageSize;
        Query query = firestore->collection(collection)
                          .orderBy(QStringLiteral("acc_amt"), SortDirection::Descending)
                          .limit(limit);
        if (after)
            query = query.startAfter(*after);
        // Rows are matched by symbol and broker together, since one symbol can appear under
        // several brokers. The set stays empty in a normal read, so nothing is filtered out.
        QSet<QPair<QString, QString>> shown;
        if (restarted) {
            for (const AccDistEntry &entry : existingEntries)
                shown.insert({entry.symbol, entry.brokerId});
        }
        QCoro::Task<QuerySnapshot> run = query.get();
        const QuerySnapshot snapshot = co_await std::move(run);
        QList<AccDistEntry> page;
        QString lastId;
        // A full read is taken to mean that more may follow. If exactly 100 documents exist, the
        // next call finds none and ends in the empty-page branch below.
        bool more = snapshot.size() >= limit;
        for (const DocumentSnapshot &document : snapshot.documents()) {
            AccDistEntry entry = entryFromDocument(document);
            const bool seen = shown.contains({entry.symbol, entry.brokerId});
            // Reached only after a restart, when some shown rows have left the top and more than
            // 100 new ones were read. Leaving before lastId is updated keeps this row for the next
            // page; otherwise the next read would start after it and skip it.
            if (!seen && page.size() == PageSize) {
                more = true;
                break;
            }
            if (!seen)
                page.append(std::move(entry));
            // Skipped rows move the cursor too, so the next read does not go over them again.
            lastId = document.id();
        }
        // An empty first read is an empty list. On a later page the rows already shown are handed
        // back with the same cursor, so the list does not vanish from the caller.
        if (page.isEmpty()) {
            if (!cursor)
                co_return AccDistResponse::empty(key);
            AccDistResponse response = AccDistResponse::empty(key);
            response.entries = existingEntries;
            response.lastDocId = cursor;
            co_return response;
        }
        AccDistResponse response;
        response.success = true;
        response.timeframe = key;
        response.entries = existingEntries + page;
        response.hasMore = more;
        response.lastDocId = lastId;
        // Counts the rows loaded so far, not the whole collection.
        response.totalCount = response.entries.size();
        // Derived from the earlier rows: 200 of them at 100 a page make this page 3.
        response.currentPage = cursor ? existingEntries.size() / PageSize + 1 : 1;
        co_return response;
    } catch (...) {
        co_return AccDistResponse::failure(
            key, QStringLiteral("Failed to fetch data: ") + errorText(std::current_exception()));
    }
}

// Lets its exceptions out, unlike the public methods; fetchTopBrokers catches them and picks the
// sentence.
QCoro::Task<AccumulationDistributionRepository::TopBrokerSide> AccumulationDistributionRepository::fetchTopBrokerSide(
    QString duration, QString side, int limit)
{
    const RestQuery query {{QStringLiteral("duration"), duration}, {QStringLiteral("side"), side},
        {QStringLiteral("limit"), QString::number(limit)}};
    QCoro::Task<RestResponse> call = m_client->get(QStringLiteral("/api/broker-analysis/top-brokers"), query);
    const RestResponse response = co_await std::move(call);
    const auto body = objectBody(response);
    if (!body)
        throw TopBrokersStatusError(response.statusCode);
    TopBrokerSide result;
    const QJsonArray content = body->value(QLatin1String("content")).toArray();
    checkReplyRows(content.size(), QStringLiteral("content"));
    for (const QJsonValue &row : content) {
        if (!row.isObject())
            continue;
        const QJsonObject object = row.toObject();
        TopBrokerEntry entry {lenientjson::text(object.value(QLatin1String("brokerId"))),
            lenientjson::text(object.value(QLatin1String("brokerName"))),
            lenientjson::decimal(object.value(QLatin1String("amount")))};
        // A row without a broker id is dropped, as is one that is not an object, so a side can
        // hold fewer entries than the limit.
        if (!entry.brokerId.isEmpty())
            result.entries.append(entry);
    }
    result.dateRange = lenientjson::optionalText(body->value(QLatin1String("dateRange")));
    co_return result;
}

QCoro::Task<TopBrokersResponse> AccumulationDistributionRepository::fetchTopBrokers(
    int limit, AccDistTimeframe timeframe)
{
    const QString duration = accdisttimeframe::duration(timeframe);
    try {
        // Both sides at once; the result needs both.
        QCoro::Task<TopBrokerSide> buyTask = fetchTopBrokerSide(duration, QStringLiteral("buy"), limit);
        // A QCoro task starts running when it is created, so this request is under way before the
        // first one is awaited. Awaiting the buy side before this line would make the two run in
        // turn.
        QCoro::Task<TopBrokerSide> sellTask = fetchTopBrokerSide(duration, QStringLiteral("sell"), limit);
        // The buy side is awaited first, so its error is the one reported when both fail.
        TopBrokerSide buy = co_await std::move(buyTask);
        TopBrokerSide sell = co_await std::move(sellTask);
        TopBrokersResponse response;
        response.success = true;
        response.buyers = std::move(buy.entries);
        response.sellers = std::move(sell.entries);
        // Both sides cover the same duration, so the sell side's range serves when the buy side
        // has none.
        response.dateRange = buy.dateRange ? buy.dateRange : sell.dateRange;
        co_return response;
    } catch (const RestFailure &failure) {
        // Still being computed: the sentence that says so, not two empty tables.
        if (isStatus(failure, 503))
            co_return TopBrokersResponse::failure(kPreparing);
        AppLogger::e(
            QStringLiteral("AccumulationDistributionRepository.fetchTopBrokers"), errorText(std::current_exception()));
        co_return TopBrokersResponse::failure(QStringLiteral("Network error: ") + failure.appException().message());
    } catch (const TopBrokersStatusError &error) {
        AppLogger::e(
            QStringLiteral("AccumulationDistributionRepository.fetchTopBrokers"), errorText(std::current_exception()));
        co_return TopBrokersResponse::failure(QStringLiteral("Network error: ") + QString::fromUtf8(error.what()));
    } catch (...) {
        const QString text = errorText(std::current_exception());
        AppLogger::e(QStringLiteral("AccumulationDistributionRepository.fetchTopBrokers"), text);
        co_return TopBrokersResponse::failure(QStringLiteral("Failed to fetch top brokers: ") + text);
    }
}

} // namespace tessaron
