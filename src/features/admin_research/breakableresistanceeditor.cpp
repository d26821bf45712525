#include "features/admin_research/breakableresistanceeditor.h"

#include "features/admin_research/researchchecks.h"
#include "features/admin_research/researchentrytexts.h"
#include "features/admin_research/researchform.h"

namespace tessaron {

namespace {
struct ResistanceLevel {
    const char *key;
    const char *label;
    const char *section;
    double BreakableResistanceModel::*member;
};

// Every level opens empty where it is 0.
const ResistanceLevel resistanceLevels[] {
    {"closingResistance", "Closing Resistance", "Resistance Levels", &BreakableResistanceModel::closingResistance},
    {"nextResistance", "Next Resistance", "", &BreakableResistanceModel::nextResistance},
    {"closingSupport", "Closing Support", "Support Levels", &BreakableResistanceModel::closingSupport},
    {"nextSupport", "Next Support", "", &BreakableResistanceModel::nextSupport},
};
} // namespace

QVariantMap BreakableResistanceKind::texts()
{
    return researchentry::texts(QStringLiteral("Breakable Resistance"),
        QStringLiteral("No Breakable Resistance Stocks"), QStringLiteral("Add Breakable Resistance"));
}

QVariantList BreakableResistanceKind::fields()
{
    using researchform::field;
    const QString number = QStringLiteral("number");
    QVariantList out;
    for (const ResistanceLevel &resistanceLevel : resistanceLevels)
        out.append(field(QLatin1String(resistanceLevel.key), QLatin1String(resistanceLevel.label), number, 1,
            QLatin1String(resistanceLevel.section), true));
    out.append(field(QStringLiteral("entryPrice"), QStringLiteral("Entry Price"), number, 1,
        QStringLiteral("Entry Price (Alert Time LTP)")));
    out.append(field(QStringLiteral("remarks"), QStringLiteral("Remarks (Optional)"), QStringLiteral("text"), 3));
    return out;
}

void BreakableResistanceKind::fill(QVariantMap &values, const Record &item, bool editing)
{
    for (const ResistanceLevel &resistanceLevel : resistanceLevels)
        researchchecks::fillLevel(values, QLatin1String(resistanceLevel.key), item.*resistanceLevel.member, editing);
    researchchecks::fillLevel(values, QStringLiteral("entryPrice"), item.entryPrice, editing);
}

// The level lists have no input here: an edit keeps the stored ones.
void BreakableResistanceKind::read(Record &item, const QVariantMap &values, FormProblems &problems)
{
    for (const ResistanceLevel &resistanceLevel : resistanceLevels)
        researchform::readNumber(item.*resistanceLevel.member, values, QLatin1String(resistanceLevel.key), problems);
    researchform::readNumber(item.entryPrice, values, QStringLiteral("entryPrice"), problems);
    // The level expected to break is the closing resistance typed; left
    // empty, an edit keeps the stored one.
    if (!values.value(QStringLiteral("closingResistance")).toString().trimmed().isEmpty())
        item.breakableResistanceLevel = item.closingResistance;
}

} // namespace tessaron
