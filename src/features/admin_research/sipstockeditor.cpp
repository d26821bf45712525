/*
 * Supplies the SIP stock kind's wording, sheet fields and conversions between record and sheet
 * values. ResearchEditorOf calls fill when the sheet opens and read when it is saved, and handles
 * the stock, id and publishing around them. The key strings tie fields, fill and read together, so
 * a key must be renamed in all three.
 */
#include "features/admin_research/sipstockeditor.h"

#include "features/admin_research/researchform.h"

namespace tessaron {

QVariantMap SipStockKind::texts()
{
    // There is no "dated" entry here, unlike in the texts that researchentry builds.
    return {{QStringLiteral("title"), QStringLiteral("SIP Stocks")},
        {QStringLiteral("emptyTitle"), QStringLiteral("No SIP Stocks")},
        {QStringLiteral("emptyHint"), QStringLiteral("Tap + to add your first entry")},
        {QStringLiteral("addTitle"), QStringLiteral("Add SIP Stock")},
        {QStringLiteral("editTitle"), QStringLiteral("Edit Entry")},
        {QStringLiteral("addButton"), QStringLiteral("Add")}, {QStringLiteral("editButton"), QStringLiteral("Update")},
        {QStringLiteral("added"), QStringLiteral("Added")}, {QStringLiteral("updated"), QStringLiteral("Updated")},
        {QStringLiteral("deleteTitle"), QStringLiteral("Delete Entry")}, {QStringLiteral("stock"), true}};
}

QVariantList SipStockKind::fields()
{
    using researchform::field;
    const QString number = QStringLiteral("number");
    const QString text = QStringLiteral("text");
    QVariantMap reasons = field(QStringLiteral("reasons"), QStringLiteral("Reasons (one per line)"), text, 5);
    // The hint is added to the map afterwards because field has no parameter for it.
    reasons.insert(QStringLiteral("hint"), QStringLiteral("Enter each reason on a new line"));
    // Remarks are listed as a field but are absent from fill and read below: ResearchEditorOf
    // carries them for records that have such a member.
    return {field(QStringLiteral("suggestedSipAmount"), QStringLiteral("Suggested SIP Amount (Rs.)"), number),
        field(QStringLiteral("targetPrice"), QStringLiteral("Target Price (Rs.)"), number),
        field(QStringLiteral("targetDuration"), QStringLiteral("Target Duration (e.g., 3 years)"), text), reasons,
        field(QStringLiteral("remarks"), QStringLiteral("Remarks (Optional)"), text, 3)};
}

void SipStockKind::fill(QVariantMap &values, const Record &item, bool editing)
{
    researchform::fillNumber(values, QStringLiteral("suggestedSipAmount"), item.suggestedSipAmount, editing);
    researchform::fillNumber(values, QStringLiteral("targetPrice"), item.targetPrice, editing);
    values.insert(QStringLiteral("targetDuration"), item.targetDuration);
    // One reason per line mirrors readLines in read, so a stored reason that itself holds a line
    // break comes back as two.
    values.insert(QStringLiteral("reasons"), item.reasons.join(QLatin1Char('\n')));
}

void SipStockKind::read(Record &item, const QVariantMap &values, FormProblems &problems)
{
    // Both numbers are read even if the first fails, so their problems are reported together. A
    // mistyped key would look like an empty field and store 0 without a problem.
    researchform::readNumber(item.suggestedSipAmount, values, QStringLiteral("suggestedSipAmount"), problems);
    researchform::readNumber(item.targetPrice, values, QStringLiteral("targetPrice"), problems);
    item.targetDuration = values.value(QStringLiteral("targetDuration")).toString();
    item.reasons = researchform::readLines(values.value(QStringLiteral("reasons")).toString());
}

} // namespace tessaron
