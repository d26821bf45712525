/*
 * Turns the optional reference figures of a stock into label and value rows and keeps a list of
 * them in step with a detail document. Setting a document connects to its stateChanged signal and
 * rebuilds at once; each later signal builds the whole list anew. An absent figure leaves no row,
 * so the number of rows differs between stocks.
 */
#include "features/stock_detail/companyinfo.h"

#include "kits/desk/deskformat.h"
#include "market/models/stockdetail.h"
#include "market/repositories/stockdetailservice.h"

#include <optional>

namespace tessaron {

namespace companyinfo {

QList<CompanyInfoRow> rows(const StockDetailGeneral &general)
{
    QList<CompanyInfoRow> out;
    // Capital in its unit, prices in full.
    const auto figure = [&out](const char *label, const std::optional<double> &value, bool large = false) {
        // The test is on the optional, not the number, so a present 0 still gets its row.
        if (value)
            out.append({QLatin1String(label), large ? DeskFormat::rupees(value) : DeskFormat::amount(value)});
    };
    const auto date = [&out](const char *label, const std::optional<QString> &value) {
        if (value && !value->isEmpty())
            out.append({QLatin1String(label), *value});
    };
    figure("Market Capitalization", general.marketCapitalization, true);
    figure("Market Cap (Float)", general.marketCapitalizationFloat, true);
    figure("Paid-up Capital", general.paidUpCapital, true);
    figure("Face Value", general.faceValue);
    figure("52W High (Adj)", general.fiftyTwoWeekHighAdj);
    figure("52W Low (Adj)", general.fiftyTwoWeekLowAdj);
    figure("All Time High", general.allTimeHigh);
    figure("All Time Low", general.allTimeLow);
    date("Listing Date", general.listingDate);
    date("Unlocking Date", general.unlockingDate);
    return out;
}

} // namespace companyinfo

CompanyInfoModel::CompanyInfoModel(QObject *parent) : QObject(parent) { }

CompanyInfoModel::~CompanyInfoModel() = default;

QObject *CompanyInfoModel::document() const
{
    return m_document;
}

void CompanyInfoModel::setDocument(QObject *document)
{
    auto *typed = qobject_cast<StockDetailDocument *>(document);
    // An object of another type casts to null and so clears the current document.
    if (typed == m_document)
        return;
    // Without this, the former document would go on triggering rebuilds here.
    disconnect(m_link);
    m_document = typed;
    if (m_document)
        m_link = connect(m_document, &StateNotifier::stateChanged, this, &CompanyInfoModel::rebuild);
    Q_EMIT documentChanged();
    rebuild();
}

void CompanyInfoModel::rebuild()
{
    const StockDetail *detail = m_document ? m_document->detail() : nullptr;
    const bool shown = detail && detail->general.hasAnyData();
    // The rows and the flag are both set before rowsChanged, which is also the change signal of
    // `shown`.
    m_rows.setRows(shown ? companyinfo::rows(detail->general) : QList<CompanyInfoRow>());
    m_shown = shown;
    Q_EMIT rowsChanged();
}

} // namespace tessaron

#include "moc_companyinfo.cpp"
