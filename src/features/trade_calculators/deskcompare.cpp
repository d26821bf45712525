/*
 * Builds the rows of a two-sided stock comparison from one fixed table of metrics. The public
 * entry turns the two stock variants and their documents into CompareFacts, then rowsOf walks the
 * table, reads each metric from both sides, turns it into text with a tone and asks compareWinner
 * which side to mark. The numbers stay doubles until that last step, so marks and tones come from
 * the values and not from the rounded texts. The facts are pointers into storage held by the
 * caller, which has to outlive the walk.
 */
#include "features/trade_calculators/deskcompare.h"

#include "features/trade_calculators/comparestocks.h"
#include "kits/desk/deskformat.h"

#include <QDate>
#include <QVariantMap>

#include <functional>

namespace tessaron {

namespace {

using Number = std::function<std::optional<double>(const CompareFacts &)>;
using Text = std::function<std::optional<QString>(const CompareFacts &)>;
using Format = std::function<QString(double)>;

// A row is either a number or a text. A number row sets value and format and leaves text null; a
// text row sets text alone, and its null value and format must not be called, as an empty
// std::function throws.
struct Metric {
    const char *label;
    Number value;
    Format format;
    CompareBetter better = CompareBetter::none;
    bool isSigned = false;
    const char *hint = "";
    Text text = nullptr;
};

// Takes a pointer to a StockModel member, so a table entry names just the field, whatever its
// numeric type. Without a stock it gives none, which a row shows as a dash and not as 0.
template <typename T> std::optional<double> stockField(const CompareFacts &f, T StockModel::*field)
{
    return f.stock ? std::optional(double(f.stock->*field)) : std::nullopt;
}

QString comparePrice(double v)
{
    return DeskFormat::price(v);
}
QString compareSignedPct(double v)
{
    return DeskFormat::percent(v);
}
// The extra arguments are fixed here because a Format passes on just the number; a std::function
// can't carry default arguments.
QString comparePct(double v)
{
    return DeskFormat::percent(v, 2, false);
}
// Fixed two decimals with a point and no digit grouping: 15 reads "15.00".
QString compareTwo(double v)
{
    return QString::number(v, 'f', 2);
}
QString compareRs(double v)
{
    return DeskFormat::rupees(v);
}
QString compareCount(double v)
{
    return DeskFormat::whole(v);
}
QString compareShort(double v)
{
    return DeskFormat::compact(v);
}

// Only a sector with text goes through deskSectorName. None stays none and shows the dash, while
// an empty sector stays an empty text and shows a blank cell.
std::optional<QString> compareSector(const CompareFacts &f)
{
    const std::optional<QString> sector = f.sector();
    return sector && !sector->isEmpty() ? std::optional(deskSectorName(*sector)) : sector;
}

// A missing or blank date gives none. Text that can't be read as a date is shown trimmed but
// otherwise unchanged, so the row still tells what the data holds.
std::optional<QString> compareListed(const CompareFacts &f)
{
    const std::optional<QString> raw = f.listingDate();
    const QString text = raw ? raw->trimmed() : QString();
    if (text.isEmpty())
        return std::nullopt;
    // Ten characters are the date part of an ISO text, so "2015-06-01T00:00:00" is read as
    // 2015-06-01.
    const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    // Being valid is not enough: "2075-03-12" also parses as a Gregorian date, so the year has to
    // tell the two calendars apart.
    if (!date.isValid() || date.year() >= 2040) // a Bikram Sambat date reads as written
        return text;
    return DeskFormat::date(QDateTime(date, QTime(12, 0)), QDateTime::currentDateTime());
}

// Built on the first call and shared after that. The order here is the order on screen, and the
// first and last metric of a section get their row flags from their position, so moving an entry
// needs no other change.
const QList<std::pair<const char *, QList<Metric>>> &sections()
{
    using B = CompareBetter;
    // Entries are filled by position: label, value, format, better, signed, hint, text. A hint
    // therefore needs the two fields before it spelled out, and a text row passes its nulls and
    // defaults to reach the last one.
    static const QList<std::pair<const char *, QList<Metric>>> table {
        {"Price",
            {{"LTP", [](const CompareFacts &f) { return stockField(f, &StockModel::ltp); }, comparePrice},
                {"Ch", [](const CompareFacts &f) { return stockField(f, &StockModel::change); },
                    [](double v) { return DeskFormat::signedNumber(v); }, B::higher, true},
                {"Ch %", [](const CompareFacts &f) { return stockField(f, &StockModel::changePercent); },
                    compareSignedPct, B::higher, true},
                {"Prev close", [](const CompareFacts &f) { return stockField(f, &StockModel::previousClose); },
                    comparePrice},
                {"Open", [](const CompareFacts &f) { return stockField(f, &StockModel::openPrice); }, comparePrice},
                {"High", [](const CompareFacts &f) { return stockField(f, &StockModel::highPrice); }, comparePrice},
                {"Low", [](const CompareFacts &f) { return stockField(f, &StockModel::lowPrice); }, comparePrice}}},
        {"52W range",
            {{"52W high", [](const CompareFacts &f) { return f.fiftyTwoWeekHigh(); }, comparePrice},
                {"52W low", [](const CompareFacts &f) { return f.fiftyTwoWeekLow(); }, comparePrice},
                {"120D avg", [](const CompareFacts &f) { return f.avg120Day(); }, comparePrice, B::none, false,
                    "120 day average"},
                {"180D avg", [](const CompareFacts &f) { return f.avg180Day(); }, comparePrice, B::none, false,
                    "180 day average"}}},
        {"Trading",
            {{"Trades",
                 [](const CompareFacts &f) {
                     // The trade count is itself optional, so stockField doesn't fit: both a
                     // missing stock and a missing count must end as none.
                     return f.stock && f.stock->totalTrades ? std::optional(double(*f.stock->totalTrades))
                                                            : std::nullopt;
                 },
                 compareCount, B::higher},
                {"Vol", [](const CompareFacts &f) { return stockField(f, &StockModel::totalTradeQuantity); },
                    compareCount, B::higher},
                {"Turnover", [](const CompareFacts &f) { return stockField(f, &StockModel::totalTradeValue); },
                    compareRs, B::higher},
                {"Buy qty", [](const CompareFacts &f) { return stockField(f, &StockModel::totalBuyQty); },
                    compareCount},
                {"Sell qty", [](const CompareFacts &f) { return stockField(f, &StockModel::totalSellQty); },
                    compareCount}}},
        {"Valuation",
            {{"P/E", [](const CompareFacts &f) { return f.peRatio(); }, compareTwo, B::lower, false, "Lower is better"},
                {"P/BV", [](const CompareFacts &f) { return f.pbv(); }, compareTwo, B::lower, false, "Lower is better"},
                {"Book value", [](const CompareFacts &f) { return f.bookValue(); }, comparePrice},
                {"Market cap", [](const CompareFacts &f) { return f.marketCap(); }, compareRs}}},
        {"Earnings",
            {{"EPS", [](const CompareFacts &f) { return f.eps(); }, comparePrice, B::higher},
                {"Dividend", [](const CompareFacts &f) { return f.dividendPercent(); }, comparePct, B::higher},
                {"1Y return", [](const CompareFacts &f) { return f.oneYearYield(); }, compareSignedPct, B::higher,
                    true}}},
        {"Capital",
            {{"Shares outstanding", [](const CompareFacts &f) { return f.sharesOutstanding(); }, compareShort},
                {"Listed shares", [](const CompareFacts &f) { return f.listedShares(); }, compareShort},
                {"Paid-up value", [](const CompareFacts &f) { return f.faceValue(); }, comparePrice},
                {"Paid-up capital", [](const CompareFacts &f) { return f.paidUpCapital(); }, compareRs}}},
        {"Company",
            {{"Name", nullptr, nullptr, B::none, false, "", [](const CompareFacts &f) { return f.companyName(); }},
                {"Sector", nullptr, nullptr, B::none, false, "", compareSector},
                {"Listed", nullptr, nullptr, B::none, false, "", compareListed}}},
    };
    return table;
}

// Fills the caller's held and facts and returns a pointer to facts, which in turn points to held.
// Both must stay alive and in place while the result is used. Null means this side has no stock.
const CompareFacts *factsFor(const QVariant &stock, QObject *document, StockModel &held, CompareFacts &facts)
{
    // The variant must hold exactly a StockModel; null, undefined or another type makes the side
    // blank instead of a default stock full of zeros.
    if (stock.metaType() != QMetaType::fromType<StockModel>())
        return nullptr;
    held = qvariant_cast<StockModel>(stock);
    const auto *doc = qobject_cast<StockDetailDocument *>(document);
    // A document counts only when it is about this very stock, letter case ignored. One that still
    // holds another symbol is left out, so its details can't appear under the wrong stock; the
    // live fields show all the same.
    const bool same = doc && doc->symbol().compare(held.symbol, Qt::CaseInsensitive) == 0;
    facts = CompareFacts {&held, same ? doc->detail() : nullptr};
    return &facts;
}

} // namespace

// No side is marked when the metric has no direction, a value is missing or both are equal. With
// higher, 8 against 5 gives 0, the left side.
std::optional<int> compareWinner(CompareBetter better, std::optional<double> left, std::optional<double> right)
{
    if (better == CompareBetter::none || !left || !right || *left == *right)
        return std::nullopt;
    if (better == CompareBetter::higher)
        return *left > *right ? 0 : 1;
    // For lower, a value of 0 or less is no good result but an unusable one. 12 against 18 gives
    // 0; -4 against 18 gives 1, although -4 is the smaller number; -4 against -9 marks neither.
    const bool l = *left > 0;
    const bool r = *right > 0;
    if (l && r)
        return *left < *right ? 0 : 1;
    if (l != r)
        return l ? 0 : 1;
    return std::nullopt;
}

// Makes one row for each metric in the table even when both sides are null, so the table keeps its
// shape while stocks are being picked.
QVariantList DeskCompareSheet::rowsOf(const CompareFacts *left, const CompareFacts *right)
{
    QVariantList rows;
    for (const auto &[section, metrics] : sections()) {
        for (qsizetype i = 0; i < metrics.size(); ++i) {
            const Metric &m = metrics.at(i);
            QVariantMap row {{QStringLiteral("label"), QString::fromLatin1(m.label)},
                {QStringLiteral("hint"), QString::fromLatin1(m.hint)}, {QStringLiteral("isText"), bool(m.text)},
                {QStringLiteral("last"), i == metrics.size() - 1}};
            if (i == 0)
                row.insert(QStringLiteral("section"), QString::fromLatin1(section));
            // Stays empty for text rows and for sides without a stock, which leaves compareWinner
            // nothing to compare.
            std::optional<double> values[2];
            const CompareFacts *sides[2] = {left, right};
            for (int s = 0; s < 2; ++s) {
                const QString key = s == 0 ? QStringLiteral("left") : QStringLiteral("right");
                const QString toneKey = s == 0 ? QStringLiteral("leftTone") : QStringLiteral("rightTone");
                // No stock gives an empty cell; a stock without this value gives a dash below. The
                // two cases are kept apart on purpose of the reader.
                if (!sides[s]) {
                    row.insert(key, QString());
                    row.insert(toneKey, QStringLiteral("text"));
                    continue;
                }
                // Text has to be tested first, since a text row's value and format are null.
                if (m.text) {
                    const std::optional<QString> t = m.text(*sides[s]);
                    row.insert(key, t ? *t : QStringLiteral("-"));
                    row.insert(toneKey, t ? QStringLiteral("text") : QStringLiteral("muted"));
                    continue;
                }
                values[s] = m.value(*sides[s]);
                row.insert(key, values[s] ? m.format(*values[s]) : QStringLiteral("-"));
                // The sign of the unrounded value picks the tone, and only for signed metrics:
                // -1.5 is "loss", exactly 0 is "neutral". An unsigned number is plain "text"
                // whatever its sign.
                const char *tone = !values[s] ? "muted"
                    : !m.isSigned             ? "text"
                    : *values[s] > 0          ? "gain"
                    : *values[s] < 0          ? "loss"
                                              : "neutral";
                row.insert(toneKey, QString::fromLatin1(tone));
            }
            // Compares the raw numbers, so two cells can read alike and still have a winner: P/E
            // 12.341 and 12.344 both show "12.34", and the left side is marked.
            const std::optional<int> winner
                = left && right ? compareWinner(m.better, values[0], values[1]) : std::nullopt;
            row.insert(QStringLiteral("winner"), winner.value_or(-1));
            rows.append(row);
        }
    }
    return rows;
}

// The arrays own the copied stocks and the facts until rowsOf returns. The rows hold only texts,
// flags and numbers, so nothing in them points back here.
QVariantList DeskCompareSheet::rows(
    const QVariant &left, const QVariant &right, QObject *leftDocument, QObject *rightDocument) const
{
    StockModel held[2];
    CompareFacts facts[2];
    return rowsOf(factsFor(left, leftDocument, held[0], facts[0]), factsFor(right, rightDocument, held[1], facts[1]));
}

} // namespace tessaron

#include "moc_deskcompare.cpp"
