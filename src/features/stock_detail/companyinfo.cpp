#include "features/stock_detail/companyinfo.h"

#include "market/models/stockdetail.h"
#include "market/repositories/stockdetailservice.h"

#include <QLocale>

#include <optional>

namespace tessaron {

namespace companyinfo {

QString rupees(double value)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return QStringLiteral("Rs ") + english.toString(value, 'f', 2);
}

QString largeRupees(double value)
{
    static const struct {
        double size;
        const char *name;
    } units[] = {{1e12, "Tr"}, {1e9, "Ar"}, {1e7, "Cr"}, {1e5, "L"}, {1e3, "K"}};
    for (const auto &unit : units) {
        if (value >= unit.size)
            return QStringLiteral("Rs ") + QString::number(value / unit.size, 'f', 2) + u' ' + QLatin1String(unit.name);
    }
    return rupees(value);
}

QList<CompanyInfoRow> rows(const StockDetailGeneral &general)
{
    QList<CompanyInfoRow> out;
    const auto figure = [&out](const char *label, const std::optional<double> &value, QString (*format)(double)) {
        if (value)
            out.append({QLatin1String(label), format(*value)});
    };
    const auto date = [&out](const char *label, const std::optional<QString> &value) {
        if (value && !value->isEmpty())
            out.append({QLatin1String(label), *value});
    };
    figure("Market Capitalization", general.marketCapitalization, largeRupees);
    figure("Market Cap (Float)", general.marketCapitalizationFloat, largeRupees);
    figure("Paid-up Capital", general.paidUpCapital, largeRupees);
    figure("Face Value", general.faceValue, rupees);
    figure("52W High (Adj)", general.fiftyTwoWeekHighAdj, rupees);
    figure("52W Low (Adj)", general.fiftyTwoWeekLowAdj, rupees);
    figure("All Time High", general.allTimeHigh, rupees);
    figure("All Time Low", general.allTimeLow, rupees);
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
    if (typed == m_document)
        return;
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
    m_rows.setRows(shown ? companyinfo::rows(detail->general) : QList<CompanyInfoRow>());
    m_shown = shown;
    Q_EMIT rowsChanged();
}

} // namespace tessaron

#include "moc_companyinfo.cpp"
