/*
 * Reads an .xlsx workbook, a zip archive of XML parts, into rows of typed cells. The constructor
 * follows the package's relationships to the workbook part and loads the sheet list, the shared
 * strings and the date styles; rows() then parses one sheet on demand and draws on all three.
 * Every part passes through readPart, which applies the size limits and adds to a running total
 * kept for the reader's lifetime. Problems found on the way are thrown as XlsxError.
 */
#include "core/files/xlsxreader.h"

#include <QBuffer>
#include <QDir>
#include <QHash>
#include <QXmlStreamReader>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include <cmath>

namespace tessaron {

namespace {

// A sheet's relationship id is recognised by this namespace, because the prefix in front of it
// (commonly r) is the writer's choice.
constexpr auto RelationshipsNamespace = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

struct Relationship {
    QString type;
    QString target;
};

// A relationship's target is relative to the folder of the part it belongs to.
QString resolveTarget(const QString &sourceFolder, const QString &target)
{
    // A leading slash means the archive root, and entry names carry no such slash. With the folder
    // xl, "/xl/styles.xml" and "styles.xml" both give "xl/styles.xml", and "../a.xml" gives
    // "a.xml".
    if (target.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(target.mid(1));
    return QDir::cleanPath(sourceFolder.isEmpty() ? target : sourceFolder + QLatin1Char('/') + target);
}

QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash);
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels"; a part at the root such as "a.xml" gives
// "_rels/a.xml.rels".
QString relsPathOf(const QString &path)
{
    const QString folder = folderOf(path);
    const QString name = path.mid(folder.isEmpty() ? 0 : folder.size() + 1);
    return (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) + QStringLiteral("_rels/") + name
        + QStringLiteral(".rels");
}

[[noreturn]] void failXml(const QString &part, const QXmlStreamReader &xml)
{
    throw XlsxError(QStringLiteral("The workbook part %1 is malformed: %2 (line %3)")
                        .arg(part, xml.errorString())
                        .arg(xml.lineNumber())
                        .toStdString());
}

// Returns the relationships keyed by Id. Empty input, which is what readPart gives for an absent
// optional part, yields an empty table instead of an XML error.
QHash<QString, Relationship> readRelationships(const QByteArray &bytes, const QString &part)
{
    QHash<QString, Relationship> result;
    if (bytes.isEmpty())
        return result;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Relationship") {
            const auto attributes = xml.attributes();
            result.insert(attributes.value(QLatin1String("Id")).toString(),
                {attributes.value(QLatin1String("Type")).toString(),
                    attributes.value(QLatin1String("Target")).toString()});
        }
    }
    // atEnd() is also true once the parser has failed, so this check is what tells a malformed
    // part from one read to its end.
    if (xml.hasError())
        failXml(part, xml);
    return result;
}

// An element's name without its prefix, so that a sheet read without
// namespace processing (the faster way) matches prefixed and plain names.
QStringView localName(const QXmlStreamReader &xml)
{
    // The view points into the reader and is stale after the next read, which is why
    // readStringItem copies the name it compares with later.
    const QStringView name = xml.name();
    const qsizetype colon = name.lastIndexOf(u':');
    return colon < 0 ? name : name.mid(colon + 1);
}

// The text of a string item (<si> or <is>): its own <t> and those of its
// runs; phonetic readings (<rPh>) are not part of the value.
QString readStringItem(QXmlStreamReader &xml)
{
    // On entry the reader stands on the item's opening tag, and it is left on the closing one.
    // depth counts the elements open inside the item, so 0 means the item itself.
    QString text;
    const QString end = localName(xml).toString();
    int depth = 0;
    bool skipping = false;
    int skipDepth = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (skipping)
                continue;
            if (localName(xml) == u"rPh") {
                skipping = true;
                skipDepth = depth;
            } else if (localName(xml) == u"t") {
                text += xml.readElementText();
                // readElementText() has consumed the closing tag, so the branch for end elements
                // will not see it and the count is lowered here.
                --depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 0 && localName(xml) == end)
                break;
            // Skipping ends with the same rPh that began it, so text nested in it is passed over
            // but a later run is read.
            if (skipping && depth == skipDepth)
                skipping = false;
            --depth;
        }
    }
    return text;
}

