#include "market/repositories/floorsheetpagescanner.h"

#include "market/models/replyrows.h"
#include "market/utils/jsontextpool.h"
#include "market/utils/ondemandjson.h"

#include <QJsonObject>

#include <algorithm>
#include <string_view>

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
        if (key == "id")
            read(member, broker.id, BrokerDepth);
        else if (key == "name")
            read(member, broker.name, BrokerDepth);
        else
            skip(member, BrokerDepth);
    });
}

// The members a trade reads.
enum TradeKey {
    ContractId,
    Symbol,
    CompanyName,
    Quantity,
    Rate,
    Amount,
    BuyerBroker,
    BuyerMemberId,
    SellerBroker,
    SellerMemberId,
    Timestamp,
    IconUrl,
    NoTradeKey
};

constexpr std::string_view TradeKeyNames[] = {"contractId", "symbol", "companyName", "quantity", "rate", "amount",
    "buyerBroker", "buyerMemberId", "sellerBroker", "sellerMemberId", "timestamp", "iconUrl"};

TradeKey tradeKeyOf(std::string_view key)
{
    // Dispatch on the length first: most keys are told apart by it alone.
    const auto is = [&](TradeKey name) { return key == TradeKeyNames[name] ? name : NoTradeKey; };
    switch (key.size()) {
    case 4: return is(Rate);
    case 6: return key == TradeKeyNames[Symbol] ? Symbol : is(Amount);
    case 7: return is(IconUrl);
    case 8: return is(Quantity);
    case 9: return is(Timestamp);
    case 10: return is(ContractId);
    case 11: return key == TradeKeyNames[CompanyName] ? CompanyName : is(BuyerBroker);
    case 12: return is(SellerBroker);
    case 13: return is(BuyerMemberId);
    case 14: return is(SellerMemberId);
    default: return NoTradeKey;
    }
}

// Where the value of a scalar member goes.
JsonScalar &slotFor(FloorSheetScannedRow &row, TradeKey key)
{
    switch (key) {
    case ContractId: return row.contractId;
    case Symbol: return row.symbol;
    case CompanyName: return row.companyName;
    case Quantity: return row.quantity;
    case Rate: return row.rate;
    case Amount: return row.amount;
    case BuyerMemberId: return row.buyerMemberId;
    case SellerMemberId: return row.sellerMemberId;
    case Timestamp: return row.timestamp;
    default: return row.iconUrl;
    }
}

// Reads trades through one row of values, kept from trade to trade.
class TradeReader {
public:
    TradeReader(JsonTextPool &texts, FloorSheetTextHints &hints) : m_texts(texts), m_hints(hints) { }

    // Reads a trade into `into`, a default item.
    void trade(od::value &value, FloorSheetItem &into)
    {
        for (JsonScalar *slot : {&m_row.contractId, &m_row.symbol, &m_row.companyName, &m_row.quantity, &m_row.rate,
                 &m_row.amount, &m_row.buyerMemberId, &m_row.sellerMemberId, &m_row.timestamp, &m_row.iconUrl})
            forget(*slot);
        forget(m_row.buyerBroker);
        forget(m_row.sellerBroker);
        od::object object = value.get_object();
        size_t at = 0;
        fields(object, [&](od::field &field) {
            const TradeKey key = m_order.at(at++, field, tradeKeyOf, [](TradeKey key) { return TradeKeyNames[key]; });
            od::value &member = field.value();
            switch (key) {
            case NoTradeKey: skip(member, TradeDepth); return;
            case BuyerBroker: readBroker(member, m_row.buyerBroker); return;
            case SellerBroker: readBroker(member, m_row.sellerBroker); return;
            default: read(member, slotFor(m_row, key), TradeDepth); return;
            }
        });
        FloorSheetItem::readScannedRow(m_row, m_texts, m_hints, into);
    }

private:
    JsonTextPool &m_texts;
    FloorSheetTextHints &m_hints;
    FloorSheetScannedRow m_row;
    KeyOrder<TradeKey, NoTradeKey, 16> m_order;
};

// A small section: an object, else empty.
QJsonObject section(od::value &value)
{
    return toJson(value, PageDepth).toObject();
}

// The texts of the pages read so far: pages of one day, and the same page
// read again, repeat their symbols, companies, brokers and clocks.
KeptTexts<FloorSheetTextHints> &keptFloorSheetTexts()
{
    static KeptTexts<FloorSheetTextHints> texts;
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
        KeptTexts<FloorSheetTextHints>::Use kept(keptFloorSheetTexts());
        TradeReader reader(kept.pool(), kept.extra());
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
                result.items.reserve(std::min(utf8.size() / 128, maxReplyRows()));
                od::array trades = value.get_array();
                qsizetype count = 0;
                elements(trades, [&](od::value &element) {
                    if (++count > maxReplyRows())
                        throw TooManyRowsError(QStringLiteral("content"));
                    if (element.type() == od::json_type::object)
                        reader.trade(element, result.items.emplaceBack());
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
