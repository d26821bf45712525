#include "features/repositories/floorsheetpagescanner.h"

#include "features/utils/jsonscanner.h"
#include "features/utils/jsontextpool.h"

#include <QJsonObject>

#include <string_view>

namespace tessaron {

namespace {

void readBroker(JsonScanner &scanner, ScannedBroker &broker)
{
    broker = ScannedBroker {};
    if (scanner.peek() != '{') {
        scanner.value(&broker.plain);
        return;
    }
    broker.isObject = true;
    scanner.object([&](std::string_view key) {
        if (key == "id")
            scanner.value(&broker.id);
        else if (key == "name")
            scanner.value(&broker.name);
        else
            scanner.value();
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

FloorSheetItem trade(JsonScanner &scanner, JsonTextPool &texts)
{
    FloorSheetScannedRow row;
    scanner.object([&](std::string_view key) {
        if (key == "buyerBroker") {
            readBroker(scanner, row.buyerBroker);
        } else if (key == "sellerBroker") {
            readBroker(scanner, row.sellerBroker);
        } else if (JsonScalar *slot = slotFor(row, key)) {
            *slot = JsonScalar {};
            scanner.value(slot);
        } else {
            scanner.value();
        }
    });
    return FloorSheetItem::fromScannedRow(row, texts);
}

// A small section read through the general reader: an object, else empty.
QJsonObject section(JsonScanner &scanner)
{
    JsonScalar value;
    scanner.value(&value);
    return value.kind == JsonScalar::Nested ? value.toJsonValue().toObject() : QJsonObject();
}

} // namespace

std::optional<FloorSheetResult> FloorSheetPageScanner::scan(QByteArrayView utf8)
{
    JsonScanner scanner(utf8);
    if (scanner.peek() != '{') {
        scanner.value();
        scanner.finish();
        return std::nullopt;
    }
    FloorSheetResult result;
    JsonTextPool texts;
    QJsonObject summary;
    QJsonObject pagination;
    scanner.object([&](std::string_view key) {
        if (key == "content") {
            result.items.clear();
            if (scanner.peek() != '[') {
                scanner.value();
                return;
            }
            // A trade takes well over a hundred bytes of the reply.
            result.items.reserve(scanner.remaining() / 128);
            scanner.list([&] {
                if (scanner.peek() == '{')
                    result.items.append(trade(scanner, texts));
                else
                    scanner.value();
            });
        } else if (key == "summary") {
            summary = section(scanner);
        } else if (key == "pagination") {
            pagination = section(scanner);
        } else {
            scanner.value();
        }
    });
    scanner.finish();
    result.summary = FloorSheetSummary::fromJson(summary);
    result.pagination = FloorSheetPagination::fromJson(pagination);
    return result;
}

} // namespace tessaron
