// Feeds arbitrary bytes to the market models' JSON readers: the first byte
// picks the reader, the rest is its JSON (or, for the REST client's
// decoder, any body). A reader either reads or refuses
// with JsonReadError (or TooManyRowsError for a list past the limit), and
// what it read written as JSON (the stock cache, the stored documents) reads
// back the same.
#include "core/network/rest/jsonreplydecoder.h"
#include "market/models/accdistentry.h"
#include "market/models/brokerhouse.h"
#include "market/models/brokersector.h"
#include "market/models/brokerstockentry.h"
#include "market/models/bulktransactionmodel.h"
#include "market/models/jsonreaderror.h"
#include "market/models/marketdepth.h"
#include "market/models/marketindexmodel.h"
#include "market/models/marketsummary.h"
#include "market/models/portfoliorecords.h"
#include "market/models/pricehistorymodel.h"
#include "market/models/rankingentry.h"
#include "market/models/replyrows.h"
#include "market/models/stockdetail.h"
#include "market/models/stockmodel.h"
#include "market/repositories/backendindexmapping.h"
#include "market/repositories/marketsummaryparsing.h"
#include "market/repositories/stocksnapshotcodec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

#include <cstdlib>

namespace {

using namespace tessaron;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The record read from json, and again from its own JSON form.
template <typename Model> void roundTrip(const QJsonObject &json)
{
    const Model read = Model::fromJson(json);
    check(Model::fromJson(read.toJson()) == read);
}

// A stock as the cache reads it back: its absent date texts read as empty.
StockModel asCached(StockModel stock)
{
    for (std::optional<QString> *date :
        {&stock.financialDataUpdatedAt, &stock.holdingListedDate, &stock.holdingUnlockingDate})
        *date = date->value_or(QString());
    return stock;
}

// The stored records are compared by their stored form: the live figures of
// a holding are never written.
template <typename Record, typename... Now> void storedRoundTrip(const QJsonObject &json, const Now &...now)
{
    const Record read = Record::fromJson(json.toVariantMap(), now...);
    const QVariantMap stored = read.toJson();
    check(Record::fromJson(stored, now...).toJson() == stored);
}

void read(unsigned char which, const QJsonObject &json)
{
    static const QDateTime now(QDate(2025, 1, 5), QTime(6, 0), QTimeZone::utc());
    switch (which % 16) {
    case 0: roundTrip<StockModel>(json); break;
    case 1: roundTrip<MarketIndexModel>(json); break;
    case 2: roundTrip<MarketSummary>(json); break;
    case 3: roundTrip<MarketDepth>(json); break;
    case 4: roundTrip<RankingEntry>(json); break;
    case 5:
        roundTrip<BrokerHouse>(json);
        roundTrip<BrokerSector>(json);
        break;
    case 6:
        roundTrip<PriceHistoryModel>(json);
        PriceHistoryModel::fromApi(json).formattedTurnover();
        break;
    case 7: {
        const StockDetail detail = StockDetail::fromJson(json);
        detail.latestDividendPct();
        detail.general.hasAnyData();
        break;
    }
    case 8:
        storedRoundTrip<Portfolio>(json, now);
        storedRoundTrip<StockTransaction>(json, now);
        storedRoundTrip<PortfolioItem>(json);
        break;
    case 9:
        parseSnapshot(json);
        parseLiveSummary(json);
        applyStatusToSummary(parseLiveSummary(json), json);
        break;
    case 10:
        mapBackendTopIndex(json);
        mapBackendSector(json);
        break;
    case 11:
    case 12:
        // The stock list as the REST reply gives it, through the cache and back.
        if (const auto stocks = StockSnapshotCodec::decodeRestNow(json)) {
            const QJsonArray rows = StockSnapshotCodec::encodeCacheNow(*stocks);
            check(rows.size() == stocks->size());
            for (qsizetype i = 0; i < rows.size(); ++i)
                check(StockModel::fromJson(rows.at(i).toObject()) == asCached(stocks->at(i)));
        }
        break;
    case 13: {
        const AccDistEntry row = AccDistEntry::fromRest(json);
        BrokerStockEntry::fromAccDistForBuy(row);
        BrokerStockEntry::fromAccDistForHolding(row);
        BrokerStockEntry::fromAccDistForSell(row);
        break;
    }
    case 14: BulkTransactionModel::fromBackendJson(json); break;
    }
}

// Any reply body as the REST client decodes it: a value it reads, written
// back as JSON, reads the same.
void decodeReply(const QByteArray &body)
{
    const JsonReplyDecoder::Result decoded = JsonReplyDecoder::decode(body);
    if (!decoded.ok())
        return;
    const QByteArray again = QJsonDocument(QJsonArray {decoded.value}).toJson(QJsonDocument::Compact);
    const JsonReplyDecoder::Result reread = JsonReplyDecoder::decode(again.mid(1, again.size() - 2));
    check(reread.ok() && reread.value == decoded.value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray body(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    if (data[0] % 16 == 15) {
        decodeReply(body);
        return 0;
    }
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return 0;
    try {
        read(data[0], document.object());
    } catch (const JsonReadError &) {
    } catch (const TooManyRowsError &) {
    }
    return 0;
}
