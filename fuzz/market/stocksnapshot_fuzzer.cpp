// Feeds arbitrary bytes to the live stock snapshot reader and checks it
// against the general JSON reader: whatever it accepts, the general reader
// accepts too and maps to the same stocks (the rows that name one); the same
// text held as the live stream holds it reads the same.
#include "market/models/replyrows.h"
#include "market/repositories/backendstockmapping.h"
#include "market/repositories/snapshotdecodeerror.h"
#include "market/repositories/stocksnapshotscanner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace tessaron;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    std::optional<QList<StockModel>> scanned;
    try {
        scanned = StockSnapshotScanner::scan(bytes);
    } catch (const SnapshotDecodeError &) {
        return 0;
    } catch (const TooManyRowsError &) {
        return 0; // refused before the rest was read
    }
    // The general reader refuses malformed UTF-8 that the scanner replaces.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return 0;
    if (StockSnapshotScanner::scan(QStringView(text)) != scanned)
        std::abort();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        std::abort();
    const QJsonValue stocks = document.object().value(QStringLiteral("stocks"));
    if (!document.isObject() || !stocks.isArray()) {
        if (scanned)
            std::abort();
        return 0;
    }
    QList<StockModel> expected;
    for (const QJsonValue &row : stocks.toArray()) {
        if (row.isObject() && namesStock(row.toObject()))
            expected << mapBackendStock(row.toObject());
    }
    if (!scanned || *scanned != expected)
        std::abort();
    return 0;
}
