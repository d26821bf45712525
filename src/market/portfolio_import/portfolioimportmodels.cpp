/*
 * Gives import formats and conflict choices their fixed texts, finds previews that still lack a
 * price, and builds the import error. The texts are plain lookups, with the value after each
 * switch as the fallback.
 */
#include "market/portfolio_import/portfolioimportmodels.h"

#include <algorithm>

namespace tessaron {

QString textForm(PortfolioImportFormat format)
{
    switch (format) {
    case PortfolioImportFormat::MeroShare: return QStringLiteral("PortfolioImportFormat.meroShare");
    case PortfolioImportFormat::MeroShareTxnHistory: return QStringLiteral("PortfolioImportFormat.meroShareTxnHistory");
    case PortfolioImportFormat::Tms: return QStringLiteral("PortfolioImportFormat.tms");
    case PortfolioImportFormat::Unknown: break;
    }
    return QStringLiteral("PortfolioImportFormat.unknown");
}

QString reasonName(PortfolioImportFormat format)
{
    switch (format) {
    case PortfolioImportFormat::MeroShare:
    // Both exports share one name, which `buildImportPlan` puts into the transaction's reason.
    case PortfolioImportFormat::MeroShareTxnHistory: return QStringLiteral("MeroShare");
    case PortfolioImportFormat::Tms: return QStringLiteral("TMS");
    case PortfolioImportFormat::Unknown: break;
    }
    return QString();
}

QString textForm(PortfolioImportConflictResolution resolution)
{
    switch (resolution) {
    case PortfolioImportConflictResolution::ReplaceExisting:
        return QStringLiteral("PortfolioImportConflictResolution.replaceExisting");
    case PortfolioImportConflictResolution::MergeExisting:
        return QStringLiteral("PortfolioImportConflictResolution.mergeExisting");
    case PortfolioImportConflictResolution::Skip: break;
    }
    return QStringLiteral("PortfolioImportConflictResolution.skip");
}

bool PortfolioImportPreview::hasMissingPrices() const
{
    // Entries are shared pointers, so a price written after parsing changes the answer on the next
    // call.
    return std::any_of(entries.cbegin(), entries.cend(),
        [](const PortfolioImportEntryRef &entry) { return entry->price <= Decimal(); });
}

// `m_what` is built from `m_message`, not from the moved parameter, and so depends on `m_message`
// being declared first. Storing the bytes keeps the pointer from `what()` valid as long as the
// error object.
PortfolioImportError::PortfolioImportError(QString message)
    : m_message(std::move(message)), m_what((QStringLiteral("Exception: ") + m_message).toUtf8())
{
}

} // namespace tessaron
