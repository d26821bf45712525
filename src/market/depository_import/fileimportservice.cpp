/*
 * Takes a picked export file through a preview to saved transactions. pickFile obtains the bytes,
 * buildPreview parses them, marks the rows whose keys are already stored and looks for clashes
 * with holdings entered by hand, and commit writes what can be saved. The FileImportPreview is
 * what links the last two steps: the marks and prices it holds when commit is called decide what
 * is written.
 */
#include "market/depository_import/fileimportservice.h"

#include "core/base/clock.h"
#include "market/portfolio/portfoliov3repository.h"
#include "market/portfolio_import/portfolioimportservice.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace tessaron {

namespace {

// Texts made outside the coroutines: GCC 12 cannot take QStringLiteral's
// static arrays into a coroutine frame.
QStringList pickableExtensions()
{
    return {QStringLiteral("csv"), QStringLiteral("xlsx"), QStringLiteral("xls")};
}

FileImportException pickerFailed(const std::exception &error)
{
    return FileImportException(QStringLiteral("We could not open your files."),
        QStringLiteral("Try again, or add your stocks by hand."), QString::fromUtf8(error.what()));
}

FileImportException unreadableFile(const QString &cause)
{
    return FileImportException(QStringLiteral("We could not open that file."),
        QStringLiteral("Copy it to your phone first, then pick it again. Files kept only in the cloud cannot be read."),
        cause);
}

FileImportException emptyFile()
{
    return FileImportException(QStringLiteral("That file is empty."),
        QStringLiteral("Export again from MeroShare or your broker, then pick the new file."));
}

// Sets error only when it returns none. An empty file is a success with no bytes; pickFile refuses
// it afterwards with a message of its own.
std::optional<QByteArray> readWhole(const QString &path, QString &error)
{
    if (path.isEmpty()) {
        error = QStringLiteral("no path");
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    return file.readAll();
}

// The refusals that follow the reading of the rows.
void refuseUnreadable(const QList<QStringList> &rows, const std::optional<FileImportReader::Header> &header,
    const std::optional<FileImportFormat> &format)
{
    // The order counts: without rows there is no header, and without a header no format, so the
    // first test that fails names the real cause. Once this returns, buildPreview may dereference
    // both optionals.
    if (rows.isEmpty())
        throw FileImportException(QStringLiteral("We could not read any rows from that file."));
    if (!header)
        throw FileImportException(QStringLiteral("We could not find a stock column in that file."),
            QStringLiteral("Export again from MeroShare or your broker without editing the column titles."));
    if (!format)
        throw FileImportException(QStringLiteral("We do not recognise this file."),
            QStringLiteral("Use a holdings or transaction history export from MeroShare, or a holdings export from "
                           "your broker TMS."));
}

FileImportException noStocks(int skipped)
{
    if (skipped >= 1)
        return FileImportException(QStringLiteral("We found no stocks to bring in."),
            QStringLiteral("All %1 rows were empty or had no units.").arg(skipped));
    return FileImportException(QStringLiteral("We found no stocks to bring in."));
}

} // namespace

// A row can be saved with a price above zero, or as a bonus, whose price may stay 0. Other rows
// staged without a price stay out until they get one.
bool FileImportPreview::isWritable(const StagedTransaction &row)
{
    return row.price > Decimal() || row.type == TransactionType::Bonus;
}

QList<StagedTransaction> FileImportPreview::newTransactions() const
{
    QList<StagedTransaction> rows;
    for (const StagedTransaction &row : transactions)
        if (!row.alreadyImported)
            rows.append(row);
    return rows;
}

int FileImportPreview::duplicateCount() const
{
    return int(std::count_if(
        transactions.cbegin(), transactions.cend(), [](const StagedTransaction &row) { return row.alreadyImported; }));
}

int FileImportPreview::symbolCount() const
{
    QSet<QString> symbols;
    for (const StagedTransaction &row : transactions)
        if (!row.alreadyImported)
            symbols.insert(row.symbol);
    return int(symbols.size());
}

// Rows still at price 0 add nothing: 10 units at 200 and 5 at 0 total 2000.
Decimal FileImportPreview::totalValue() const
{
    Decimal total;
    for (const StagedTransaction &row : transactions)
        if (!row.alreadyImported)
            total += row.units * row.price;
    return total;
}

bool FileImportPreview::hasAnythingToImport() const
{
    return savableCount() > 0;
}

// The counterpart of savableCount(): each new row belongs to one of the two and not to both,
// because both test isWritable().
QList<StagedTransaction> FileImportPreview::blocked() const
{
    QList<StagedTransaction> rows;
    for (const StagedTransaction &row : transactions)
        if (!row.alreadyImported && !isWritable(row))
            rows.append(row);
    return rows;
}

int FileImportPreview::savableCount() const
{
    return int(std::count_if(transactions.cbegin(), transactions.cend(),
        [](const StagedTransaction &row) { return !row.alreadyImported && isWritable(row); }));
}

QCoro::Task<std::optional<FileImportSource>> FileImportService::pickFile()
{
    std::optional<QList<PickedImportFile>> files;
    try {
        files = co_await m_picker.pickFiles(pickableExtensions());
    } catch (const std::exception &error) {
        throw pickerFailed(error);
    }
    // No list and an empty list both mean that nothing was picked, which is not an error.
    if (!files || files->isEmpty())
        co_return std::nullopt;
    const PickedImportFile file = files->first();
    QByteArray bytes;
    if (file.bytes) {
        bytes = *file.bytes;
    } else {
        QString error;
        const auto read = readWhole(file.path, error);
        if (!read)
            throw unreadableFile(error);
        bytes = *read;
    }
    if (bytes.isEmpty())
        throw emptyFile();
    co_return FileImportSource(file.name, FileImportReader::resolveExtension(file.name, QString()), bytes);
}

// The arguments come by value because the coroutine may be suspended while the repository answers,
// and references to the caller's objects might not outlive that.
QCoro::Task<FileImportPreview> FileImportService::buildPreview(QString portfolioId, FileImportSource source)
{
    const QList<QStringList> rows = FileImportReader::readRows(source);
    const auto header = FileImportReader::findHeader(rows);
    const auto format = header ? FileImportReader::detectFormat(header->columns) : std::nullopt;
    // Placed before the fetch, so a file that cannot be used is refused without asking the
    // repository.
    refuseUnreadable(rows, header, format);

    const QList<StockTransaction> stored = co_await m_repository.fetchTransactionsOnce(portfolioId);
    const QSet<QString> keys = ImportKeys::storedKeys(stored);
    FileImportReader::ParseResult parsed = *format == FileImportFormat::MeroShareHistory
        ? FileImportReader::parseHistory(rows, *header, source, m_clock.now())
        : FileImportReader::parseHoldings(rows, *header, *format, source, m_clock.now());
    if (parsed.rows.isEmpty())
        throw noStocks(parsed.skipped);
    // These marks have to be set before detectConflicts runs, as it leaves marked rows out, and
    // detectConflicts has to run before the rows are moved into the preview.
    for (StagedTransaction &row : parsed.rows)
        row.alreadyImported = keys.contains(row.key);

    FileImportPreview preview;
    preview.fileName = source.name();
    preview.format = *format;
    preview.conflicts = detectConflicts(stored, parsed.rows);
    preview.transactions = std::move(parsed.rows);
    preview.skippedRows = parsed.skipped;
    preview.notes = std::move(parsed.notes);
    co_return preview;
}

QList<StockTransaction> FileImportService::transactionsToWrite(
    const QString &portfolioId, const FileImportPreview &preview)
{
    const char *origin
        = preview.format == FileImportFormat::Tms ? ImportKeys::TmsFileOrigin : ImportKeys::MeroShareFileOrigin;
    QList<StockTransaction> written;
    for (const StagedTransaction &row : preview.transactions)
        if (!row.alreadyImported && FileImportPreview::isWritable(row))
            written.append(importedTransaction(row, portfolioId, origin, preview.transactions));
    return written;
}

// Returns the number the repository gives back, or 0 without calling it when nothing can be saved.
// Which rows are duplicates was settled by the marks buildPreview set.
QCoro::Task<int> FileImportService::commit(QString portfolioId, FileImportPreview preview)
{
    QList<StockTransaction> written = transactionsToWrite(portfolioId, preview);
    if (written.isEmpty())
        co_return 0;
    co_return co_await m_repository.addTransactions(std::move(written));
}

// Reports symbols where the file would change a holding that was entered by hand. With 10 units of
// ABC bought by hand, 20 from earlier imports and 5 new ones bought in the file, the conflict
// reads existing 30, incoming 5.
QList<ImportConflict> FileImportService::detectConflicts(
    const QList<StockTransaction> &stored, const QList<StagedTransaction> &staged)
{
    QHash<QString, Decimal> existing;
    QHash<QString, Decimal> byHand;
    for (const StockTransaction &transaction : stored) {
        const Decimal units = signedUnits(transaction.type, transaction.units);
        existing[transaction.symbol] += units;
        // A transaction whose reason yields no import fingerprint counts as entered by hand.
        if (!PortfolioV3Repository::extractFingerprint(transaction.reason))
            byHand[transaction.symbol] += units;
    }
    QStringList order;
    QHash<QString, Decimal> incoming;
    for (const StagedTransaction &row : staged) {
        if (row.alreadyImported)
            continue;
        // Has to come before the sum below, because operator[] inserts the symbol; this way order
        // lists each symbol once.
        if (!incoming.contains(row.symbol))
            order.append(row.symbol);
        incoming[row.symbol] += signedUnits(row.type, row.units);
    }
    QList<ImportConflict> conflicts;
    for (const QString &symbol : std::as_const(order)) {
        // value() gives a default Decimal, taken as zero, for a symbol not in the hash. Incoming
        // rows that cancel out change nothing, and hand entries that net to zero or less leave no
        // holding to clash with.
        if (incoming.value(symbol).isZero() || byHand.value(symbol) <= Decimal())
            continue;
        conflicts.append(
            {symbol, ConflictKind::ManualEntriesExist, existing.value(symbol), incoming.value(symbol), Decimal()});
    }
    std::sort(conflicts.begin(), conflicts.end(),
        [](const ImportConflict &a, const ImportConflict &b) { return a.symbol < b.symbol; });
    return conflicts;
}

} // namespace tessaron
