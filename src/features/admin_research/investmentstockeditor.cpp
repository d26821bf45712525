#include "features/admin_research/investmentstockeditor.h"

#include "features/admin_research/researchform.h"

namespace tessaron {

QVariantMap InvestmentStockKind::texts()
{
    return {{QStringLiteral("title"), QStringLiteral("Investment Stocks")},
        {QStringLiteral("emptyTitle"), QStringLiteral("No Investment Stocks")},
        {QStringLiteral("emptyHint"), QStringLiteral("Tap + to add your first entry")},
        {QStringLiteral("addTitle"), QStringLiteral("Add Investment Stock")},
        {QStringLiteral("editTitle"), QStringLiteral("Edit Entry")},
        {QStringLiteral("addButton"), QStringLiteral("Add")}, {QStringLiteral("editButton"), QStringLiteral("Update")},
        {QStringLiteral("added"), QStringLiteral("Added")}, {QStringLiteral("updated"), QStringLiteral("Updated")},
        {QStringLiteral("deleteTitle"), QStringLiteral("Delete Entry")}, {QStringLiteral("stock"), true}};
}

QVariantList InvestmentStockKind::fields()
{
    using researchform::field;
    const QString number = QStringLiteral("number");
    return {field(QStringLiteral("eps"), QStringLiteral("EPS"), number, 1, QStringLiteral("Fundamental Metrics"), true),
        field(QStringLiteral("pe"), QStringLiteral("P/E Ratio"), number, 1, QString(), true),
        field(QStringLiteral("divYield"), QStringLiteral("Dividend Yield (%)"), number),
        field(QStringLiteral("reason"), QStringLiteral("Reason for Recommendation"), QStringLiteral("text"), 4),
        field(QStringLiteral("remarks"), QStringLiteral("Remarks (Optional)"), QStringLiteral("text"), 3)};
}

void InvestmentStockKind::fill(QVariantMap &values, const Record &item, bool editing)
{
    researchform::fillNumber(values, QStringLiteral("eps"), item.eps, editing);
    researchform::fillNumber(values, QStringLiteral("pe"), item.pe, editing);
    researchform::fillNumber(values, QStringLiteral("divYield"), item.divYield, editing);
    values.insert(QStringLiteral("reason"), item.reason);
}

void InvestmentStockKind::read(Record &item, const QVariantMap &values, FormProblems &problems)
{
    researchform::readNumber(item.eps, values, QStringLiteral("eps"), problems);
    researchform::readNumber(item.pe, values, QStringLiteral("pe"), problems);
    researchform::readNumber(item.divYield, values, QStringLiteral("divYield"), problems);
    item.reason = values.value(QStringLiteral("reason")).toString();
}

} // namespace tessaron
