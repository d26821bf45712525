// Feeds arbitrary bytes to the floor-sheet page reader and checks it against
// the general JSON reader: whatever it accepts, the general reader accepts
// too and maps to the same page.
#include "market/models/replyrows.h"
#include "market/repositories/floorsheetpagescanner.h"
#include "market/utils/jsonscalar.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace tessaron;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    std::optional<FloorSheetResult> scanned;
    try {
        scanned = FloorSheetPageScanner::scan(bytes);
    } catch (const JsonScanError &) {
        return 0;
    } catch (const TooManyRowsError &) {
        return 0; // refused before the rest was read
    }
    // The general reader refuses malformed UTF-8 that the scanner replaces.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return 0;
    Q_UNUSED(text);
    QJsonParseError error;
    const QJsonValue body = QJsonDocument::fromJson("[" + bytes + "]", &error).array().at(0);
    if (error.error != QJsonParseError::NoError)
        std::abort();
    if (!body.isObject()) {
        if (scanned)
            std::abort();
        return 0;
    }
    const FloorSheetResult expected = FloorSheetResult::fromResponse(body.toObject());
    if (!scanned || scanned->summary != expected.summary || scanned->pagination != expected.pagination
        || scanned->items != expected.items)
        std::abort();
    return 0;
}