// Number formats 14 to 22 and the East Asian 27 to 36, 45 to 47 and 50 to 58
// are dates or times.
bool isBuiltInDateFormat(int id)
{
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

// A format code shows a date or a time when, outside quoted text, escapes
// and bracketed colours or conditions, it has a day, month, year, hour or
// second token.
bool isDateFormatCode(const QString &code)
{
    // Letters that only look like tokens have to be stepped over: 0.0"days" is a plain number
    // because its d, y and s are quoted, while yyyy-mm-dd is a date at its first character.
    bool inQuotes = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (inQuotes) {
            inQuotes = c != QLatin1Char('"');
            continue;
        }
        if (c == QLatin1Char('"')) {
            inQuotes = true;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i; // the next character is literal or padding
        } else if (c == QLatin1Char('[')) {
            const qsizetype close = code.indexOf(QLatin1Char(']'), i);
            if (close < 0)
                return false;
            // In [mm] the first letter fills the whole bracket, 2 of 2, which makes it a time.
            // [Magenta] also starts with m, but only 1 of its 7 letters is one, so it is skipped
            // as a colour.
            const QString inside = code.mid(i + 1, close - i - 1).toLower();
            // Elapsed time ([h], [mm], [ss]) is a time; colours and conditions are not.
            if (!inside.isEmpty()
                && (inside.at(0) == QLatin1Char('h') || inside.at(0) == QLatin1Char('m')
                    || inside.at(0) == QLatin1Char('s'))
                && inside.count(inside.at(0)) == inside.size())
                return true;
            i = close;
        } else {
            switch (c.toLower().unicode()) {
            case 'd':
            case 'm':
            case 'y':
            case 'h':
            case 's': return true;
            default: break;
            }
        }
    }
    return false;
}

// "B12" to 0-based column 1 and 1-based row 12; -1 for what is missing.
void splitReference(QStringView reference, int &column, int &row)
{
    column = -1;
    row = -1;
    // Letters are digits of base 26 from A = 1 to Z = 26: B gives 2 and so column 1, AA gives 1 *
    // 26 + 1 = 27 and so column 26.
    qint64 letters = 0;
    qsizetype i = 0;
    for (; i < reference.size() && reference.at(i).isLetter(); ++i) {
        const char16_t c = reference.at(i).toUpper().unicode();
        if (c < u'A' || c > u'Z')
            return;
        letters = letters * 26 + (c - u'A' + 1);
        // Stops long before the column could overflow an int; it stays -1, and rows() then numbers
        // the cell itself.
        if (letters > 1'000'000)
            return;
    }
    bool ok = false;
    const qint64 digits = reference.mid(i).toLongLong(&ok);
    if (i > 0)
        column = int(letters - 1);
    if (ok && digits > 0 && digits <= 100'000'000)
        row = int(digits);
}

// A serial day count to its wall date and time. The 1900 system counts the
// nonexistent 29 February 1900, so serials before it are one day later.
QDateTime dateFromSerial(double serial, bool date1904)
{
    // A serial out of range gives an invalid QDateTime, and rows() then leaves the cell a plain
    // number.
    if (!std::isfinite(serial) || serial < 0 || serial > 2'958'465.99999)
        return {};
    double whole = std::floor(serial);
    qint64 millis = std::llround((serial - whole) * 86'400'000.0);
    // Rounding to milliseconds can reach a full day, as it does for 1.9999999999; the day is
    // carried over so that the time stays below 24 hours.
    if (millis >= 86'400'000) {
        whole += 1;
        millis -= 86'400'000;
    }
    qint64 days = qint64(whole);
    QDate base;
    if (date1904) {
        base = QDate(1904, 1, 1);
    } else {
        base = QDate(1899, 12, 30);
        // From 30 December 1899, serial 61 is 1 March 1900 and needs no shift. Serial 1 is moved
        // to 2 and gives 1 January 1900; serial 59 is moved to 60 and gives 28 February, which
        // serial 60 gives as well.
        if (days < 60)
            days += 1;
    }
    return QDateTime(base.addDays(days), QTime(0, 0), Qt::UTC).addMSecs(millis);
}

} // namespace

