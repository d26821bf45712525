#pragma once

#include "market/models/stockmodel.h"

#include <QByteArrayView>
#include <QList>
#include <QStringView>

#include <optional>

namespace tessaron {

// Reads a live stock snapshot in one pass: checks that the whole text is JSON
// (strictly RFC 8259, an object or a list at the top, at most 512 levels
// deep, numbers within the double range) and maps the rows of the top-level
// "stocks" list straight into StockModels, as mapBackendStock does with a
// parsed row, without building a JSON document first. A snapshot arrives
// several times a minute with a few hundred rows, and the general parser's
// document alone costs more than the whole of this.
class StockSnapshotScanner {
public:
    StockSnapshotScanner() = delete;

    // The rows (elements that are not objects and rows without a symbol
    // dropped); nothing when the JSON is not an object with a "stocks" list
    // (the last "stocks" key counts). Throws SnapshotDecodeError for text that
    // is not JSON, TooManyRowsError for a list past maxReplyRows().
    static std::optional<QList<StockModel>> scan(QByteArrayView utf8);
    // The same for the text as it arrives from the live stream.
    static std::optional<QList<StockModel>> scan(QStringView text);
};

} // namespace tessaron
