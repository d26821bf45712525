/*
 * Reads a holdings file into a preview and turns the preview, with the user's choices, into a plan
 * of buy transactions. CSV text and workbooks are both reduced to rows of strings and meet in
 * `parseRows`, which finds the header, decides the format and collects one entry per symbol.
 * Entries are then sorted and matched against the stocks already held. `buildImportPlan` runs
 * later, once prices and choices are in, and only describes the import without carrying it out.
 */
#include "market/portfolio_import/portfolioimportservice.h"

#include "core/base/clock.h"
#include "core/base/errortext.h"
#include "core/files/xlsxreader.h"
#include "core/time/markettime.h"
#include "market/portfolio_import/portfolioimportgrammar.h"

#include <QFile>
#include <QLocale>

#include <algorithm>
#include <initializer_list>

namespace tessaron {

namespace {

const QString EmptyFileWarning = QStringLiteral("The selected file is empty.");
const QString NoPricesWarning
    = QStringLiteral("Transaction history does not include prices. Please enter your buy price for each stock.");

using HeaderColumns = QHash<QString, int>;

// The header row's position and its keys with their column numbers; data rows start right after
// `rowIndex`.
struct HeaderMatch {
    int rowIndex = -1;
    HeaderColumns columns;
};

HeaderColumns headerColumns(const QStringList &row)
{
    HeaderColumns columns;
    for (int i = 0; i < row.size(); ++i) {
        const QString key = importHeaderKey(row[i]);
        if (!key.isEmpty())
            columns.insert(key, i); // a later column of the same key wins
    }
    return columns;
}

std::optional<HeaderMatch> findHeaders(const QList<QStringList> &rows)
{
    // Takes the first row with a symbol column, so titles or notes above the header are passed
    // over.
    for (int i = 0; i < rows.size(); ++i) {
        HeaderColumns columns = headerColumns(rows[i]);
        if (columns.contains(QStringLiteral("scrip")) || columns.contains(QStringLiteral("symbol")))
            return HeaderMatch {i, std::move(columns)};
    }
    return std::nullopt;
}

PortfolioImportFormat detectFormat(const HeaderColumns &columns)
{
    const auto has = [&](const char *key) { return columns.contains(QLatin1String(key)); };
    // A transaction history also has "scrip" and would pass for a holdings list, so it has to be
    // tested first.
    if (has("scrip") && (has("creditquantity") || has("debitquantity")))
        return PortfolioImportFormat::MeroShareTxnHistory;
    if (has("scrip") || has("currentbalance"))
        return PortfolioImportFormat::MeroShare;
    if (!has("symbol"))
        return PortfolioImportFormat::Unknown;
    if (has("tmsbalance") || has("cdstotalbalance") || has("cdsfreebalance"))
        return PortfolioImportFormat::Tms;
    // A "symbol" column alone is not enough: without one of the balance columns the file is
    // refused by `parseRows`.
    return PortfolioImportFormat::Unknown;
}

// The columns of the listed keys that the header holds, in the keys' order.
using Columns = QList<int>;

Columns columnsOf(const HeaderColumns &header, const QList<const char *> &keys)
{
    // Resolved once per file, so that reading a row needs no lookup by key. Keys missing from the
    // header leave no gap.
    Columns columns;
    for (const char *key : keys) {
        const auto found = header.constFind(QLatin1String(key));
        if (found != header.cend())
            columns.append(*found);
    }
    return columns;
}

// The first listed column that the row reaches gives the cell, even an empty one.
QString readByHeaders(const QStringList &row, const Columns &columns)
{
    // With columns {4, 2}, a row of three cells ends before column 4 and gives column 2.
    for (const int column : columns)
        if (column < row.size())
            return row[column];
    return QString();
}

// A symbol names a holding's document, so it must be one path segment.
bool isUsableSymbol(const QString &symbol)
{
    // Expects upper case, as both readers pass it. The "TOTAL" test drops summary rows, and with
    // them any symbol that contains the word.
    return !symbol.isEmpty() && !symbol.contains(QStringLiteral("TOTAL")) && !symbol.contains(u'/')
        && symbol != QStringLiteral(".") && symbol != QStringLiteral("..");
}

// Accepted header keys for each value, the preferred one first.
struct FormatKeys {
    QList<const char *> symbol;
    QList<const char *> quantity;
    QList<const char *> price;
};

const FormatKeys &keysOf(PortfolioImportFormat format)
{
    static const FormatKeys meroShare {
        {"scrip", "symbol"}, {"currentbalance", "balance"}, {"lasttransactionpriceltp", "lastclosingprice"}};
    static const FormatKeys tms {
        {"symbol", "scrip"}, {"tmsbalance", "cdstotalbalance", "cdsfreebalance"}, {"ltp", "closeprice"}};
    // Every format but Tms gets the MeroShare keys; a transaction history does not come here, as
    // it has its own reader.
    return format == PortfolioImportFormat::Tms ? tms : meroShare;
}

// Entries by symbol in the order of first insertion.
class EntryMap {
public:
    PortfolioImportEntryRef find(const QString &symbol) const
    {
        const auto found = m_index.constFind(symbol);
        return found == m_index.cend() ? nullptr : m_entries[*found];
    }
    void put(PortfolioImportEntryRef entry)
    {
        // Replacing an entry keeps its place in the list. For a new one the index is written
        // first, because the move afterwards empties the pointer.
        const auto found = m_index.constFind(entry->symbol);
        if (found != m_index.cend()) {
            m_entries[*found] = std::move(entry);
        } else {
            m_index.insert(entry->symbol, int(m_entries.size()));
            m_entries.append(std::move(entry));
        }
    }
    bool isEmpty() const { return m_entries.isEmpty(); }
    // Gives the list away but leaves the index filled, so the map must not be used afterwards.
    QList<PortfolioImportEntryRef> take() { return std::move(m_entries); }

private:
    QHash<QString, int> m_index;
    QList<PortfolioImportEntryRef> m_entries;
};

void readHistoryRows(
    const QList<QStringList> &rows, const HeaderMatch &header, EntryMap &entries, QStringList &warnings)
{
    const Columns symbolColumns = columnsOf(header.columns, {"scrip"});
    const Columns quantityColumns = columnsOf(header.columns, {"balanceaftertransaction", "balance"});
    for (int i = header.rowIndex + 1; i < rows.size(); ++i) {
        const QStringList &row = rows[i];
        const QString symbol = readByHeaders(row, symbolColumns).trimmed().toUpper();
        // The first row with a balance above 0 settles a symbol. Balances of 0, 50 and 80 from top
        // to bottom give an entry of 50.
        if (!isUsableSymbol(symbol) || entries.find(symbol))
            continue;
        const auto quantity = parseImportNumber(readByHeaders(row, quantityColumns));
        // A balance of 0 or less leaves the symbol to a later row.
        if (!quantity || *quantity <= Decimal())
            continue;
        // Both prices are 0 because none is read here; the entry counts as unpriced until a price
        // is written into it.
        entries.put(std::make_shared<PortfolioImportEntry>(PortfolioImportEntry {
            symbol, *quantity, Decimal(), Decimal(), PortfolioImportFormat::MeroShareTxnHistory}));
    }
    if (!entries.isEmpty())
        warnings.append(NoPricesWarning);
}

void readHoldingRows(const QList<QStringList> &rows, const HeaderMatch &header, PortfolioImportFormat format,
    EntryMap &entries, QStringList &warnings)
{
    const FormatKeys &keys = keysOf(format);
    const Columns symbolColumns = columnsOf(header.columns, keys.symbol);
    const Columns quantityColumns = columnsOf(header.columns, keys.quantity);
    const Columns priceColumns = columnsOf(header.columns, keys.price);
    for (int i = header.rowIndex + 1; i < rows.size(); ++i) {
        const QStringList &row = rows[i];
        const QString symbol = readByHeaders(row, symbolColumns).trimmed().toUpper();
        if (!isUsableSymbol(symbol))
            continue;
        const auto quantity = parseImportNumber(readByHeaders(row, quantityColumns));
        // Rows without a readable quantity above 0 are left out silently, with no warning.
        if (!quantity || *quantity <= Decimal())
            continue;
        // A missing or unreadable price becomes 0, which the preview treats as missing.
        const Decimal price = parseImportNumber(readByHeaders(row, priceColumns)).value_or(Decimal());
        const PortfolioImportEntryRef stored = entries.find(symbol);
        if (!stored) {
            // The file's price is stored twice: `price` may be changed later, while `ltp` keeps
            // what the file said.
            entries.put(
                std::make_shared<PortfolioImportEntry>(PortfolioImportEntry {symbol, *quantity, price, price, format}));
            continue;
        }
        const Decimal total = stored->quantity + *quantity;
        // The mean is weighted by quantity: 10 units at 100 and 30 at 200 give 7000 / 40 = 175 for
        // 40 units.
        const Decimal mean
            = total > Decimal() ? (stored->quantity * stored->price + *quantity * price) / total : stored->price;
        // The combined entry takes the place of the stored one and keeps the `ltp` of the symbol's
        // first row.
        entries.put(std::make_shared<PortfolioImportEntry>(
            PortfolioImportEntry {symbol, total, mean, stored->ltp, stored->format}));
        warnings.append(QStringLiteral("Duplicate rows for %1 were combined into one import entry.").arg(symbol));
    }
}

QList<PortfolioImportConflict> buildConflicts(
    const QList<PortfolioImportEntryRef> &entries, const QList<PortfolioItem> &existing)
{
    // Holdings with no units left are no conflict. Symbols are upper-cased to match the entries,
    // and if two then coincide the later one wins.
    QHash<QString, PortfolioItem> held;
    for (const PortfolioItem &item : existing)
        if (item.currentUnits > Decimal())
            held.insert(item.symbol.toUpper(), item);
    QList<PortfolioImportConflict> conflicts;
    for (const PortfolioImportEntryRef &entry : entries) {
        const auto found = held.constFind(entry->symbol);
        if (found != held.cend())
            conflicts.append({entry, *found});
    }
    return conflicts;
}

QStringList withoutRepeats(const QStringList &texts)
{
    QStringList result;
    // Three rows of one symbol produce the same warning twice, and one of them is kept.
    for (const QString &text : texts)
        if (!result.contains(text))
            result.append(text);
    return result;
}

// A real number in its shortest round-trip form, always with a fraction.
QString realText(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // A text without a point or exponent gets ".0", so 5 becomes "5.0"; infinity and NaN stay as
    // they are.
    if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(QStringLiteral("inf"))
        && !text.contains(QStringLiteral("nan")))
        text += QStringLiteral(".0");
    return text;
}

// A formula gives its formula, not the value cached for it.
QString cellText(const XlsxCell &cell)
{
    // A formula in a quantity cell therefore does not read as a number, and its row is skipped.
    if (!cell.formula.isEmpty())
        return cell.formula;
    switch (cell.kind) {
    case XlsxCell::Kind::Empty: return QString();
    case XlsxCell::Kind::Number: return cell.isWholeNumber() ? cell.text : realText(cell.number);
    case XlsxCell::Kind::Boolean: return cell.number != 0 ? QStringLiteral("true") : QStringLiteral("false");
    case XlsxCell::Kind::Text:
    case XlsxCell::Kind::Date:
    case XlsxCell::Kind::Error: break;
    }
    return cell.displayText();
}

// Texts made outside the coroutine: GCC 12 cannot take QStringLiteral's
// static arrays into a coroutine frame.
QStringList pickableExtensions()
{
    return {QStringLiteral("csv"), QStringLiteral("xlsx"), QStringLiteral("xls")};
}

std::string unreadableFile(const QString &name, const QString &reason)
{
    return QStringLiteral("Cannot read %1: %2").arg(name, reason).toStdString();
}

QString failedImport(const std::exception &error)
{
    return QStringLiteral("Failed to import file: ") + errorText(error);
}

} // namespace

