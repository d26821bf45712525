#include "features/admin_research/breakoutalertseditor.h"

#include "features/admin_research/researchchecks.h"
#include "features/admin_research/researchchoices.h"
#include "features/admin_research/researchform.h"
#include "features/admin_research/researchinput.h"

namespace tessaron {

namespace {
const QString pattern = QStringLiteral("pattern");
const QString buyLevel = QStringLiteral("buyLevel");
const QString stopLoss = QStringLiteral("stopLoss");
const QString targets = QStringLiteral("targets");
const QString riskLevel = QStringLiteral("riskLevel");
const QString status = QStringLiteral("status");
const QString reasoning = QStringLiteral("reasoning");
const QString technicalAnalysis = QStringLiteral("technicalAnalysis");

template <typename E> E named(const QStringList &names, const QString &name, E fallback)
{
    const qsizetype at = names.indexOf(name);
    return at >= 0 ? E(at) : fallback;
}
} // namespace

QVariantMap BreakoutAlertsKind::texts()
{
    return {{QStringLiteral("title"), QStringLiteral("Breakout Alerts")},
        {QStringLiteral("emptyTitle"), QStringLiteral("No Breakout Alerts")},
        {QStringLiteral("emptyHint"), QStringLiteral("Tap + to add your first alert")},
        {QStringLiteral("addTitle"), QStringLiteral("Add Breakout Alert")},
        {QStringLiteral("editTitle"), QStringLiteral("Edit Alert")},
        {QStringLiteral("addButton"), QStringLiteral("Add Alert")},
        {QStringLiteral("editButton"), QStringLiteral("Update Alert")},
        {QStringLiteral("added"), QStringLiteral("Alert added successfully")},
        {QStringLiteral("updated"), QStringLiteral("Alert updated successfully")},
        {QStringLiteral("deleteTitle"), QStringLiteral("Delete Alert")},
        {QStringLiteral("deleteQuestion"), QStringLiteral("Delete alert for ")}, {QStringLiteral("dated"), false},
        {QStringLiteral("stock"), true}};
}

QVariantList BreakoutAlertsKind::fields()
{
    using researchchoices::hinted;
    using researchform::field;
    const QString text = QStringLiteral("text");
    const QString number = QStringLiteral("number");
    return {hinted(field(pattern, QStringLiteral("Pattern"), text, 1, QStringLiteral("Pattern & Trade Plan")),
                QStringLiteral("e.g., Resistance Breakout, Head & Shoulders")),
        field(buyLevel, QStringLiteral("Buy Level"), number, 1, QString(), true),
        field(stopLoss, QStringLiteral("Stop Loss"), number, 1, QString(), true),
        hinted(
            field(targets, QStringLiteral("Targets"), text), QStringLiteral("Comma-separated (e.g., 380, 400, 420)")),
        researchchoices::dropdown(riskLevel, QStringLiteral("Risk Level"),
            {{QStringLiteral("low"), QStringLiteral("Low Risk")},
                {QStringLiteral("medium"), QStringLiteral("Medium Risk")},
                {QStringLiteral("high"), QStringLiteral("High Risk")}},
            QString(), QStringLiteral("Risk & Status"), true),
        researchchoices::dropdown(status, QStringLiteral("Status"),
            {{QStringLiteral("active"), QStringLiteral("Active")},
                {QStringLiteral("targetHit"), QStringLiteral("Target Hit")},
                {QStringLiteral("stoppedOut"), QStringLiteral("Stopped Out")},
                {QStringLiteral("expired"), QStringLiteral("Expired")}},
            QString(), QString(), true),
        field(reasoning, QStringLiteral("Reasoning"), text, 3, QStringLiteral("Analysis")),
        field(technicalAnalysis, QStringLiteral("Technical Analysis (Optional)"), text, 3)};
}

void BreakoutAlertsKind::fill(QVariantMap &values, const Record &item, bool editing)
{
    values.insert(pattern, item.pattern);
    researchform::fillNumber(values, buyLevel, item.buyLevel, editing);
    researchform::fillNumber(values, stopLoss, item.stopLoss, editing);
    // In shortest form, so an untouched save stores what was there.
    values.insert(targets, researchinput::numberListText(item.targets));
    values.insert(riskLevel, item.riskName());
    values.insert(status, item.statusName());
    values.insert(reasoning, item.reasoning);
    values.insert(technicalAnalysis, item.technicalAnalysisText());
}

// `expiresAt` has no input: an edit keeps it.
void BreakoutAlertsKind::read(Record &item, const QVariantMap &values, FormProblems &problems)
{
    researchchecks::readRequiredText(item.pattern, values, pattern, QStringLiteral("Pattern is required"), problems);
    researchchecks::readRequiredNumber(item.buyLevel, values, buyLevel, problems);
    researchchecks::readRequiredNumber(item.stopLoss, values, stopLoss, problems);
    QString targetText;
    researchchecks::readRequiredText(
        targetText, values, targets, QStringLiteral("At least one target is required"), problems);
    item.targets = researchinput::readNumberList(targetText);
    item.riskLevel = named(riskLevelNames(), values.value(riskLevel).toString(), RiskLevel::medium);
    item.status = named(alertStatusNames(), values.value(status).toString(), AlertStatus::active);
    researchchecks::readRequiredText(
        item.reasoning, values, reasoning, QStringLiteral("Reasoning is required"), problems);
    const QString analysis = values.value(technicalAnalysis).toString();
    item.technicalAnalysis = analysis.isEmpty() ? std::nullopt : std::optional<QString>(analysis);
}

} // namespace tessaron
