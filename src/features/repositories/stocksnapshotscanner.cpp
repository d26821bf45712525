#include "features/repositories/stocksnapshotscanner.h"

#include "features/repositories/backendstockrow.h"
#include "features/repositories/scannedstockrow.h"
#include "features/repositories/snapshotdecodeerror.h"
#include "features/utils/jsonscanner.h"

namespace tessaron {

namespace {

using namespace backendstock;

StockModel row(JsonScanner &scanner)
{
    ScannedRow values;
    scanner.object([&](std::string_view name) {
        const Key key = keyOf(name);
        if (key == KeyCount) {
            scanner.value();
        } else {
            values.values[key] = JsonScalar {};
            scanner.value(&values.values[key]);
        }
    });
    return build(values);
}

QList<StockModel> rows(JsonScanner &scanner)
{
    QList<StockModel> stocks;
    scanner.list([&] {
        if (scanner.peek() == '{')
            stocks.append(row(scanner));
        else
            scanner.value();
    });
    return stocks;
}

} // namespace

std::optional<QList<StockModel>> StockSnapshotScanner::scan(QByteArrayView utf8)
{
    JsonScanner scanner(utf8);
    std::optional<QList<StockModel>> stocks;
    try {
        const char first = scanner.peek();
        if (first == '{') {
            scanner.object([&](std::string_view key) {
                if (key != "stocks") {
                    scanner.value();
                } else if (scanner.peek() == '[') {
                    stocks = rows(scanner);
                } else {
                    scanner.value();
                    stocks.reset();
                }
            });
        } else if (first == '[') {
            scanner.value();
        } else {
            scanner.fail("expected an object or a list");
        }
        scanner.finish();
    } catch (const JsonScanError &error) {
        throw SnapshotDecodeError(QStringLiteral("live snapshot is not JSON: ") + error.reason());
    }
    return stocks;
}

} // namespace tessaron
