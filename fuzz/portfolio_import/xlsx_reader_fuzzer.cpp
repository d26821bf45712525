/*
 * Each input opens one reader under tight limits, then its sheets are read in turn and counted. A
 * sheet past the row, column or cell limit aborts the run, while an XlsxError counts as a proper
 * refusal.
 */
#include "core/files/xlsxreader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace tessaron;

// Arbitrary bytes as a workbook: it reads, or fails with XlsxError, within
// small limits; a read sheet's rows never pass them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    XlsxLimits limits;
    limits.maxEntries = 64;
    limits.maxEntryBytes = 1 << 20;
    limits.maxTotalBytes = 4 << 20;
    limits.maxCells = 20'000;
    limits.maxRows = 5'000;
    limits.maxColumns = 500;
    try {
        const XlsxReader reader(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), limits);
        for (int i = 0; i < reader.sheetNames().size(); ++i) {
            // A refused sheet must not end the loop: if sheet 0 of three fails, sheets 1 and 2 are
            // still read.
            try {
                const QList<XlsxRow> rows = reader.rows(i);
                // Starts at zero for each sheet, so maxCells is checked against one sheet's cells.
                qint64 cells = 0;
                for (const XlsxRow &row : rows) {
                    cells += row.size();
                    if (row.size() > limits.maxColumns)
                        std::abort();
                    for (const XlsxCell &cell : row)
                        (void)cell.displayText();
                }
                if (rows.size() > limits.maxRows || cells > limits.maxCells)
                    std::abort();
            } catch (const XlsxError &) {
            }
        }
    } catch (const XlsxError &) {
    }
    return 0;
}