QString PortfolioImportService::fileExtension(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // A name without a dot is returned whole, so a file called just "csv" is read as CSV.
    return dot < 0 ? fileName : fileName.mid(dot + 1);
}

QList<QStringList> PortfolioImportService::workbookRows(const QByteArray &bytes)
{
    const XlsxReader reader(bytes);
    if (reader.sheetNames().isEmpty())
        return {};
    QList<QStringList> rows;
    // Only the first sheet is read. Blank rows are kept here, unlike in CSV, and fall out later
    // for want of a symbol.
    for (const XlsxRow &cells : reader.rows(0)) {
        QStringList row;
        row.reserve(cells.size());
        for (const XlsxCell &cell : cells)
            row.append(cellText(cell).trimmed());
        rows.append(row);
    }
    return rows;
}

// The parameters are taken by value because the coroutine suspends at the file picker, and
// references could outlive what they refer to by the time it resumes.
QCoro::Task<std::optional<PortfolioImportPreview>> PortfolioImportService::pickAndParseFile(
    QList<PortfolioItem> existing, QString portfolioId)
{
    try {
        const auto files = co_await m_picker.pickFiles(pickableExtensions());
        // No file chosen is an ordinary outcome, not an error.
        if (!files || files->isEmpty())
            co_return std::nullopt;
        const PickedImportFile &file = files->first();
        QByteArray bytes;
        // The picker may hand over the content itself; the path is opened only when it does not.
        if (file.bytes) {
            bytes = *file.bytes;
        } else {
            QFile source(file.path);
            if (!source.open(QIODevice::ReadOnly))
                throw std::runtime_error(unreadableFile(file.name, source.errorString()));
            bytes = source.readAll();
        }
        co_return parseFileBytes(bytes, existing, fileExtension(file.name), portfolioId);
    } catch (const std::exception &error) {
        // Parse errors thrown below `parseFileBytes` pass through here too, so callers get one
        // error type, with the failure prefix in front.
        throw PortfolioImportError(failedImport(error));
    }
}

