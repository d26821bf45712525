#pragma once

#include "market/portfolio_import/portfolioimportmodels.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include <qcorotask.h>

namespace tessaron {

class Clock;

// One file the user chose: its bytes when the picker gives them, else its path.
struct PickedImportFile {
    QString name;
    std::optional<QByteArray> bytes;
    QString path;
};

// The open-file dialog, virtual so that tests answer for the user.
class ImportFilePicker {
public:
    virtual ~ImportFilePicker() = default;
    // Files of the given extensions; nothing when the user cancels.
    virtual QCoro::Task<std::optional<QList<PickedImportFile>>> pickFiles(QStringList extensions) = 0;
};

// Reads a holdings export (the depository's portfolio or transaction history,
// a broker terminal's holdings; CSV or .xlsx) into a preview of one entry per
// stock, compared with the holdings the portfolio stores, and builds the plan
// of buy transactions once the user has reviewed it. Keeps no state.
class PortfolioImportService {
public:
    PortfolioImportService(const Clock &clock, ImportFilePicker &picker) : m_clock(clock), m_picker(picker) { }

    // Nothing when the user cancels. Every failure is rethrown as a
    // PortfolioImportError "Failed to import file: " and the caught error's text.
    QCoro::Task<std::optional<PortfolioImportPreview>> pickAndParseFile(
        QList<PortfolioItem> existing, QString portfolioId);

    // "csv" in any case reads as text; every other extension as a workbook.
    PortfolioImportPreview parseFileBytes(const QByteArray &bytes, const QList<PortfolioItem> &existing,
        const QString &extension, const QString &portfolioId) const;
    PortfolioImportPreview parseCsv(
        QStringView text, const QList<PortfolioItem> &existing, const QString &portfolioId) const;
    // Throws PortfolioImportError when no header row or no known format.
    PortfolioImportPreview parseRows(
        const QList<QStringList> &rows, const QList<PortfolioItem> &existing, const QString &portfolioId) const;

    // The resolutions are the user's, by symbol; a conflict without one is replaced.
    PortfolioImportPlan buildImportPlan(const PortfolioImportPreview &preview,
        const QHash<QString, PortfolioImportConflictResolution> &resolutions) const;

    // The part of a file name after its last "."; the whole name without one.
    static QString fileExtension(const QString &fileName);
    // The first sheet's rows as trimmed cell texts; none without a sheet.
    static QList<QStringList> workbookRows(const QByteArray &bytes);

private:
    const Clock &m_clock;
    ImportFilePicker &m_picker;
};

} // namespace tessaron
