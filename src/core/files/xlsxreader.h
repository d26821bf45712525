#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace tessaron {

// A workbook that cannot be read: not a zip, a part missing or malformed, or
// past one of the reader's limits. The message says which.
class XlsxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Bounds on what one workbook may make the reader unpack or hold, so that a
// zip bomb or a huge sheet is refused rather than filling memory.
struct XlsxLimits {
    int maxEntries = 10'000;
    qint64 maxEntryBytes = 64 * 1024 * 1024; // one part, unpacked
    qint64 maxTotalBytes = 256 * 1024 * 1024; // every part read, unpacked
    qint64 maxCells = 4'000'000; // cells of one sheet, the gaps filled in
    int maxRows = 1'048'576; // a sheet's own maximum
    int maxColumns = 16'384;
};

// One cell as the sheet stores it. A formula cell carries its formula beside
// the value that was cached when the workbook was last saved.
struct XlsxCell {
    enum class Kind { Empty, Text, Number, Date, Boolean, Error };

    Kind kind = Kind::Empty;
    QString text; // Text and Error: the text; Number: the stored digits
    double number = 0; // Number, Date (the serial) and Boolean (0 or 1)
    QDateTime dateTime; // Date: wall date and time, carried in UTC
    QString formula; // without the leading "="; empty when none

    bool isEmpty() const { return kind == Kind::Empty && formula.isEmpty(); }
    // The stored number is written without a fraction or an exponent.
    bool isWholeNumber() const;
    // The cached value as text: a number as stored, a date as
    // "2024-01-15T00:00:00.000", a boolean as TRUE or FALSE.
    QString displayText() const;

    friend bool operator==(const XlsxCell &, const XlsxCell &) = default;
};

using XlsxRow = QList<XlsxCell>;

// Reads an .xlsx workbook held in memory: its sheets in workbook order and
// each sheet's rows. Rows and cells missing between stored ones come back
// empty, so a cell's position is its column. Throws XlsxError.
class XlsxReader {
public:
    explicit XlsxReader(QByteArray bytes, XlsxLimits limits = {});
    ~XlsxReader();
    XlsxReader(const XlsxReader &) = delete;
    XlsxReader &operator=(const XlsxReader &) = delete;

    QStringList sheetNames() const;
    bool uses1904Dates() const { return m_date1904; }
    QList<XlsxRow> rows(int sheetIndex) const;
    // The cached texts of a sheet (displayText of each cell).
    QList<QStringList> textRows(int sheetIndex) const;

private:
    struct Sheet {
        QString name;
        QString path;
    };
    QByteArray readPart(const QString &path, bool required) const;
    void readWorkbook();
    void readSharedStrings(const QString &path);
    void readStyles(const QString &path);

    QByteArray m_bytes;
    XlsxLimits m_limits;
    QList<Sheet> m_sheets;
    QStringList m_sharedStrings;
    QList<bool> m_dateStyles; // by cell style index
    bool m_date1904 = false;
    mutable qint64 m_bytesRead = 0;
};

} // namespace tessaron
