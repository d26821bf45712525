#pragma once

#include "market/models/floorsheetpage.h"

#include <QByteArrayView>

#include <optional>

namespace tessaron {

// Reads a floor-sheet reply in one pass, as FloorSheetResult::fromResponse
// reads the parsed object, without building a JSON document first: a page is
// hundreds of trades and the general parser's document costs several times
// the mapping.
class FloorSheetPageScanner {
public:
    FloorSheetPageScanner() = delete;

    // The page; nothing when the JSON is not an object. Duplicate keys: the
    // last counts. Throws JsonScanError for text that is not JSON,
    // TooManyRowsError for a "content" list past maxReplyRows().
    static std::optional<FloorSheetResult> scan(QByteArrayView utf8);
};

} // namespace tessaron