bool XlsxCell::isWholeNumber() const
{
    if (kind != Kind::Number)
        return false;
    // Judged by the digits as written, not by the value: "12" and "-5" are whole, "12.0" and "1E3"
    // are not.
    for (const QChar c : text)
        if (!c.isDigit() && c != QLatin1Char('-'))
            return false;
    return !text.isEmpty();
}

QString XlsxCell::displayText() const
{
    switch (kind) {
    case Kind::Empty: return {};
    case Kind::Text:
    case Kind::Number:
    case Kind::Error: return text;
    // In the 1900 system the serial 45292.5 gives "2024-01-01T12:00:00.000".
    case Kind::Date: return dateTime.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    case Kind::Boolean: return number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    }
    return {};
}

XlsxReader::XlsxReader(QByteArray bytes, XlsxLimits limits) : m_bytes(std::move(bytes)), m_limits(limits)
{
    readWorkbook();
}

XlsxReader::~XlsxReader() = default;

// Opens the archive afresh on each call and returns the part's unpacked bytes. An absent part
// throws if required and otherwise gives an empty array, which a caller cannot tell from a part
// that is empty.
QByteArray XlsxReader::readPart(const QString &path, bool required) const
{
    QByteArray bytes = m_bytes; // shares the data; the buffer only reads it
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip))
        throw XlsxError("The file is not a readable .xlsx workbook (not a zip archive).");
    if (zip.getEntriesCount() > m_limits.maxEntries)
        throw XlsxError(QStringLiteral("The workbook has %1 parts, more than the %2 allowed.")
                            .arg(zip.getEntriesCount())
                            .arg(m_limits.maxEntries)
                            .toStdString());
    if (!zip.setCurrentFile(path, QuaZip::csInsensitive)) {
        if (required)
            throw XlsxError(QStringLiteral("The workbook has no part %1.").arg(path).toStdString());
        return {};
    }
    QuaZipFileInfo64 info;
    if (!zip.getCurrentFileInfo(&info))
        throw XlsxError(QStringLiteral("The workbook part %1 cannot be read.").arg(path).toStdString());
    const auto tooLarge = [&] {
        return XlsxError(QStringLiteral("The workbook part %1 unpacks to more than %2 bytes; it is refused.")
                             .arg(path)
                             .arg(m_limits.maxEntryBytes)
                             .toStdString());
    };
    if (qint64(info.uncompressedSize) > m_limits.maxEntryBytes)
        throw tooLarge();
    // The total counts a part again each time it is read, so repeated calls of rows() for one
    // sheet draw on the same allowance.
    if (m_bytesRead + qint64(info.uncompressedSize) > m_limits.maxTotalBytes)
        throw XlsxError(QStringLiteral("The workbook unpacks to more than %1 bytes; it is refused.")
                            .arg(m_limits.maxTotalBytes)
                            .toStdString());
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        throw XlsxError(QStringLiteral("The workbook part %1 cannot be opened.").arg(path).toStdString());
    // The sizes in the directory are the writer's word: the read is capped too.
    QByteArray data;
    data.reserve(qsizetype(info.uncompressedSize));
    char chunk[64 * 1024];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0)
            throw XlsxError(QStringLiteral("The workbook part %1 is damaged.").arg(path).toStdString());
        if (n == 0)
            break;
        // Checked before appending, so data never grows past the limit for one part.
        if (data.size() + n > m_limits.maxEntryBytes)
            throw tooLarge();
        data.append(chunk, qsizetype(n));
    }
    // The checksum is compared when the file is closed after being read to its end, so
    // getZipError() must be asked after close().
    file.close();
    if (file.getZipError() != UNZ_OK)
        throw XlsxError(QStringLiteral("The workbook part %1 is damaged (checksum).").arg(path).toStdString());
    m_bytesRead += data.size();
    if (m_bytesRead > m_limits.maxTotalBytes)
        throw XlsxError(QStringLiteral("The workbook unpacks to more than %1 bytes; it is refused.")
                            .arg(m_limits.maxTotalBytes)
                            .toStdString());
    return data;
}

