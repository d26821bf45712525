#pragma once

#include "market/depository_import/importstaging.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>
#include <string>

namespace tessaron {

// The export layouts a picked file is recognised as, by its column titles.
enum class FileImportFormat { MeroShareHoldings, MeroShareHistory, Tms };

QString fileImportFormatLabel(FileImportFormat format);
QString fileImportFormatDescription(FileImportFormat format);

// One picked file. Its content hash (the first 12 hexadecimal digits of the
// SHA-1 of the bytes) is part of every import key made from it, so the same
// bytes key alike whatever the file is called.
class FileImportSource {
public:
    FileImportSource(QString name, QString extension, QByteArray bytes);

    const QString &name() const { return m_name; }
    const QString &extension() const { return m_extension; }
    const QByteArray &bytes() const { return m_bytes; }
    const QString &contentHash() const;

private:
    QString m_name;
    QString m_extension;
    QByteArray m_bytes;
    mutable QString m_hash;
};

// A file the import refuses: a title and a hint the user reads as they are.
class FileImportException : public std::exception {
public:
    FileImportException(
        QString message, std::optional<QString> hint = std::nullopt, std::optional<QString> cause = std::nullopt);

    const QString &message() const { return m_message; }
    const std::optional<QString> &hint() const { return m_hint; }
    const std::optional<QString> &cause() const { return m_cause; }
    // "FileImportException: <message>", then " | <cause>" when there is one.
    QString toString() const;
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    QString m_message;
    std::optional<QString> m_hint;
    std::optional<QString> m_cause;
    std::string m_what;
};

// The reading of an export file into staged rows, from its bytes alone.
namespace FileImportReader {

struct Header {
    int rowIndex = 0;
    QHash<QString, int> columns; // normalised title -> first column bearing it
};

struct ParseResult {
    QList<StagedTransaction> rows;
    int skipped = 0; // data rows that gave nothing
    QStringList notes;
};

// The reported extension, else the text after the name's last ".".
QString resolveExtension(const QString &name, const QString &reported);
// CSV text into rows of trimmed fields (a leading byte-order mark trims away
// like a blank); rows of empty fields are dropped.
QList<QStringList> parseCsvRows(QStringView text);
// "csv" in any case as UTF-8 text, anything else as a workbook's first sheet.
// Throws FileImportException for a workbook that cannot be read.
QList<QStringList> readRows(const FileImportSource &source);
// The first row naming "scrip" or "symbol", however far down.
std::optional<Header> findHeader(const QList<QStringList> &rows);
std::optional<FileImportFormat> detectFormat(const QHash<QString, int> &columns);
// Both layouts of current holdings, one row per symbol dated `now`.
ParseResult parseHoldings(const QList<QStringList> &rows, const Header &header, FileImportFormat format,
    const FileImportSource &source, const QDateTime &now);
// The depository's transaction history, oldest first; rows that are not buys
// or sells are left out.
ParseResult parseHistory(
    const QList<QStringList> &rows, const Header &header, const FileImportSource &source, const QDateTime &now);

// A units or price cell: ",", "rs" or "rs." in any case and "-" removed.
std::optional<Decimal> cleanNumber(const QString &cell);
// ISO 8601, else three numbers split by "/", "-" or ".", the year first or
// last; a day that does not exist or lies more than a day ahead is none.
std::optional<QDate> readDate(const QString &cell, const QDateTime &now);

} // namespace FileImportReader
} // namespace tessaron
