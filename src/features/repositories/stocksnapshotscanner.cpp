/*
 * Reads the stock list out of a live snapshot's UTF-8 text in one forward pass, without building a
 * document tree first. scan walks the top level, rows walks the "stocks" list and row fills a
 * ScannedRow that build turns into a model. Values that are not wanted are skipped at their depth.
 * Broken JSON raises SnapshotDecodeError, while JSON without a stock list gives no value.
 */
#include "features/repositories/stocksnapshotscanner.h"

#include "features/repositories/backendstockrow.h"
#include "features/repositories/scannedstockrow.h"
#include "features/repositories/snapshotdecodeerror.h"
#include "features/utils/ondemandjson.h"

namespace tessaron {

namespace {

using namespace backendstock;
using namespace ondemandjson;

// Depths of the values read here: the snapshot, its list, a row.
constexpr int SnapshotDepth = 1;
constexpr int ListDepth = 2;
constexpr int RowDepth = 3;

StockModel row(od::value &value)
{
    ScannedRow values;
    od::object object = value.get_object();
    members(object, [&](std::string_view name, od::value &member) {
        const Key key = keyOf(name);
        // KeyCount marks an unknown name; it is one past the last slot of the array, so it must
        // not be used as an index.
        if (key == KeyCount) {
            skip(member, RowDepth);
        } else {
            // Cleared first, so a repeated key leaves nothing of its earlier value behind.
            values.values[key] = JsonScalar {};
            read(member, values.values[key], RowDepth);
        }
    });
    return build(values);
}

QList<StockModel> rows(od::value &value, qsizetype replySize)
{
    QList<StockModel> stocks;
    // A row takes a few hundred bytes of the reply: growing the list row by
    // row would move every model several times.
    stocks.reserve(replySize / 256);
    // Entries that are not objects are passed over without failing the list.
    od::array array = value.get_array();
    elements(array, [&](od::value &element) {
        if (element.type() == od::json_type::object)
            stocks.emplaceBack(row(element));
        else
            skip(element, ListDepth);
    });
    return stocks;
}

} // namespace

std::optional<QList<StockModel>> StockSnapshotScanner::scan(QByteArrayView utf8)
{
    std::optional<QList<StockModel>> stocks;
    try {
        readReply(utf8, [&](Document &reply) {
            od::document &document = reply.root();
            switch (document.type()) {
            case od::json_type::object: {
                od::object object = document.get_object();
                members(object, [&](std::string_view key, od::value &value) {
                    if (key != "stocks") {
                        skip(value, SnapshotDepth);
                    } else if (value.type() == od::json_type::array) {
                        stocks = rows(value, utf8.size());
                    } else {
                        skip(value, SnapshotDepth);
                        // With a repeated "stocks" key the last one counts, so a later non-list
                        // value discards rows already read.
                        stocks.reset();
                    }
                });
                return;
            }
            // A list at the top is valid JSON of another shape: it is read to its end and gives no
            // value, not an error.
            case od::json_type::array: skipRoot(reply); return;
            default: refuse("expected an object or a list");
            }
        });
    } catch (const JsonScanError &error) {
        throw SnapshotDecodeError(QStringLiteral("live snapshot is not JSON: ") + error.reason());
    }
    return stocks;
}

} // namespace tessaron
