/*
 * Turns the bytes of an exported file into staged transactions ready for a preview. Data runs one
 * way: readRows makes rows of text cells, findHeader locates the title row and maps titles to
 * columns, detectFormat picks the layout from them, and parseHoldings or parseHistory stages the
 * rows below. The steps share no state beyond what they pass on, and the time comes in as `now`. A
 * data row that cannot be used is counted as skipped, while an unreadable workbook throws
 * FileImportException.
 */
#include "market/depository_import/fileimportreader.h"

#include "core/files/xlsxreader.h"
#include "market/portfolio_import/portfolioimportgrammar.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <stdexcept>

namespace tessaron {

namespace {

// Qt does not count U+FEFF as white space, so QString::trimmed() alone would leave it stuck to the
// first field of a file.
constexpr QChar ByteOrderMark(0xFEFF);

bool isBlankOrMark(QChar c)
{
    return c.isSpace() || c == ByteOrderMark;
}

QString trimmedOfMarks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlankOrMark(text[start]))
        ++start;
    while (end > start && isBlankOrMark(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

// A cached cell value as the parsers read it: a number as stored (a fraction
// in its shortest form), a date as its ISO text.
QString cellText(const XlsxCell &cell)
{
    switch (cell.kind) {
    case XlsxCell::Kind::Empty: return QString();
    case XlsxCell::Kind::Number:
        return cell.isWholeNumber() ? cell.text : QString::number(cell.number, 'g', QLocale::FloatingPointShortest);
    case XlsxCell::Kind::Boolean: return cell.number != 0 ? QStringLiteral("true") : QStringLiteral("false");
    case XlsxCell::Kind::Text:
    case XlsxCell::Kind::Date:
    case XlsxCell::Kind::Error: break;
    }
    return cell.displayText();
}

// The columns of the candidate titles, in the candidates' order, looked up
// once per file rather than once per row.
QList<int> columnsOf(const QHash<QString, int> &columns, std::initializer_list<const char *> names)
{
    QList<int> found;
    for (const char *name : names) {
        const auto at = columns.constFind(QLatin1String(name));
        if (at != columns.constEnd())
            found.append(*at);
    }
    return found;
}

// The first candidate column within the row that holds more than blanks.
QString cell(const QStringList &row, const QList<int> &columns)
{
    for (const int column : columns) {
        // Rows may be shorter than the title row, so a column past the end counts as blank and the
        // next candidate is tried.
        if (column >= row.size())
            continue;
        const QString text = row[column].trimmed();
        // A "0" is text too and ends the search: later candidates fill in for blank cells, not for
        // zero ones.
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

bool hasAny(const QHash<QString, int> &columns, std::initializer_list<const char *> names)
{
    return std::any_of(
        names.begin(), names.end(), [&](const char *name) { return columns.contains(QLatin1String(name)); });
}

// Gives the cell as an upper-case symbol, or none for a row that is not a stock. " abc " becomes
// "ABC"; "Grand Total" is refused by its words, "A-B" by its hyphen, and longer texts by the limit
// of 12 characters. Both parsers skip a row without a symbol, which keeps summary lines out.
std::optional<QString> acceptedSymbol(const QString &cellText)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Z0-9]+$"));
    const QString symbol = cellText.trimmed().toUpper();
    if (symbol.isEmpty() || symbol.contains(QLatin1String("TOTAL")) || symbol.contains(QLatin1String("GRAND"))
        || symbol.size() > 12 || !plain.match(symbol).hasMatch())
        return std::nullopt;
    return symbol;
}

// Shortest form with at least one fractional digit: 10.0, 2.5.
QString keyUnits(const Decimal &units)
{
    QString text = units.toString();
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

// What a history row becomes once staged. A sell has no source, and fixedPrice makes parseHistory
// enter a price of 100 instead of leaving it open.
struct RowKind {
    TransactionType type;
    std::optional<TransactionSource> source;
    bool fixedPrice;
};

// Expects the description in upper case, as the marks are. The first mark found wins, so a text
// with both "BONUS" and "ON-CR" is a bonus. The credit or debit side decides only when the
// description is blank; other wording without a mark gives none, and the row is skipped.
std::optional<RowKind> classify(const QString &description, bool isCredit)
{
    const auto has = [&](const char *mark) { return description.contains(QLatin1String(mark)); };
    if (has("INITIAL PUBLIC OFFERING") || has("IPO"))
        return RowKind {TransactionType::Buy, TransactionSource::Ipo, true};
    if (has("BONUS"))
        return RowKind {TransactionType::Bonus, TransactionSource::Bonus, false};
    if (has("RIGHT"))
        return RowKind {TransactionType::Buy, TransactionSource::Rights, true};
    if (has("ON-CR"))
        return RowKind {TransactionType::Buy, TransactionSource::SecondaryBuy, false};
    if (has("ON-DR"))
        return RowKind {TransactionType::Sell, std::nullopt, false};
    if (!description.trimmed().isEmpty())
        return std::nullopt;
    if (isCredit)
        return RowKind {TransactionType::Buy, TransactionSource::SecondaryBuy, false};
    return RowKind {TransactionType::Sell, std::nullopt, false};
}

// Checks a date put together from bare numbers. The day's Nepal midnight may lie at most 24 hours
// after now: at noon in Nepal on 5 March, 6 March passes and 7 March gives none.
std::optional<QDate> validated(int year, int month, int day, const QDateTime &now)
{
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    const QDate date(year, month, day); // invalid for the 31st of April
    if (!date.isValid() || nepalMidnight(date) > now.addSecs(86'400))
        return std::nullopt;
    return date;
}

} // namespace

QString fileImportFormatLabel(FileImportFormat format)
{
    switch (format) {
    case FileImportFormat::MeroShareHoldings: return QStringLiteral("MeroShare holdings");
    case FileImportFormat::MeroShareHistory: return QStringLiteral("MeroShare history");
    case FileImportFormat::Tms: break;
    }
    return QStringLiteral("TMS");
}

QString fileImportFormatDescription(FileImportFormat format)
{
    switch (format) {
    case FileImportFormat::MeroShareHoldings: return QStringLiteral("A list of what you hold right now.");
    case FileImportFormat::MeroShareHistory: return QStringLiteral("Your full transaction history, with real dates.");
    case FileImportFormat::Tms: break;
    }
    return QStringLiteral("A holdings list from your broker.");
}

FileImportSource::FileImportSource(QString name, QString extension, QByteArray bytes)
    : m_name(std::move(name)), m_extension(std::move(extension)), m_bytes(std::move(bytes))
{
}

// Hashes on the first call and keeps the text; an empty m_hash means not yet computed. The const
// method writes a member, so threads sharing one source need their own locking.
const QString &FileImportSource::contentHash() const
{
    if (m_hash.isEmpty())
        m_hash = QString::fromLatin1(QCryptographicHash::hash(m_bytes, QCryptographicHash::Sha1).toHex().left(12));
    return m_hash;
}

// m_what is built by toString(), which reads m_message and m_cause. Members are initialised in the
// order the class declares them, so m_what has to stay declared after both. As a member it also
// outlives the call to what().
FileImportException::FileImportException(QString message, std::optional<QString> hint, std::optional<QString> cause)
    : m_message(std::move(message)),
      m_hint(std::move(hint)),
      m_cause(std::move(cause)),
      m_what(toString().toStdString())
{
}

QString FileImportException::toString() const
{
    QString text = QStringLiteral("FileImportException: ") + m_message;
    if (m_cause)
        text += QStringLiteral(" | ") + *m_cause;
    return text;
}

namespace FileImportReader {

QString resolveExtension(const QString &name, const QString &reported)
{
    if (!reported.isEmpty())
        return reported;
    // "trades.2024.CSV" gives "CSV"; readRows compares without regard to case. A name without a
    // dot gives an empty string, which readRows treats as a workbook.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QList<QStringList> parseCsvRows(QStringView text)
{
    QList<QStringList> rows;
    for (QStringList row : splitImportCsv(text)) {
        bool blank = true;
        for (QString &field : row) {
            if (field.contains(ByteOrderMark))
                field = trimmedOfMarks(field);
            blank = blank && field.isEmpty();
        }
        if (!blank)
            rows.append(std::move(row));
    }
    return rows;
}

QList<QStringList> readRows(const FileImportSource &source)
{
    if (source.extension().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0)
        return parseCsvRows(decodeImportText(source.bytes()));
    // Failures in the workbook reader become one message for the user, with the technical text
    // kept apart as the cause. A workbook without sheets is no failure and gives no rows. Unlike
    // parseCsvRows, this branch drops no blank rows; the parsers count them as skipped.
    try {
        const XlsxReader reader(source.bytes());
        if (reader.sheetNames().isEmpty())
            return {};
        QList<QStringList> rows;
        for (const XlsxRow &cells : reader.rows(0)) {
            QStringList row;
            row.reserve(cells.size());
            for (const XlsxCell &one : cells)
                row.append(cellText(one).trimmed());
            rows.append(std::move(row));
        }
        return rows;
    } catch (const std::exception &error) {
        throw FileImportException(QStringLiteral("We could not read that spreadsheet."),
            QStringLiteral("Try saving it as a CSV and importing again."), QString::fromUtf8(error.what()));
    }
}

// Lines above the table, such as a report name, are passed over because they lack both titles. The
// parsers start at the row after rowIndex.
std::optional<Header> findHeader(const QList<QStringList> &rows)
{
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QHash<QString, int> columns;
        for (qsizetype column = 0; column < rows[i].size(); ++column) {
            const QString name = importHeaderKey(rows[i][column]);
            if (!name.isEmpty() && !columns.contains(name))
                columns.insert(name, int(column));
        }
        if (columns.contains(QStringLiteral("scrip")) || columns.contains(QStringLiteral("symbol")))
            return Header {int(i), std::move(columns)};
    }
    return std::nullopt;
}

// The order of the tests matters where a file has titles of several layouts: credit quantity
// beside a balance is history, and "tmsbalance" beside "currentbalance" is TMS. A bare "balance"
// counts only together with "scrip"; with "symbol" alone it gives none.
std::optional<FileImportFormat> detectFormat(const QHash<QString, int> &columns)
{
    if (hasAny(columns, {"creditquantity", "debitquantity", "creditqty", "debitqty"}))
        return FileImportFormat::MeroShareHistory;
    if (hasAny(columns, {"tmsbalance", "cdstotalbalance", "cdsfreebalance"}))
        return FileImportFormat::Tms;
    if (hasAny(columns, {"currentbalance", "totalbalance"}))
        return FileImportFormat::MeroShareHoldings;
    if (hasAny(columns, {"scrip"}) && hasAny(columns, {"balance"}))
        return FileImportFormat::MeroShareHoldings;
    return std::nullopt;
}

// Keeps one line per symbol. The first row for a symbol opens the line and later ones are merged
// into it, with bySymbol holding the line's index in result.rows.
ParseResult parseHoldings(const QList<QStringList> &rows, const Header &header, FileImportFormat format,
    const FileImportSource &source, const QDateTime &now)
{
    const bool tms = format == FileImportFormat::Tms;
    const QHash<QString, int> &titles = header.columns;
    // The order of the titles is the order of preference, applied row by row in cell(): a TMS row
    // with a blank "tmsbalance" takes its units from "cdstotalbalance".
    const QList<int> symbolColumns
        = tms ? columnsOf(titles, {"symbol", "scrip"}) : columnsOf(titles, {"scrip", "symbol"});
    const QList<int> unitColumns = tms
        ? columnsOf(titles, {"tmsbalance", "cdstotalbalance", "cdsfreebalance", "currentbalance", "balance"})
        : columnsOf(titles, {"currentbalance", "balance", "totalbalance"});
    const QList<int> priceColumns = tms
        ? columnsOf(titles, {"ltp", "closeprice", "lastprice"})
        : columnsOf(titles, {"lasttransactionpriceltp", "lastclosingprice", "ltp", "previousclosingprice"});
    ParseResult result;
    QHash<QString, qsizetype> bySymbol;
    bool combined = false;
    for (qsizetype i = header.rowIndex + 1; i < rows.size(); ++i) {
        const QStringList &row = rows[i];
        const auto symbol = acceptedSymbol(cell(row, symbolColumns));
        const auto units = symbol ? cleanNumber(cell(row, unitColumns)) : std::nullopt;
        if (!units || *units <= Decimal()) {
            ++result.skipped;
            continue;
        }
        // An unreadable price does not cost the row: it is staged at 0 with Missing confidence,
        // and FileImportPreview::isWritable holds it back.
        const Decimal price = cleanNumber(cell(row, priceColumns)).value_or(Decimal());
        const auto seen = bySymbol.constFind(*symbol);
        if (seen == bySymbol.constEnd()) {
            StagedTransaction staged;
            staged.symbol = *symbol;
            staged.name = *symbol;
            staged.date = now;
            staged.units = *units;
            staged.type = TransactionType::Buy;
            staged.source = TransactionSource::SecondaryBuy;
            // The key has the file's hash and the symbol but no units, so merging later rows into
            // the line does not change it. An export with different bytes gets different keys.
            staged.key = QStringLiteral("file:") + source.contentHash() + QStringLiteral(":holding:") + *symbol;
            staged.price = price;
            staged.confidence = price > Decimal() ? PriceConfidence::Standard : PriceConfidence::Missing;
            bySymbol.insert(*symbol, result.rows.size());
            result.rows.append(std::move(staged));
            continue;
        }
        StagedTransaction &staged = result.rows[*seen];
        // Figures too large to combine are no holding anyone has: the row is
        // skipped and the line it would join stays as it was.
        Decimal sum, averagePrice;
        try {
            sum = staged.units + *units;
            // Average weighted by units: 10 at 200 joined by 30 at 400 gives (2000 + 12000) / 40 =
            // 350. Both unit counts are above zero here, so sum cannot be zero.
            averagePrice = (staged.units * staged.price + *units * price) / sum;
        } catch (const std::overflow_error &) {
            ++result.skipped;
            continue;
        }
        staged.price = averagePrice;
        staged.units = sum;
        staged.confidence = staged.price > Decimal() ? PriceConfidence::Standard : PriceConfidence::Missing;
        combined = true;
    }
    if (combined)
        result.notes.append(QStringLiteral("Some stocks appeared more than once and were combined into one line."));
    if (std::any_of(result.rows.cbegin(), result.rows.cend(),
            [](const StagedTransaction &row) { return row.price > Decimal(); }))
        result.notes.append(QStringLiteral(
            "This file only has current market prices, not what you paid. Check each price before you save."));
    // Sorting moves the lines and makes the indexes in bySymbol stale, so it has to wait until the
    // loop is done.
    std::sort(result.rows.begin(), result.rows.end(),
        [](const StagedTransaction &a, const StagedTransaction &b) { return a.symbol < b.symbol; });
    return result;
}

ParseResult parseHistory(
    const QList<QStringList> &rows, const Header &header, const FileImportSource &source, const QDateTime &now)
{
    const QHash<QString, int> &titles = header.columns;
    const QList<int> symbolColumns = columnsOf(titles, {"scrip", "symbol"});
    const QList<int> dateColumns = columnsOf(titles, {"transactiondate", "date", "transdate"});
    const QList<int> creditColumns = columnsOf(titles, {"creditquantity", "creditqty"});
    const QList<int> debitColumns = columnsOf(titles, {"debitquantity", "debitqty"});
    // The depository's own export titles the column "History Description".
    const QList<int> descriptionColumns
        = columnsOf(titles, {"historydesc", "historydescription", "description", "particulars", "remarks"});
    ParseResult result;
    for (qsizetype i = header.rowIndex + 1; i < rows.size(); ++i) {
        const QStringList &row = rows[i];
        const auto symbol = acceptedSymbol(cell(row, symbolColumns));
        const auto date = symbol ? readDate(cell(row, dateColumns), now) : std::nullopt;
        if (!date) {
            ++result.skipped;
            continue;
        }
        const Decimal credit = cleanNumber(cell(row, creditColumns)).value_or(Decimal());
        const Decimal debit = cleanNumber(cell(row, debitColumns)).value_or(Decimal());
        // Credit wins when it is above zero. A cell holding only "-" counts as 0, so credit "-"
        // with debit "10" gives 10 units on the debit side.
        const bool isCredit = credit > Decimal();
        const Decimal units = isCredit ? credit : debit;
        const QString description = cell(row, descriptionColumns).toUpper();
        const auto kind = units > Decimal() ? classify(description, isCredit) : std::nullopt;
        if (!kind) {
            ++result.skipped;
            continue;
        }
        StagedTransaction staged;
        staged.symbol = *symbol;
        staged.name = *symbol;
        staged.date = nepalMidnight(*date);
        staged.units = units;
        staged.type = kind->type;
        staged.source = kind->source;
        // After the hash, 10 units of ABC credited on 5 March 2024 as "IPO" read
        // ":txn:ABC|2024-03-05|10.0|C|IPO". Stored keys are compared with this text, so a change
        // to its parts, their order or their form would make imported rows look new.
        staged.key = QStringLiteral("file:") + source.contentHash() + QStringLiteral(":txn:")
            + QStringList {*symbol, importDayKey(*date), keyUnits(units),
                isCredit ? QStringLiteral("C") : QStringLiteral("D"), description}
                  .join(QLatin1Char('|'));
        staged.price = kind->fixedPrice ? Decimal::fromInt(100) : Decimal();
        // For a bonus the price of 0 is a final figure. Other rows without a fixed price also
        // start at 0 but are marked Missing, which triggers the note about prices below.
        staged.confidence = kind->fixedPrice || kind->type == TransactionType::Bonus ? PriceConfidence::Standard
                                                                                     : PriceConfidence::Missing;
        result.rows.append(std::move(staged));
    }
    // Stable, because the dates are whole days: trades of the same day keep the order they had in
    // the file.
    std::stable_sort(result.rows.begin(), result.rows.end(),
        [](const StagedTransaction &a, const StagedTransaction &b) { return a.date < b.date; });
    if (std::any_of(result.rows.cbegin(), result.rows.cend(),
            [](const StagedTransaction &row) { return row.confidence == PriceConfidence::Missing; }))
        result.notes.append(
            QStringLiteral("This file does not include prices. Fill in what you paid so your profit is right."));
    if (result.skipped > 0)
        result.notes.append(QString::number(result.skipped)
            + (result.skipped == 1 ? QStringLiteral(" row was") : QStringLiteral(" rows were"))
            + QStringLiteral(" left out because they were not buys or sells."));
    return result;
}

// "Rs. 1,250.50" loses "Rs." and the comma and is read as 1250.50. A cell of nothing but removed
// characters gives none rather than zero, and the callers choose what that means.
std::optional<Decimal> cleanNumber(const QString &cell)
{
    // "," and "-" go, and "rs" (any case) with an optional "." after it.
    QString text;
    text.reserve(cell.size());
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell[i];
        if (c == u',' || c == u'-')
            continue;
        if ((c == u'r' || c == u'R') && i + 1 < cell.size() && (cell[i + 1] == u's' || cell[i + 1] == u'S')) {
            // The full stop has to go along with "Rs", or "Rs.500" would leave ".500". The loop's
            // own step passes the last character of the mark.
            i += i + 2 < cell.size() && cell[i + 2] == u'.' ? 2 : 1;
            continue;
        }
        text.append(c);
    }
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return parseImportNumber(text);
}

std::optional<QDate> readDate(const QString &cell, const QDateTime &now)
{
    const QString text = cell.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (text.size() == 10) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (date.isValid())
            return date;
    }
    QString isoText = text;
    if (isoText.size() > 10 && isoText[10] == QLatin1Char(' '))
        isoText[10] = QLatin1Char('T');
    const QDateTime dateTime = QDateTime::fromString(isoText, Qt::ISODateWithMs);
    // A time without a zone keeps the day as written, whatever the device's zone. One with a zone
    // or offset is moved to UTC first.
    if (dateTime.isValid())
        return dateTime.timeSpec() == Qt::LocalTime ? dateTime.date() : dateTime.toUTC().date();

    static const QRegularExpression numbers(QStringLiteral("^([0-9]{1,4})[/\\-.]([0-9]{1,2})[/\\-.]([0-9]{1,4})"));
    const auto match = numbers.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int a = match.captured(1).toInt();
    const int b = match.captured(2).toInt();
    const int c = match.captured(3).toInt();
    // A number above 31 can only be the year. With the year last, a first number above 12 must be
    // the day: "25/03/2024" is 25 March, while "03/05/2024" is read month first as 5 March. In
    // "05/03/24" neither end is above 31, so the year is unclear and the cell gives none.
    if (a > 31)
        return validated(a, b, c, now);
    if (c > 31)
        return a > 12 ? validated(c, b, a, now) : validated(c, a, b, now);
    return std::nullopt;
}

} // namespace FileImportReader
} // namespace tessaron
