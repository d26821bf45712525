#pragma once

#include "market/depository_import/fileimportreader.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include <qcorotask.h>

namespace tessaron {

class Clock;
class ImportFilePicker;
class PortfolioV3Repository;

// What one picked file would bring into a portfolio, for review. The sheet
// edits the rows' prices in place before the commit reads them.
struct FileImportPreview {
    QString fileName;
    FileImportFormat format = FileImportFormat::MeroShareHoldings;
    QList<StagedTransaction> transactions; // all rows, imported before or not
    QList<ImportConflict> conflicts; // by symbol
    int skippedRows = 0;
    QStringList notes;

    // A row can be written once it has a price, or is a bonus.
    static bool isWritable(const StagedTransaction &row);
    QList<StagedTransaction> newTransactions() const;
    int duplicateCount() const;
    int symbolCount() const;
    Decimal totalValue() const;
    bool hasAnythingToImport() const;
    QList<StagedTransaction> blocked() const;
    int savableCount() const;
    bool needsConfirmation() const { return !conflicts.isEmpty(); }
};

// The import of a depository or broker export file into one portfolio: the
// pick, the preview against what the portfolio stores, and the write of the
// reviewed rows with their import keys, so the same file never adds a row
// twice. Refusals are FileImportException; store failures pass as they are.
class FileImportService {
public:
    FileImportService(PortfolioV3Repository &repository, ImportFilePicker &picker, const Clock &clock)
        : m_repository(repository), m_picker(picker), m_clock(clock)
    {
    }

    // Nothing when the user cancels.
    QCoro::Task<std::optional<FileImportSource>> pickFile();
    QCoro::Task<FileImportPreview> buildPreview(QString portfolioId, FileImportSource source);
    // The writable new rows, in one call to the store; 0 without touching it.
    QCoro::Task<int> commit(QString portfolioId, FileImportPreview preview);

    // Hand entries of a symbol the file adds to (net units above 0).
    static QList<ImportConflict> detectConflicts(
        const QList<StockTransaction> &stored, const QList<StagedTransaction> &staged);
    static QList<StockTransaction> transactionsToWrite(const QString &portfolioId, const FileImportPreview &preview);

private:
    PortfolioV3Repository &m_repository;
    ImportFilePicker &m_picker;
    const Clock &m_clock;
};

} // namespace tessaron
