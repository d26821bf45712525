#include "features/repositories/floorsheetpagescanner.h"

#include "features/utils/jsontextpool.h"
#include "features/utils/ondemandjson.h"

#include <QJsonObject>

#include <string_view>
#include <variant>

namespace tessaron {

namespace {

using namespace ondemandjson;

// Depths of the values read here: the page, its trades, their brokers.
constexpr int PageDepth = 1;
constexpr int ContentDepth = 2;
constexpr int TradeDepth = 3;
constexpr int BrokerDepth = 4;

// Reading a value sets its kind, and a value is read by its kind: a slot is
// emptied by its kind alone.
void forget(JsonScalar &value)
{
    value.kind = JsonScalar::Absent;
}

void forget(ScannedBroker &broker)
{
    broker.isObject = false;
    forget(broker.plain);
    forget(broker.id);
    forget(broker.name);
}

void readBroker(od::value &value, ScannedBroker &broker)
{
    forget(broker);
    if (value.type() != od::json_type::object) {
        read(value, broker.plain, TradeDepth);
        return;
    }
    broker.isObject = true;
    od::object object = value.get_object();
    members(object, [&](std::string_view key, od::value &member) {
        if (key == "id") {
            read(member, broker.id, BrokerDepth);
        } else if (key == "name") {
            read(member, broker.name, BrokerDepth);
        } else {
            skip(member, BrokerDepth);
        }
    });
}

// Where the value of `key` goes; null for keys a trade does not read.
JsonScalar *slotFor(FloorSheetScannedRow &row, std::string_view key)
{
    // Dispatch on the length first: most keys are told apart by it alone.
    switch (key.size()) {
    case 4: return key == "rate" ? &row.rate : nullptr;
    case 6:
        if (key == "symbol")
            return &row.symbol;
        return key == "amount" ? &row.amount : nullptr;
    case 7: return key == "iconUrl" ? &row.iconUrl : nullptr;
    case 8: return key == "quantity" ? &row.quantity : nullptr;
    case 9: return key == "timestamp" ? &row.timestamp : nullptr;
    case 10: return key == "contractId" ? &row.contractId : nullptr;
    case 11: return key == "companyName" ? &row.companyName : nullptr;
    case 13: return key == "buyerMemberId" ? &row.buyerMemberId : nullptr;
    case 14: return key == "sellerMemberId" ? &row.sellerMemberId : nullptr;
    default: return nullptr;
    }
}

// Reads a trade through `row`, kept from trade to trade, into `into`, a
// default item.
void trade(od::value &value, FloorSheetScannedRow &row, JsonTextPool &texts, FloorSheetItem &into)
{
    for (JsonScalar *slot : {&row.contractId, &row.symbol, &row.companyName, &row.quantity, &row.rate, &row.amount,
             &row.buyerMemberId, &row.sellerMemberId, &row.timestamp, &row.iconUrl})
        forget(*slot);
    forget(row.buyerBroker);
    forget(row.sellerBroker);
    od::object object = value.get_object();
    members(object, [&](std::string_view key, od::value &member) {
        if (key == "buyerBroker") {
            readBroker(member, row.buyerBroker);
        } else if (key == "sellerBroker") {
            readBroker(member, row.sellerBroker);
        } else if (JsonScalar *slot = slotFor(row, key)) {
            read(member, *slot, TradeDepth);
        } else {
            skip(member, TradeDepth);
        }
    });
    FloorSheetItem::readScannedRow(row, texts, into);
}

// A small section: an object, else empty.
QJsonObject section(od::value &value)
{
    return toJson(value, PageDepth).toObject();
}

// The texts of the pages read so far: pages of one day, and the same page
// read again, repeat their symbols, companies, brokers and clocks.
KeptTexts<std::monostate> &keptTexts()
{
    static KeptTexts<std::monostate> texts;
    return texts;
}

} // namespace

std::optional<FloorSheetResult> FloorSheetPageScanner::scan(QByteArrayView utf8)
{
    std::optional<FloorSheetResult> page;
    readReply(utf8, [&](Document &reply) {
        od::document &document = reply.root();
        if (document.type() != od::json_type::object) {
            skipRoot(reply);
            return;
        }
        FloorSheetResult result;
        KeptTexts<std::monostate>::Use kept(keptTexts());
        JsonTextPool &texts = kept.pool();
        FloorSheetScannedRow row;
        QJsonObject summary;
        QJsonObject pagination;
        od::object object = document.get_object();
        members(object, [&](std::string_view key, od::value &value) {
            if (key == "content") {
                result.items.clear();
                if (value.type() != od::json_type::array) {
                    skip(value, PageDepth);
                    return;
                }
                // A trade takes well over a hundred bytes of the reply.
                result.items.reserve(utf8.size() / 128);
                od::array trades = value.get_array();
                elements(trades, [&](od::value &element) {
                    if (element.type() == od::json_type::object)
                        trade(element, row, texts, result.items.emplaceBack());
                    else
                        skip(element, ContentDepth);
                });
            } else if (key == "summary") {
                summary = section(value);
            } else if (key == "pagination") {
                pagination = section(value);
            } else {
                skip(value, PageDepth);
            }
        });
        result.summary = FloorSheetSummary::fromJson(summary);
        result.pagination = FloorSheetPagination::fromJson(pagination);
        page = std::move(result);
    });
    return page;
}

} // namespace tessaron
