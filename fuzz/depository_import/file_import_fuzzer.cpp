#include "market/depository_import/fileimportreader.h"

#include <QRegularExpression>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace tessaron;

// Arbitrary bytes as a picked file, read as CSV when the first byte is even
// and as a workbook otherwise: reading ends in rows or in the import's own
// refusal, and every staged row is one the import may show and write.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QString extension = data[0] % 2 == 0 ? QStringLiteral("csv") : QStringLiteral("xlsx");
    const FileImportSource source(
        QStringLiteral("picked"), extension, QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));
    QList<QStringList> rows;
    try {
        rows = FileImportReader::readRows(source);
    } catch (const FileImportException &) {
        return 0;
    }
    const auto header = FileImportReader::findHeader(rows);
    if (!header)
        return 0;
    const auto format = FileImportReader::detectFormat(header->columns);
    if (!format)
        return 0;
    const QDateTime now(QDate(2025, 1, 5), QTime(6, 0), Qt::UTC);
    const FileImportReader::ParseResult parsed = *format == FileImportFormat::MeroShareHistory
        ? FileImportReader::parseHistory(rows, *header, source, now)
        : FileImportReader::parseHoldings(rows, *header, *format, source, now);

    static const QRegularExpression symbol(QStringLiteral("^[A-Z0-9]{1,12}$"));
    const QString keyStart = QStringLiteral("file:") + source.contentHash() + QLatin1Char(':');
    const qsizetype dataRows = rows.size() - header->rowIndex - 1;
    if (parsed.skipped < 0 || parsed.rows.size() + parsed.skipped > dataRows)
        std::abort();
    for (const StagedTransaction &row : parsed.rows) {
        if (!symbol.match(row.symbol).hasMatch() || row.units <= Decimal() || row.price.isNegative()
            || !row.key.startsWith(keyStart) || !row.date.isValid())
            std::abort();
        if (row.type == TransactionType::Sell && row.source)
            std::abort();
    }
    return 0;
}
