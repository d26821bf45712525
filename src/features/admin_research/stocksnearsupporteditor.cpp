/*
 * Supplies the near-support kind's wording, sheet fields and conversions between record and sheet
 * values. One table of price levels drives fields, fill and read, so the six levels keep the same
 * keys and order in all of them. The entry price and the two drop-downs are handled one by one
 * beside it. ResearchEditorOf calls these functions and deals with the stock, date and publishing
 * itself.
 */
#include "features/admin_research/stocksnearsupporteditor.h"

#include "features/admin_research/researchchecks.h"
#include "features/admin_research/researchchoices.h"
#include "features/admin_research/researchentrytexts.h"
#include "features/admin_research/researchform.h"

#include <QStringList>

namespace tessaron {

namespace {
// One price level: how the sheet names it and which member of the record holds it. The label is
// more than display text, because read passes it to checksLevel to decide whether the level is
// required; rewording it can change what a save accepts.
struct SupportLevel {
    const char *key;
    const char *label;
    const char *section;
    // A pointer to member, applied as item.*member, lets one loop reach a different double for
    // each row, for writing as well as reading.
    double StocksNearSupportModel::*member;
    bool noneAtZero; // a stored 0 opens empty
};

// Row order is the order of the fields in the sheet. Only the first row names a section. A new
// level needs just a row here, as long as its member is a double.
const SupportLevel supportLevels[] {
    {"immediateSupport", "Imm. Support", "Support & Resistance Levels", &StocksNearSupportModel::immediateSupport,
        false},
    {"immediateResistance", "Imm. Resistance", "", &StocksNearSupportModel::immediateResistance, false},
    {"majorSupport", "Major Support", "", &StocksNearSupportModel::majorSupport, false},
    {"majorResistance", "Major Resistance", "", &StocksNearSupportModel::majorResistance, false},
    {"nextSupport", "Next Support", "", &StocksNearSupportModel::nextSupport, true},
    {"nextResistance", "Next Resistance", "", &StocksNearSupportModel::nextResistance, true},
};

// These labels are also the values stored in records, so rewording one leaves older items with a
// text that matches no option.
const QStringList supportTypes {QStringLiteral("Previous Consolidation Zone"), QStringLiteral("Swing Low Support"),
    QStringLiteral("Trendline Support"), QStringLiteral("Fibonacci Level Support"),
    QStringLiteral("Volume Demand Zone")};
const QStringList trends {QStringLiteral("Uptrend"), QStringLiteral("Sideways"), QStringLiteral("Downtrend")};
} // namespace

QVariantMap StocksNearSupportKind::texts()
{
    return researchentry::texts(QStringLiteral("Stocks Near Support"), QStringLiteral("No Stocks Near Support"),
        QStringLiteral("Add Stock Near Support"), QStringLiteral("Added successfully"),
        QStringLiteral("Updated successfully"));
}

QVariantList StocksNearSupportKind::fields()
{
    using researchform::field;
    const QString number = QStringLiteral("number");
    QVariantList out;
    // Each level is a one-line, half-width number field; the entry price after the loop keeps the
    // default full width.
    for (const SupportLevel &supportLevel : supportLevels)
        out.append(field(QLatin1String(supportLevel.key), QLatin1String(supportLevel.label), number, 1,
            QLatin1String(supportLevel.section), true));
    out.append(field(QStringLiteral("entryPrice"), QStringLiteral("Entry Price"), number, 1,
        QStringLiteral("Entry Price (Alert Time LTP)")));
    out.append(researchchoices::dropdown(QStringLiteral("supportType"), QStringLiteral("Support Type"), supportTypes,
        QStringLiteral("Select support type"), QStringLiteral("Support Type")));
    out.append(researchchoices::dropdown(QStringLiteral("trendDirection"), QStringLiteral("Trend Direction"), trends,
        QStringLiteral("Select trend direction"), QStringLiteral("Trend Direction")));
    out.append(field(QStringLiteral("remarks"), QStringLiteral("Remarks (Optional)"), QStringLiteral("text"), 3));
    return out;
}

void StocksNearSupportKind::fill(QVariantMap &values, const Record &item, bool editing)
{
    for (const SupportLevel &supportLevel : supportLevels) {
        // For the next support and resistance a 0 stands for no level, so it opens as an empty
        // field; the other four show a stored 0 as "0.0" when editing.
        if (supportLevel.noneAtZero)
            researchchecks::fillLevel(values, QLatin1String(supportLevel.key), item.*supportLevel.member, editing);
        else
            researchform::fillNumber(values, QLatin1String(supportLevel.key), item.*supportLevel.member, editing);
    }
    // The entry price follows the none-at-zero rule too, and read turns the empty field back into
    // 0, so an untouched field survives a save unchanged.
    researchchecks::fillLevel(values, QStringLiteral("entryPrice"), item.entryPrice, editing);
    values.insert(QStringLiteral("supportType"), item.supportType);
    values.insert(QStringLiteral("trendDirection"), item.trendDirection);
}

void StocksNearSupportKind::read(Record &item, const QVariantMap &values, FormProblems &problems)
{
    // The loop does not stop at a level that fails, so one save attempt can report problems for
    // several levels.
    for (const SupportLevel &supportLevel : supportLevels) {
        const QString key = QLatin1String(supportLevel.key);
        // Which inputs must hold a number follows from their labels.
        if (researchchecks::checksLevel(QLatin1String(supportLevel.label), 1))
            researchchecks::readRequiredNumber(item.*supportLevel.member, values, key, problems);
        else
            researchform::readNumber(item.*supportLevel.member, values, key, problems);
    }
    researchform::readNumber(item.entryPrice, values, QStringLiteral("entryPrice"), problems);
    // The choices are taken as they come, without a check against the lists above: an empty one is
    // stored as empty text and does not block the save.
    item.supportType = values.value(QStringLiteral("supportType")).toString();
    item.trendDirection = values.value(QStringLiteral("trendDirection")).toString();
}

} // namespace tessaron