void XlsxReader::readWorkbook()
{
    // The package's relationships name the workbook part.
    QString workbookPath = QStringLiteral("xl/workbook.xml");
    const QByteArray rootRels = readPart(QStringLiteral("_rels/.rels"), false);
    if (!rootRels.isEmpty()) {
        for (const Relationship &relation : readRelationships(rootRels, QStringLiteral("_rels/.rels")))
            if (relation.type.endsWith(QLatin1String("/officeDocument")))
                workbookPath = resolveTarget(QString(), relation.target);
    }
    const QByteArray workbook = readPart(workbookPath, true);
    const QString relsPath = relsPathOf(workbookPath);
    const QHash<QString, Relationship> relations = readRelationships(readPart(relsPath, false), relsPath);
    const QString folder = folderOf(workbookPath);

    QXmlStreamReader xml(workbook);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"workbookPr") {
            const auto flag = xml.attributes().value(QLatin1String("date1904"));
            m_date1904 = flag == u"1" || flag == u"true";
        } else if (xml.name() == u"sheet") {
            QString id;
            for (const auto &attribute : xml.attributes())
                if (attribute.name() == u"id" && attribute.namespaceUri() == QLatin1String(RelationshipsNamespace))
                    id = attribute.value().toString();
            // A sheet whose id leads nowhere is still listed, with an empty path, so that
            // positions match the workbook's sheet order; rows() throws when that sheet is asked
            // for.
            const auto relation = relations.constFind(id);
            m_sheets.append({xml.attributes().value(QLatin1String("name")).toString(),
                relation == relations.cend() ? QString() : resolveTarget(folder, relation->target)});
        }
    }
    if (xml.hasError())
        failXml(workbookPath, xml);

    // The usual file names are the default, and a relationship of the fitting type replaces them.
    // Neither part is required: without them there are simply no shared strings and no date
    // styles.
    QString sharedStringsPath = resolveTarget(folder, QStringLiteral("sharedStrings.xml"));
    QString stylesPath = resolveTarget(folder, QStringLiteral("styles.xml"));
    for (const Relationship &relation : relations) {
        if (relation.type.endsWith(QLatin1String("/sharedStrings")))
            sharedStringsPath = resolveTarget(folder, relation.target);
        else if (relation.type.endsWith(QLatin1String("/styles")))
            stylesPath = resolveTarget(folder, relation.target);
    }
    readSharedStrings(sharedStringsPath);
    readStyles(stylesPath);
}

void XlsxReader::readSharedStrings(const QString &path)
{
    const QByteArray bytes = readPart(path, false);
    if (bytes.isEmpty())
        return;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        // The position in the list is the index that cells refer to, so an empty item must be
        // appended too.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si")
            m_sharedStrings.append(readStringItem(xml));
    }
    if (xml.hasError())
        failXml(path, xml);
}

void XlsxReader::readStyles(const QString &path)
{
    const QByteArray bytes = readPart(path, false);
    if (bytes.isEmpty())
        return;
    QHash<int, bool> customDates;
    QXmlStreamReader xml(bytes);
    // cellStyleXfs holds xf elements as well; counting those would shift the indexes that cells
    // use.
    bool inCellFormats = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == u"cellXfs")
            inCellFormats = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        // Custom formats come before cellXfs in a styles part, so their verdicts are known by the
        // time the xf elements refer to them by id.
        if (xml.name() == u"numFmt") {
            customDates.insert(xml.attributes().value(QLatin1String("numFmtId")).toInt(),
                isDateFormatCode(xml.attributes().value(QLatin1String("formatCode")).toString()));
        } else if (xml.name() == u"cellXfs") {
            inCellFormats = true;
        } else if (inCellFormats && xml.name() == u"xf") {
            // Each cell format adds one entry, at the index that a cell's s attribute names. A
            // format defined in the workbook outranks the built-in reading of the same id.
            const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt();
            m_dateStyles.append(customDates.contains(id) ? customDates.value(id) : isBuiltInDateFormat(id));
        }
    }
    if (xml.hasError())
        failXml(path, xml);
}

