#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace tessaron::test {

// A zip archive of the named parts, written with QuaZip.
QByteArray zipParts(const QList<QPair<QString, QByteArray>> &parts);

// A small .xlsx package: each sheet's <sheetData> content as written, the
// shared strings, and the styles' number formats and cell formats.
struct TestWorkbook {
    struct Sheet {
        QString name;
        QString sheetData; // the <row> elements
    };
    QList<Sheet> sheets;
    QStringList sharedStrings;
    QString numberFormats; // <numFmt> elements
    QList<int> cellFormats; // numFmtId of each cell style, in order
    bool date1904 = false;

    QList<QPair<QString, QByteArray>> parts() const;
    QByteArray bytes() const { return zipParts(parts()); }
};

// A one-sheet workbook of the rows: texts that read as numbers are stored as
// numbers, other texts as inline strings, empty texts not at all.
QByteArray workbookOfRows(const QList<QStringList> &rows);

} // namespace tessaron::test
