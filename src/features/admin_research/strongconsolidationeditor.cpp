/*
 * Describes the strong consolidation form to the shared research editor: its captions, its input
 * fields, and the copying between a record and the form's value map. Two tables of member pointers
 * drive most of it, so fields(), fill() and read() walk the same rows and agree on the keys. The
 * entry price stands outside the tables and is named by hand in all three.
 */
#include "features/admin_research/strongconsolidationeditor.h"

#include "features/admin_research/researchchecks.h"
#include "features/admin_research/researchentrytexts.h"
#include "features/admin_research/researchform.h"

namespace tessaron {

namespace {
// Ties a form key to one double of the model; a further price needs just a new row in rangePrices
// to be shown, filled and read.
struct RangePrice {
    const char *key;
    const char *label;
    const char *section;
    double StrongConsolidationModel::*member;
};
// Counts need their own row type because the member pointer is to an int. The flag half also
// varies here, while the price rows all pass true to field().
struct RangeCount {
    const char *key;
    const char *label;
    const char *section;
    int StrongConsolidationModel::*member;
    bool half;
};

// The bounds and the next levels open as stored, 0 included.
const RangePrice rangePrices[] {
    {"consolidationRangeLower", "Lower", "Consolidation Range", &StrongConsolidationModel::consolidationRangeLower},
    {"consolidationRangeUpper", "Upper", "", &StrongConsolidationModel::consolidationRangeUpper},
    {"nextSupport", "Next Support", "Support & Resistance", &StrongConsolidationModel::nextSupport},
    {"nextResistance", "Next Resistance", "", &StrongConsolidationModel::nextResistance},
};
// The order is the order on the form. Only the first row carries a section; the others leave it
// empty.
const RangeCount rangeCounts[] {
    {"consolidationDays", "Days Consolidating", "Consolidation Duration", &StrongConsolidationModel::consolidationDays,
        false},
    {"upperRangeTouches", "Upper Touches", "", &StrongConsolidationModel::upperRangeTouches, true},
    {"lowerRangeTouches", "Lower Touches", "", &StrongConsolidationModel::lowerRangeTouches, true},
};
} // namespace

QVariantMap StrongConsolidationKind::texts()
{
    return researchentry::texts(QStringLiteral("Strong Consolidation"),
        QStringLiteral("No Strong Consolidation Stocks"), QStringLiteral("Add Strong Consolidation"));
}

QVariantList StrongConsolidationKind::fields()
{
    using researchform::field;
    const QString number = QStringLiteral("number");
    QVariantList out;
    for (const RangePrice &rangePrice : rangePrices)
        out.append(field(QLatin1String(rangePrice.key), QLatin1String(rangePrice.label), number, 1,
            QLatin1String(rangePrice.section), true));
    for (const RangeCount &rangeCount : rangeCounts)
        out.append(field(QLatin1String(rangeCount.key), QLatin1String(rangeCount.label), number, 1,
            QLatin1String(rangeCount.section), rangeCount.half));
    out.append(field(QStringLiteral("entryPrice"), QStringLiteral("Entry Price"), number, 1,
        QStringLiteral("Entry Price (Alert Time LTP)")));
    out.append(field(QStringLiteral("remarks"), QStringLiteral("Remarks (Optional)"), QStringLiteral("text"), 3));
    return out;
}

void StrongConsolidationKind::fill(QVariantMap &values, const Record &item, bool editing)
{
    // The pointer picks the member, so the row keyed nextSupport puts item.nextSupport under that
    // key.
    for (const RangePrice &rangePrice : rangePrices)
        researchform::fillNumber(values, QLatin1String(rangePrice.key), item.*rangePrice.member, editing);
    for (const RangeCount &rangeCount : rangeCounts)
        researchchecks::fillCount(values, QLatin1String(rangeCount.key), item.*rangeCount.member, editing);
    // Filled through fillLevel, unlike the bounds, though read() takes both back through
    // readNumber.
    researchchecks::fillLevel(values, QStringLiteral("entryPrice"), item.entryPrice, editing);
}

void StrongConsolidationKind::read(Record &item, const QVariantMap &values, FormProblems &problems)
{
    // No step returns early: all helpers share one problems map, so a single pass can gather
    // complaints about several fields.
    for (const RangePrice &rangePrice : rangePrices)
        researchform::readNumber(item.*rangePrice.member, values, QLatin1String(rangePrice.key), problems);
    for (const RangeCount &rangeCount : rangeCounts)
        researchchecks::readWholeNumber(item.*rangeCount.member, values, QLatin1String(rangeCount.key), problems);
    researchform::readNumber(item.entryPrice, values, QStringLiteral("entryPrice"), problems);
}

} // namespace tessaron
