/*
 * Defines the weekly watchlist form, which holds a list of stocks instead of plain fields, along
 * with the form for one row. fill() puts the stored form of each stock under one key, openRow()
 * turns such a row into editable text, and readRow() checks the text and gives the stored form
 * back. read() then rebuilds the record from the rows, and refusal() turns down a list with none.
 */
#include "features/admin_research/weeklywatchlisteditor.h"

#include "features/admin_research/researchform.h"
#include "features/admin_research/researchinput.h"

#include <QStringList>

#include <optional>

namespace tessaron {

namespace {
// fill(), read() and refusal() all meet at this key; the three below belong to a row.
const QString rowsKey = QStringLiteral("stocks");
const QString price = QStringLiteral("currentPrice");
const QString support = QStringLiteral("supportLevel");
const QString resistance = QStringLiteral("resistanceLevel");

// An optional level: empty is 0, anything else must read.
void readLevel(double &target, const QVariantMap &values, const QString &key, FormProblems &problems)
{
    // A key that is not in the map gives an empty text here, the same as an empty box.
    const QString text = values.value(key).toString();
    // When the text does not read, target keeps its old value and only the problem is noted.
    if (const std::optional<double> value = researchinput::readNumber(text))
        target = *value;
    else
        problems.insert(key, QStringLiteral("Invalid"));
}
} // namespace

QVariantMap WeeklyWatchlistKind::texts()
{
    return {{QStringLiteral("title"), QStringLiteral("Weekly Watchlists")},
        {QStringLiteral("emptyTitle"), QStringLiteral("No Watchlists")}, {QStringLiteral("emptyHint"), QString()},
        {QStringLiteral("addTitle"), QStringLiteral("Add Weekly Watchlist")},
        {QStringLiteral("editTitle"), QStringLiteral("Edit Watchlist")},
        {QStringLiteral("addButton"), QStringLiteral("Add Watchlist")},
        {QStringLiteral("editButton"), QStringLiteral("Update Watchlist")},
        {QStringLiteral("added"), QStringLiteral("Watchlist added successfully")},
        {QStringLiteral("updated"), QStringLiteral("Watchlist updated successfully")},
        {QStringLiteral("deleteTitle"), QStringLiteral("Delete Watchlist")}, {QStringLiteral("week"), true},
        {QStringLiteral("rows"), true}};
}

void WeeklyWatchlistKind::fill(QVariantMap &values, const Record &item, bool)
{
    QVariantList rows;
    for (const WatchlistStock &row : item.stocks)
        rows.append(row.toJson());
    values.insert(rowsKey, rows);
}

void WeeklyWatchlistKind::read(Record &item, const QVariantMap &values, FormProblems &)
{
    // The sheet has no summary: a save through it writes none.
    item.summary.reset();
    // The loop below appends, so without this a record that already held three stocks would end up
    // with six after an unchanged save.
    item.stocks.clear();
    // Rows are not checked again at this point, which is why the problems map is unnamed:
    // readRow() does the checking.
    for (const QVariant &row : values.value(rowsKey).toList())
        item.stocks.append(WatchlistStock::fromJson(row.toMap()));
}

QString WeeklyWatchlistKind::refusal(const QVariantMap &values)
{
    // A missing key counts as no rows, since toList() on an empty variant gives an empty list.
    return values.value(rowsKey).toList().isEmpty() ? QStringLiteral("Please add at least one stock") : QString();
}

QVariantList WeeklyWatchlistKind::rowFields()
{
    using researchform::field;
    const QString number = QStringLiteral("number");
    QVariantMap trigger
        = field(QStringLiteral("triggerType"), QStringLiteral("Trigger Type"), QStringLiteral("dropdown"));
    // The labels pair by position with triggerTypeNames(), so both must keep the same order, and
    // that list needs at least as many names as there are labels.
    const QStringList labels {QStringLiteral("Breakout"), QStringLiteral("Sector Strength"),
        QStringLiteral("News Trigger"), QStringLiteral("Technical"), QStringLiteral("Accumulation")};
    QVariantList options;
    for (int i = 0; i < labels.size(); ++i)
        options.append(
            QVariantMap {{QStringLiteral("value"), triggerTypeNames()[i]}, {QStringLiteral("label"), labels[i]}});
    trigger.insert(QStringLiteral("options"), options);
    return {field(price, QStringLiteral("Current Price"), number),
        field(QStringLiteral("reason"), QStringLiteral("Reason"), QStringLiteral("text"), 2), trigger,
        field(support, QStringLiteral("Support Level"), number, 1, QString(), true),
        field(resistance, QStringLiteral("Resistance Level"), number, 1, QString(), true)};
}

QVariantMap WeeklyWatchlistKind::openRow(const QVariantMap &row)
{
    // An empty map means a new row. The boxes start blank, but the trigger starts as "technical"
    // so that the dropdown has a choice from the outset.
    if (row.isEmpty()) {
        return {{QStringLiteral("symbol"), QString()}, {QStringLiteral("name"), QString()}, {price, QString()},
            {QStringLiteral("reason"), QString()}, {QStringLiteral("triggerType"), QStringLiteral("technical")},
            {support, QString()}, {resistance, QString()}};
    }
    const WatchlistStock stock = WatchlistStock::fromJson(row);
    // The row form edits text, so numbers are turned into text here and read back in readRow().
    // The trigger name is found by the enum's number, which must therefore follow the order of
    // triggerTypeNames().
    return {{QStringLiteral("symbol"), stock.symbol}, {QStringLiteral("name"), stock.name},
        {price, researchinput::numberText(stock.currentPrice)}, {QStringLiteral("reason"), stock.reason},
        {QStringLiteral("triggerType"), triggerTypeNames()[int(stock.triggerType)]},
        {support, researchinput::numberText(stock.supportLevel)},
        {resistance, researchinput::numberText(stock.resistanceLevel)}};
}

// The stock first, then the fields.
QVariantMap WeeklyWatchlistKind::readRow(const QVariantMap &values)
{
    WatchlistStock row;
    // " abc " becomes "ABC"; a symbol of spaces alone becomes empty and is refused below.
    row.symbol = values.value(QStringLiteral("symbol")).toString().trimmed().toUpper();
    // Returns before the fields are read, so without a stock the answer is one message and no
    // problems by field.
    if (row.symbol.isEmpty())
        return {{QStringLiteral("ok"), false}, {QStringLiteral("message"), QStringLiteral("Please select a stock")}};
    row.name = values.value(QStringLiteral("name")).toString();
    // Runs after the symbol is tidied, so a row without a name shows "ABC", not the text as typed.
    if (row.name.isEmpty())
        row.name = row.symbol;
    FormProblems problems;
    researchform::readRequiredNumber(
        row.currentPrice, values, price, QStringLiteral("Price is required"), researchform::invalidNumber(), problems);
    researchform::readRequiredText(
        row.reason, values, QStringLiteral("reason"), QStringLiteral("Reason is required"), problems);
    row.triggerType = triggerTypeFromString(values.value(QStringLiteral("triggerType")).toString());
    readLevel(row.supportLevel, values, support, problems);
    readLevel(row.resistanceLevel, values, resistance, problems);
    // All fields have been read by now, so a bad price and a bad level are reported together, each
    // under its own key.
    if (!problems.isEmpty())
        return {{QStringLiteral("ok"), false}, {QStringLiteral("message"), QString()},
            {QStringLiteral("problems"), problems}};
    // Only hands the row back in its stored form; nothing is added to the watchlist here.
    return {{QStringLiteral("ok"), true}, {QStringLiteral("row"), row.toJson()}};
}

} // namespace tessaron
