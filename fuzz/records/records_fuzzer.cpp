// Feeds arbitrary bytes to the readers of the floor sheet, bulk trades and
// price history: as a time stamp (text) and as a reply body (JSON). Nothing
// may crash, and the readers keep their promises (a split stamp is a proper
// day and clock, a trade time is on Nepal's clock).
#include "core/time/markettime.h"
#include "market/models/bulktransactionsresult.h"
#include "market/models/floorsheetpage.h"
#include "market/models/pricehistorymodel.h"
#include "market/models/replyrows.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdlib>

namespace {

using namespace tessaron;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void readStamp(const QString &text)
{
    const SplitTimestamp split = FloorSheetItem::splitTimestamp(text);
    if (split.day) {
        check(split.day->size() == 10);
        check(split.clock && split.clock->size() == 8);
    }
}

void readBody(const QJsonObject &body)
{
    const FloorSheetResult sheet = FloorSheetResult::fromResponse(body);
    for (const FloorSheetItem &item : sheet.items) {
        check(item.toJson().size() == 11);
        item.tradedAt();
    }
    const BulkTransactionsResult bulk = BulkTransactionsResult::fromResponse(body);
    check(bulk.hasMore == (bulk.currentPage < bulk.totalPages));
    for (const BulkTransactionModel &trade : bulk.items) {
        if (trade.tradedTime)
            check(trade.tradedTime->offsetFromUtc() == MarketTime::NepalOffsetSeconds);
        check(trade.toJson().size() == 14);
    }
    for (const QJsonValue &row : body.value(QLatin1String("content")).toArray()) {
        const PriceHistoryModel price = PriceHistoryModel::fromApi(row.toObject());
        price.formattedTurnover();
        price.formattedVolume();
        price.formattedChangePercent();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    readStamp(QString::fromUtf8(bytes));
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (document.isObject()) {
        try {
            readBody(document.object());
        } catch (const TooManyRowsError &) {
            // A list past the limit is refused whole.
        }
    }
    return 0;
}
