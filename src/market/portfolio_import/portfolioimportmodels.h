#pragma once

#include "core/base/decimal.h"
#include "market/models/portfoliorecords.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>

namespace tessaron {

// The kind of holdings file, decided from its header row.
enum class PortfolioImportFormat { MeroShare, MeroShareTxnHistory, Tms, Unknown };
// "PortfolioImportFormat.meroShare", ...
QString textForm(PortfolioImportFormat format);
// The name a transaction's reason gives: "MeroShare" or "TMS".
QString reasonName(PortfolioImportFormat format);

// What happens to a stock the portfolio already holds; the first is the default.
enum class PortfolioImportConflictResolution { ReplaceExisting, MergeExisting, Skip };
QString textForm(PortfolioImportConflictResolution resolution);

// One stock to import. Only `price` changes after parsing: the page writes
// the user's price into it, and the conflict holding it shares the entry.
struct PortfolioImportEntry {
    QString symbol; // trimmed, upper-cased, unique within a preview
    Decimal quantity; // > 0
    Decimal price; // the buy price to record; <= 0 is none
    Decimal ltp; // the price the file gave; 0 when none
    PortfolioImportFormat format = PortfolioImportFormat::Unknown;

    friend bool operator==(const PortfolioImportEntry &, const PortfolioImportEntry &) = default;
};
using PortfolioImportEntryRef = std::shared_ptr<PortfolioImportEntry>;

// An entry whose symbol the portfolio already holds.
struct PortfolioImportConflict {
    PortfolioImportEntryRef entry;
    PortfolioItem existing;
};

struct PortfolioImportPreview {
    QString portfolioId;
    QList<PortfolioImportEntryRef> entries; // ascending by symbol
    QList<PortfolioImportConflict> conflicts; // in the order of entries
    QStringList warnings; // each once, first occurrence first

    bool hasMissingPrices() const;
};

struct PortfolioImportPlan {
    QList<StockTransaction> transactions;
    QStringList symbolsToReplace;
    QStringList symbolsToMerge;
    QStringList skippedSymbols;
};

// A file that does not read as a holdings export. Its text form is
// "Exception: " and the message.
class PortfolioImportError : public std::exception {
public:
    explicit PortfolioImportError(QString message);
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};

} // namespace tessaron
