#include "features/admin_research/breakoutstockeditor.h"

#include "features/admin_research/researchchecks.h"
#include "features/admin_research/researchchoices.h"
#include "features/admin_research/researchentrytexts.h"
#include "features/admin_research/researchform.h"

namespace tessaron {

namespace {
struct BreakoutLevel {
    const char *key;
    const char *label;
    const char *section;
    double BreakoutStockModel::*member;
    bool half;
    bool noneAtZero; // a stored 0 opens empty
};
struct BreakoutCheck {
    const char *key;
    const char *label;
    bool BreakoutStockModel::*member;
};

const BreakoutLevel breakoutLevels[] {
    {"breakoutLevel", "Breakout Level (Resistance Broken)", "Breakout Level", &BreakoutStockModel::breakoutLevel, false,
        true},
    {"dayLow", "Day Low", "", &BreakoutStockModel::dayLow, true, true},
    {"dayHigh", "Day High", "", &BreakoutStockModel::dayHigh, true, true},
    {"nextResistance", "Next Resistance", "Support & Resistance", &BreakoutStockModel::nextResistance, true, false},
    {"closingSupport", "Closing Support", "", &BreakoutStockModel::closingSupport, true, true},
    {"majorResistance", "Major Resistance", "Major Levels", &BreakoutStockModel::majorResistance, true, true},
    {"majorSupport", "Major Support", "", &BreakoutStockModel::majorSupport, true, true},
    {"entryPrice", "Entry Price", "Entry Price (Alert Time LTP)", &BreakoutStockModel::entryPrice, false, true},
};
const BreakoutCheck breakoutChecks[] {
    {"volumeConfirmation", "Volume Confirmation", &BreakoutStockModel::volumeConfirmation},
    {"candleClosingConfirmation", "Candle Closing Confirmation", &BreakoutStockModel::candleClosingConfirmation},
    {"emaConfirmation", "EMA Confirmation", &BreakoutStockModel::emaConfirmation},
    {"pullbackConfirmation", "Pullback/Retracement Confirmation", &BreakoutStockModel::pullbackConfirmation},
    {"trendConfirmation", "Trend Confirmation", &BreakoutStockModel::trendConfirmation},
};
} // namespace

QVariantMap BreakoutStockKind::texts()
{
    return researchentry::texts(
        QStringLiteral("Breakout Stocks"), QStringLiteral("No Breakout Stocks"), QStringLiteral("Add Breakout Stock"));
}

QVariantList BreakoutStockKind::fields()
{
    using researchform::field;
    QVariantList out;
    for (const BreakoutLevel &breakoutLevel : breakoutLevels)
        out.append(field(QLatin1String(breakoutLevel.key), QLatin1String(breakoutLevel.label), QStringLiteral("number"),
            1, QLatin1String(breakoutLevel.section), breakoutLevel.half));
    out.append(researchchoices::dropdown(QStringLiteral("breakoutType"), QStringLiteral("Breakout Type"),
        BreakoutStockModel::breakoutTypes(), QStringLiteral("Select breakout type"), QStringLiteral("Breakout Type")));
    bool first = true;
    for (const BreakoutCheck &breakoutCheck : breakoutChecks) {
        out.append(researchchoices::check(QLatin1String(breakoutCheck.key), QLatin1String(breakoutCheck.label),
            first ? QStringLiteral("Breakout Strength") : QString()));
        first = false;
    }
    out.append(field(QStringLiteral("remarks"), QStringLiteral("Remarks (Optional)"), QStringLiteral("text"), 3));
    return out;
}

void BreakoutStockKind::fill(QVariantMap &values, const Record &item, bool editing)
{
    for (const BreakoutLevel &breakoutLevel : breakoutLevels) {
        if (breakoutLevel.noneAtZero)
            researchchecks::fillLevel(values, QLatin1String(breakoutLevel.key), item.*breakoutLevel.member, editing);
        else
            researchform::fillNumber(values, QLatin1String(breakoutLevel.key), item.*breakoutLevel.member, editing);
    }
    values.insert(QStringLiteral("breakoutType"), item.breakoutType);
    for (const BreakoutCheck &breakoutCheck : breakoutChecks)
        values.insert(QLatin1String(breakoutCheck.key), item.*breakoutCheck.member);
}

// `nextSupport` and the key level lists have no input: an edit keeps them.
void BreakoutStockKind::read(Record &item, const QVariantMap &values, FormProblems &problems)
{
    for (const BreakoutLevel &breakoutLevel : breakoutLevels)
        researchform::readNumber(item.*breakoutLevel.member, values, QLatin1String(breakoutLevel.key), problems);
    item.breakoutType = values.value(QStringLiteral("breakoutType")).toString();
    for (const BreakoutCheck &breakoutCheck : breakoutChecks)
        item.*breakoutCheck.member = values.value(QLatin1String(breakoutCheck.key)).toBool();
}

} // namespace tessaron