QStringList XlsxReader::sheetNames() const
{
    QStringList names;
    for (const Sheet &sheet : m_sheets)
        names.append(sheet.name);
    return names;
}

// Returns the sheet as a grid: index 0 is row 1, and within a row index 0 is column A. Skipped
// rows come back without cells and skipped columns as Empty cells, but a row ends at its last
// cell, so lengths differ.
QList<XlsxRow> XlsxReader::rows(int sheetIndex) const
{
    if (sheetIndex < 0 || sheetIndex >= m_sheets.size())
        throw XlsxError(QStringLiteral("The workbook has no sheet %1.").arg(sheetIndex + 1).toStdString());
    const Sheet &sheet = m_sheets.at(sheetIndex);
    if (sheet.path.isEmpty())
        throw XlsxError(QStringLiteral("The sheet %1 has no part in the workbook.").arg(sheet.name).toStdString());
    const QByteArray bytes = readPart(sheet.path, true);

    QList<XlsxRow> rows;
    qint64 cells = 0;
    const auto refuse = [&](const QString &what) {
        throw XlsxError(QStringLiteral("The sheet %1 is too large: %2.").arg(sheet.name, what).toStdString());
    };
    const auto openRow = [&](int rowNumber) -> XlsxRow & {
        // Tested before the list grows, so a huge row number is refused without allocating rows
        // for it.
        if (rowNumber > m_limits.maxRows)
            refuse(QStringLiteral("more than %1 rows").arg(m_limits.maxRows));
        while (rows.size() < rowNumber)
            rows.append(XlsxRow());
        return rows[rowNumber - 1];
    };

    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(false);
    int rowNumber = 0;
    int column = -1;
    bool inSheetData = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && localName(xml) == u"sheetData")
            inSheetData = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (localName(xml) == u"sheetData") {
            inSheetData = true;
            continue;
        }
        if (!inSheetData)
            continue;
        if (localName(xml) == u"row") {
            bool ok = false;
            // After row 2, an r of 5 gives row 5 and a missing r gives row 3. A number that
            // repeats or goes back also moves on by one, so no earlier row is written again.
            const int number = xml.attributes().value(QLatin1String("r")).toInt(&ok);
            // Rows come in order; one without a number is the next.
            rowNumber = ok && number > rowNumber ? number : rowNumber + 1;
            column = -1;
            openRow(rowNumber);
            continue;
        }
        if (localName(xml) != u"c")
            continue;
        // 0 means that no row element has come yet; the cell then goes into row 1.
        if (rowNumber == 0)
            openRow(rowNumber = 1);
        const auto attributes = xml.attributes();
        int refColumn = -1;
        int refRow = -1;
        splitReference(attributes.value(QLatin1String("r")), refColumn, refRow);
        // Columns only move forward: after C1 (index 2), a cell without a usable reference or one
        // pointing back to A1 lands at index 3. So no cell is overwritten, and the count of added
        // cells below is at least 1.
        column = refColumn > column ? refColumn : column + 1;
        if (column >= m_limits.maxColumns)
            refuse(QStringLiteral("more than %1 columns").arg(m_limits.maxColumns));
        const QString type = attributes.value(QLatin1String("t")).toString();
        const int style = attributes.value(QLatin1String("s")).toInt();

        XlsxCell cell;
        QString value;
        bool hasValue = false;
        // Each reading call below ends on the closing tag of its own element, so the loop can go
        // on to the cell's closing tag.
        while (!xml.atEnd()) {
            const auto inner = xml.readNext();
            if (inner == QXmlStreamReader::EndElement && localName(xml) == u"c")
                break;
            if (inner != QXmlStreamReader::StartElement)
                continue;
            if (localName(xml) == u"v") {
                value = xml.readElementText();
                hasValue = true;
            } else if (localName(xml) == u"f") {
                cell.formula = xml.readElementText();
            } else if (localName(xml) == u"is") {
                value = readStringItem(xml);
                hasValue = true;
            }
        }
        if (xml.hasError())
            failXml(sheet.path, xml);

        // A formula without a stored result gives an Empty cell that still keeps its formula text.
        if (!hasValue) {
            cell.kind = XlsxCell::Kind::Empty;
        } else if (type == u"s") {
            bool ok = false;
            const int index = value.trimmed().toInt(&ok);
            if (!ok || index < 0 || index >= m_sharedStrings.size())
                throw XlsxError(QStringLiteral("The sheet %1 names a shared string %2 that the workbook does not have.")
                                    .arg(sheet.name, value)
                                    .toStdString());
            cell.kind = XlsxCell::Kind::Text;
            cell.text = m_sharedStrings.at(index);
        } else if (type == u"inlineStr" || type == u"str") {
            cell.kind = XlsxCell::Kind::Text;
            cell.text = value;
        } else if (type == u"b") {
            cell.kind = XlsxCell::Kind::Boolean;
            cell.number = value.trimmed() == u"1" ? 1 : 0;
        } else if (type == u"e") {
            cell.kind = XlsxCell::Kind::Error;
            cell.text = value;
        } else if (type == u"d") {
            cell.dateTime = QDateTime::fromString(value.trimmed(), Qt::ISODateWithMs);
            if (cell.dateTime.isValid()) {
                cell.kind = XlsxCell::Kind::Date;
                // Relabelled as UTC with date and time kept as written, so that these dates
                // compare like those made from serial numbers.
                cell.dateTime = QDateTime(cell.dateTime.date(), cell.dateTime.time(), Qt::UTC);
            } else {
                cell.kind = XlsxCell::Kind::Text;
                cell.text = value;
            }
        } else {
            bool ok = false;
            cell.number = value.trimmed().toDouble(&ok);
            cell.text = value.trimmed();
            cell.kind = ok && std::isfinite(cell.number) ? XlsxCell::Kind::Number : XlsxCell::Kind::Text;
            if (cell.kind == XlsxCell::Kind::Number && style >= 0 && style < m_dateStyles.size()
                && m_dateStyles.at(style)) {
                cell.dateTime = dateFromSerial(cell.number, m_date1904);
                if (cell.dateTime.isValid())
                    cell.kind = XlsxCell::Kind::Date;
            }
        }

        XlsxRow &row = rows[rowNumber - 1];
        // Padding counts towards the limit: a row with only A1 and E1 adds 1 and then 4, so 5
        // cells. The check comes before the row grows, so a refused cell allocates nothing.
        const qint64 added = qint64(column) + 1 - row.size();
        if (cells + added > m_limits.maxCells)
            refuse(QStringLiteral("more than %1 cells").arg(m_limits.maxCells));
        cells += added;
        while (row.size() <= column)
            row.append(XlsxCell());
        row[column] = std::move(cell);
    }
    if (xml.hasError())
        failXml(sheet.path, xml);
    return rows;
}

// Parses the sheet anew on each call. Rows keep their differing lengths, and an Empty cell becomes
// an empty string.
QList<QStringList> XlsxReader::textRows(int sheetIndex) const
{
    QList<QStringList> result;
    for (const XlsxRow &row : rows(sheetIndex)) {
        QStringList texts;
        texts.reserve(row.size());
        for (const XlsxCell &cell : row)
            texts.append(cell.displayText());
        result.append(texts);
    }
    return result;
}

} // namespace tessaron