PortfolioImportPreview PortfolioImportService::parseFileBytes(const QByteArray &bytes,
    const QList<PortfolioItem> &existing, const QString &extension, const QString &portfolioId) const
{
    if (extension.compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0)
        return parseCsv(decodeImportText(bytes), existing, portfolioId);
    // Whatever is not named csv, in any letter case, goes to the workbook reader.
    return parseRows(workbookRows(bytes), existing, portfolioId);
}

PortfolioImportPreview PortfolioImportService::parseCsv(
    QStringView text, const QList<PortfolioItem> &existing, const QString &portfolioId) const
{
    return parseRows(splitImportCsv(text), existing, portfolioId);
}

PortfolioImportPreview PortfolioImportService::parseRows(
    const QList<QStringList> &rows, const QList<PortfolioItem> &existing, const QString &portfolioId) const
{
    PortfolioImportPreview preview;
    preview.portfolioId = portfolioId;
    // An empty file gives a preview with a warning, whereas a file with rows but no usable header
    // throws. A header with no usable rows below gives a preview without entries.
    if (rows.isEmpty()) {
        preview.warnings = {EmptyFileWarning};
        return preview;
    }
    const std::optional<HeaderMatch> header = findHeaders(rows);
    if (!header)
        throw PortfolioImportError(QStringLiteral("Could not identify the stock columns in this file."));
    const PortfolioImportFormat format = detectFormat(header->columns);
    if (format == PortfolioImportFormat::Unknown)
        throw PortfolioImportError(QStringLiteral("Unsupported file format. Use a MeroShare or TMS export."));

    EntryMap entries;
    QStringList warnings;
    if (format == PortfolioImportFormat::MeroShareTxnHistory)
        readHistoryRows(rows, *header, entries, warnings);
    else
        readHoldingRows(rows, *header, format, entries, warnings);

    preview.entries = entries.take();
    // Has to come before `buildConflicts`, which takes its order from the entries.
    std::stable_sort(preview.entries.begin(), preview.entries.end(),
        [](const PortfolioImportEntryRef &a, const PortfolioImportEntryRef &b) { return a->symbol < b->symbol; });
    preview.conflicts = buildConflicts(preview.entries, existing);
    preview.warnings = withoutRepeats(warnings);
    return preview;
}

