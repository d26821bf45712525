#include "market/portfolio_import/portfolioimportgrammar.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace tessaron;

namespace {

// Every field quoted, quotes doubled: the grammar must read back the rows.
QString requoted(const QList<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows) {
        QStringList fields;
        for (QString field : row)
            fields.append(u'"' + field.replace(u'"', QStringLiteral("\"\"")) + u'"');
        text += fields.join(u',') + u'\n';
    }
    return text;
}

} // namespace

// Arbitrary bytes as a holdings file's text: rows are never blank, fields are
// trimmed and quoting them again reads back the same rows; a cell read as a
// number reads the same from its own text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = decodeImportText(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QList<QStringList> rows = splitImportCsv(text);
    for (const QStringList &row : rows) {
        bool blank = true;
        for (const QString &field : row) {
            if (field != field.trimmed())
                std::abort();
            blank = blank && field.isEmpty();
            (void)importHeaderKey(field);
            if (const auto number = parseImportNumber(field)) {
                const auto again = parseImportNumber(number->toString());
                if (!again || *again != *number)
                    std::abort();
            }
        }
        if (blank)
            std::abort();
    }
    if (splitImportCsv(requoted(rows)) != rows)
        std::abort();
    return 0;
}
