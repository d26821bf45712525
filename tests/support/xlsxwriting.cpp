/*
 * Builds .xlsx packages in memory, so a test can hand over workbook bytes without touching the
 * disk. Rows of text become sheet XML, that XML goes into a workbook description, the description
 * is expanded into named package parts, and the parts are zipped in list order. Nothing is shared
 * between calls. Cell texts, sheet names and shared strings are escaped on the way, while sheet
 * data and number formats supplied by the caller go in as raw XML and must already be well formed.
 */
#include "xlsxwriting.h"

#include <QBuffer>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <stdexcept>

namespace tessaron::test {

namespace {

// Replaces <, >, & and the double quote, so the result fits both element text and the
// double-quoted name attribute of a sheet.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// Takes a zero-based column. Letters have no zero digit, hence the n - 1 in each step: 25 gives Z,
// while 26 starts at n = 27, yields A, continues with n = 1 and yields A again, so AA.
QString columnName(int column)
{
    QString name;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

} // namespace

QByteArray zipParts(const QList<QPair<QString, QByteArray>> &parts)
{
    // The inner block ends the buffer and archive, which write into these bytes, before they are
    // returned.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdCreate))
            throw std::runtime_error("cannot create a zip");
        for (const auto &[name, content] : parts) {
            QuaZipFile file(&zip);
            if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)))
                throw std::runtime_error("cannot add a zip entry");
            file.write(content);
            file.close();
        }
        // Closing writes the archive's central directory, without which readers cannot find the
        // entries.
        zip.close();
    }
    return bytes;
}

QList<QPair<QString, QByteArray>> TestWorkbook::parts() const
{
    const QString main = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
    const QString rel = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
    QList<QPair<QString, QByteArray>> result;
    result.append({QStringLiteral("[Content_Types].xml"),
        QByteArray(
            R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)")});
    result.append({QStringLiteral("_rels/.rels"),
        QStringLiteral(
            R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="%1/officeDocument" Target="xl/workbook.xml"/></Relationships>)")
            .arg(rel)
            .toUtf8()});
    QString sheetList;
    QString relations;
    // The number i + 1 ties three places together: the first sheet has the id rIdS1 in the
    // workbook and in its relations, and its part is sheet1.xml.
    for (int i = 0; i < sheets.size(); ++i) {
        sheetList += QStringLiteral(R"(<sheet name="%1" sheetId="%2" r:id="rIdS%2"/>)")
                         .arg(escaped(sheets[i].name))
                         .arg(i + 1);
        relations
            += QStringLiteral(R"(<Relationship Id="rIdS%1" Type="%2/worksheet" Target="worksheets/sheet%1.xml"/>)")
                   .arg(i + 1)
                   .arg(rel);
        // The three-argument arg() substitutes in one pass, so a percent sign followed by a digit
        // inside the sheet data stays as written.
        result.append({QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1),
            QStringLiteral(
                R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="%1" xmlns:r="%2"><sheetData>%3</sheetData></worksheet>)")
                .arg(main, rel, sheets[i].sheetData)
                .toUtf8()});
    }
    // The ids rIdT and rIdY cannot collide with the sheets' ids, which start with rIdS.
    relations
        += QStringLiteral(R"(<Relationship Id="rIdT" Type="%1/sharedStrings" Target="sharedStrings.xml"/>)").arg(rel);
    relations += QStringLiteral(R"(<Relationship Id="rIdY" Type="%1/styles" Target="styles.xml"/>)").arg(rel);
    result.append({QStringLiteral("xl/workbook.xml"),
        QStringLiteral(
            R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="%1" xmlns:r="%2"><workbookPr date1904="%3"/><sheets>%4</sheets></workbook>)")
            .arg(main, rel, date1904 ? QStringLiteral("1") : QStringLiteral("0"), sheetList)
            .toUtf8()});
    result.append({QStringLiteral("xl/_rels/workbook.xml.rels"),
        QStringLiteral(
            R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">%1</Relationships>)")
            .arg(relations)
            .toUtf8()});
    QString strings;
    // Cells refer to a shared string by its zero-based position, so list order matters and
    // duplicates are kept. The preserve attribute keeps leading and trailing blanks.
    for (const QString &text : sharedStrings)
        strings += QStringLiteral(R"(<si><t xml:space="preserve">%1</t></si>)").arg(escaped(text));
    result.append({QStringLiteral("xl/sharedStrings.xml"),
        QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?><sst xmlns="%1">%2</sst>)")
            .arg(main, strings)
            .toUtf8()});
    QString formats;
    // A cell's style number is likewise a position in this list.
    for (const int id : cellFormats)
        formats += QStringLiteral(R"(<xf numFmtId="%1"/>)").arg(id);
    result.append({QStringLiteral("xl/styles.xml"),
        QStringLiteral(
            R"(<?xml version="1.0" encoding="UTF-8"?><styleSheet xmlns="%1"><numFmts>%2</numFmts><cellXfs>%3</cellXfs></styleSheet>)")
            .arg(main, numberFormats, formats)
            .toUtf8()});
    return result;
}

QByteArray workbookOfRows(const QList<QStringList> &rows)
{
    QString data;
    for (int r = 0; r < rows.size(); ++r) {
        data += QStringLiteral(R"(<row r="%1">)").arg(r + 1);
        for (int c = 0; c < rows[r].size(); ++c) {
            const QString &text = rows[r][c];
            // Explicit cell references keep later cells in place after a gap: a first row of "a",
            // "", "3" gives A1 and C1.
            if (text.isEmpty())
                continue;
            const QString ref = columnName(c) + QString::number(r + 1);
            bool number = false;
            // The conversion uses the C locale, so "1.5" is stored as a number and "1,5" as text.
            // Only the success flag is used; the number keeps its original spelling.
            text.toDouble(&number);
            if (number)
                data += QStringLiteral(R"(<c r="%1"><v>%2</v></c>)").arg(ref, text);
            else
                data += QStringLiteral(R"(<c r="%1" t="inlineStr"><is><t>%2</t></is></c>)").arg(ref, escaped(text));
        }
        data += QStringLiteral("</row>");
    }
    TestWorkbook workbook;
    workbook.sheets.append({QStringLiteral("Sheet1"), data});
    return workbook.bytes();
}

} // namespace tessaron::test
