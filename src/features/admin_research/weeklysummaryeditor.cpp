/*
 * Defines the weekly summary form for the shared research editor: captions, fields and the two-way
 * copy between a record and the value map. All four numbers and the major news are required, while
 * the full analysis may be left out. Values the form does not show are not touched by read(), so
 * the record passed in keeps them.
 */
#include "features/admin_research/weeklysummaryeditor.h"

#include "features/admin_research/researchform.h"

namespace tessaron {

namespace {
// Each key is used in fields(), fill() and read(). Sharing the constant matters because
// QVariantMap::value() gives an empty variant for an unknown key, so a mistyped one would look
// like an empty box.
const QString closing = QStringLiteral("closingIndex");
const QString change = QStringLiteral("nepseIndexChange");
const QString changePercent = QStringLiteral("nepseIndexChangePercent");
const QString turnover = QStringLiteral("weeklyTurnover");
} // namespace

QVariantMap WeeklySummaryKind::texts()
{
    // Written out in full, because the wording differs from record to record and the map also
    // carries the boolean "week" beside the captions.
    return {{QStringLiteral("title"), QStringLiteral("Weekly Summaries")},
        {QStringLiteral("emptyTitle"), QStringLiteral("No Weekly Summaries")},
        {QStringLiteral("emptyHint"), QStringLiteral("Tap + to add your first summary")},
        {QStringLiteral("addTitle"), QStringLiteral("Add Weekly Summary")},
        {QStringLiteral("editTitle"), QStringLiteral("Edit Summary")},
        {QStringLiteral("addButton"), QStringLiteral("Add Summary")},
        {QStringLiteral("editButton"), QStringLiteral("Update Summary")},
        {QStringLiteral("added"), QStringLiteral("Summary added successfully")},
        {QStringLiteral("updated"), QStringLiteral("Summary updated successfully")},
        {QStringLiteral("deleteTitle"), QStringLiteral("Delete Summary")}, {QStringLiteral("week"), true}};
}

QVariantList WeeklySummaryKind::fields()
{
    using researchform::field;
    const QString number = QStringLiteral("number");
    const QString text = QStringLiteral("text");
    return {field(closing, QStringLiteral("Closing Index"), number, 1, QStringLiteral("Market Data")),
        field(change, QStringLiteral("Change (pts)"), number, 1, QString(), true),
        field(changePercent, QStringLiteral("Change %"), number, 1, QString(), true),
        field(turnover, QStringLiteral("Weekly Turnover"), number),
        field(QStringLiteral("majorNews"), QStringLiteral("Major News"), text, 3, QStringLiteral("Analysis")),
        field(QStringLiteral("fullAnalysis"), QStringLiteral("Full Analysis (Optional)"), text, 4)};
}

void WeeklySummaryKind::fill(QVariantMap &values, const Record &item, bool editing)
{
    researchform::fillNumber(values, closing, item.closingIndex, editing);
    researchform::fillNumber(values, change, item.nepseIndexChange, editing);
    researchform::fillNumber(values, changePercent, item.nepseIndexChangePercent, editing);
    researchform::fillNumber(values, turnover, item.weeklyTurnover, editing);
    // The texts go in whatever editing says; only the numbers above pass that flag on.
    values.insert(QStringLiteral("majorNews"), item.majorNews);
    // An absent analysis becomes an empty box, and read() turns an empty box back into an absent
    // one.
    values.insert(QStringLiteral("fullAnalysis"), item.fullAnalysis.value_or(QString()));
}

void WeeklySummaryKind::read(Record &item, const QVariantMap &values, FormProblems &problems)
{
    // Despite its name, this is the message for a number that does not read.
    const QString valid = researchform::invalidNumber();
    researchform::readRequiredNumber(
        item.closingIndex, values, closing, QStringLiteral("Closing index is required"), valid, problems);
    researchform::readRequiredNumber(
        item.nepseIndexChange, values, change, QStringLiteral("Required"), QStringLiteral("Invalid"), problems);
    researchform::readRequiredNumber(item.nepseIndexChangePercent, values, changePercent, QStringLiteral("Required"),
        QStringLiteral("Invalid"), problems);
    researchform::readRequiredNumber(
        item.weeklyTurnover, values, turnover, QStringLiteral("Weekly turnover is required"), valid, problems);
    researchform::readRequiredText(
        item.majorNews, values, QStringLiteral("majorNews"), QStringLiteral("Major news is required"), problems);
    // Only a truly empty text counts as absent. Nothing is trimmed, so a text of two spaces is
    // stored as an analysis.
    const QString analysis = values.value(QStringLiteral("fullAnalysis")).toString();
    item.fullAnalysis = analysis.isEmpty() ? std::nullopt : std::optional<QString>(analysis);
}

} // namespace tessaron