PortfolioImportPlan PortfolioImportService::buildImportPlan(
    const PortfolioImportPreview &preview, const QHash<QString, PortfolioImportConflictResolution> &resolutions) const
{
    // Holds the stocks in conflict, each with the default choice; it also serves as the test for
    // which group an entry belongs to.
    QHash<QString, PortfolioImportConflictResolution> chosen;
    for (const PortfolioImportConflict &conflict : preview.conflicts)
        chosen.insert(conflict.entry->symbol, PortfolioImportConflictResolution::ReplaceExisting);
    // New stocks go first, then the conflicts, each group in symbol order: with AAA, BBB and CCC
    // where BBB is held, the plan runs AAA, CCC, BBB.
    QList<PortfolioImportEntryRef> ordered;
    for (const PortfolioImportEntryRef &entry : preview.entries)
        if (!chosen.contains(entry->symbol))
            ordered.append(entry);
    for (const PortfolioImportEntryRef &entry : preview.entries)
        if (chosen.contains(entry->symbol))
            ordered.append(entry);

    // Taken once, so all transactions of one import carry the same time.
    const QDateTime stamp = MarketTime::toNepal(m_clock.now());
    PortfolioImportPlan plan;
    for (const PortfolioImportEntryRef &entry : ordered) {
        // The caller's choice beats the default. A new stock without a choice stays empty, matches
        // none of the comparisons below and simply becomes a transaction.
        std::optional<PortfolioImportConflictResolution> resolution;
        if (const auto found = resolutions.constFind(entry->symbol); found != resolutions.cend())
            resolution = *found;
        else if (const auto held = chosen.constFind(entry->symbol); held != chosen.cend())
            resolution = *held;
        // An entry without a price is skipped whatever the choice, and before the replace list is
        // filled, so the plan never replaces a holding without a transaction to put in its place.
        if (resolution == PortfolioImportConflictResolution::Skip || entry->price <= Decimal()) {
            plan.skippedSymbols.append(entry->symbol);
            continue;
        }
        if (resolution == PortfolioImportConflictResolution::ReplaceExisting)
            plan.symbolsToReplace.append(entry->symbol);
        else if (resolution == PortfolioImportConflictResolution::MergeExisting)
            plan.symbolsToMerge.append(entry->symbol);
        StockTransaction transaction;
        transaction.symbol = entry->symbol;
        transaction.portfolioId = preview.portfolioId;
        transaction.type = TransactionType::Buy;
        transaction.units = entry->quantity;
        transaction.price = entry->price;
        transaction.date = stamp;
        transaction.commission = Decimal();
        transaction.reason = QStringLiteral("Imported from ") + reasonName(entry->format);
        transaction.source = TransactionSource::SecondaryBuy;
        plan.transactions.append(std::move(transaction));
    }
    return plan;
}

} // namespace tessaron
