/*
 * Reads the board's JSON reply into rows, counts and a day, and answers the questions asked of
 * them: the class of a gap, the rows of a filter, the sectors, a text search.
 * EmaScannerResponse::fromJson() builds each row through EmaScannerRow::fromJson(), which goes
 * through the tolerant readers and falls back to emaSignalOfGap() when the reply names no signal.
 * The threshold tests behind that fallback compare decimals as integers, since binary doubles blur
 * a gap that sits right on the limit. Nothing here holds shared state.
 */
#include "features/ema_board/emaboardmodels.h"

#include "market/utils/jsonreaders.h"

#include <QJsonArray>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace tessaron::emaboard {

namespace {

// Room for a 17-digit figure lined up with another up to 18 places away.
__extension__ typedef __int128 BoardWide;

// A finite real as the decimal the server wrote: digits times ten to the
// power, read back from its shortest round-trip text.
struct BoardDecimal {
    // The value is digits * 10^exponent, with the sign in digits.
    BoardWide digits = 0;
    int exponent = 0;
};

std::optional<BoardDecimal> boardDecimalOf(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // 12.34 is written as "1.234e+01": the digits become 1234 and the exponent 1 less 3, so -2.
    // The shortest round-trip form needs at most 17 digits.
    const QString text = QString::number(value, 'e', QLocale::FloatingPointShortest);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    BoardDecimal decimal;
    decimal.exponent = text.mid(e + 1).toInt();
    bool negative = false;
    int digitCount = 0;
    for (const QChar c : text.left(e)) {
        if (c == QLatin1Char('-'))
            negative = true;
        else if (c == QLatin1Char('.'))
            continue;
        else {
            decimal.digits = decimal.digits * 10 + (c.unicode() - '0');
            ++digitCount;
        }
    }
    // Every digit after the first was a decimal place, and reading them as one integer moved the
    // point past them.
    decimal.exponent -= digitCount - 1;
    if (negative)
        decimal.digits = -decimal.digits;
    return decimal;
}

BoardWide boardScaled(const BoardDecimal &d, int exponent)
{
    // The target exponent must not be above d.exponent: the loop only scales up, and would
    // otherwise return the digits unscaled. Callers pass the lower exponent of the two figures.
    BoardWide value = d.digits;
    for (int i = d.exponent; i > exponent; --i)
        value *= 10;
    return value;
}

BoardWide boardAbs(BoardWide v)
{
    return v < 0 ? -v : v;
}

// |a - b| * 1000 < |b|, exactly, on the decimals: a gap under 0.1 percent.
// Figures too far apart to line up exactly are not close.
bool boardNearlyTouching(double fast, double slow)
{
    const auto a = boardDecimalOf(fast), b = boardDecimalOf(slow);
    // A gap relative to zero has no meaning, so a slow average of 0 never counts as touching.
    if (!a || !b || b->digits == 0)
        return false;
    const int low = std::min(a->exponent, b->exponent);
    // Only the figure with the higher exponent is scaled. 17 digits moved up by 18 places stay
    // below 10^35, and the factor 1000 below brings that to about 10^38, still inside the signed
    // 128-bit limit of about 1.7 * 10^38.
    if (std::max(a->exponent, b->exponent) - low > 18)
        return false;
    const BoardWide diff = boardAbs(boardScaled(*a, low) - boardScaled(*b, low));
    // Fast 100.1 and slow 100 line up as 1001 and 1000. The difference of 1 times 1000 is not less
    // than 1000, so a gap of exactly 0.1 percent is no hold.
    return diff * 1000 < boardAbs(boardScaled(*b, low));
}

// |gap| < 0.1 on the gap's decimal.
bool boardGapBelowHold(double gapPct)
{
    const auto gap = boardDecimalOf(gapPct);
    if (!gap)
        return false;
    // One tenth as digits 1 and exponent -1. A gap of -0.05 lines up as 5 against 10 and is below
    // it; a gap of 0.1 compares 1 with 1 and is not.
    const BoardDecimal tenth {1, -1};
    const int low = std::min(gap->exponent, tenth.exponent);
    if (gap->exponent - low > 30)
        return false;
    return boardAbs(boardScaled(*gap, low)) < boardScaled(tenth, low);
}

} // namespace

QString emaSignalKey(EmaSignal signal)
{
    switch (signal) {
    case EmaSignal::buy: return QStringLiteral("buy");
    case EmaSignal::sell: return QStringLiteral("sell");
    case EmaSignal::hold: break;
    }
    return QStringLiteral("hold");
}

QString emaFilterKey(EmaSignalFilter filter)
{
    switch (filter) {
    case EmaSignalFilter::buy: return QStringLiteral("buy");
    case EmaSignalFilter::sell: return QStringLiteral("sell");
    case EmaSignalFilter::hold: return QStringLiteral("hold");
    case EmaSignalFilter::all: break;
    }
    return QStringLiteral("all");
}

std::optional<EmaSignal> emaSignalFromText(const QString &text)
{
    const QString upper = text.trimmed().toUpper();
    if (upper == u"BUY")
        return EmaSignal::buy;
    if (upper == u"SELL")
        return EmaSignal::sell;
    if (upper == u"HOLD")
        return EmaSignal::hold;
    return std::nullopt;
}

std::optional<EmaSignalFilter> emaFilterFromKey(const QString &key)
{
    if (key == u"all")
        return EmaSignalFilter::all;
    // EmaSignalFilter lists the signals in the same order after all, hence the shift by one;
    // reordering either enum breaks this cast and its inverse in rowsFor(). Signals are read in
    // any letter case, but a filter key must be lower case, so "BUY" gives none.
    if (const auto signal = emaSignalFromText(key); signal && key == key.toLower())
        return EmaSignalFilter(int(*signal) + 1);
    return std::nullopt;
}

std::optional<double> emaReal(const QJsonValue &value)
{
    if (value.isString()) {
        const QString text = value.toString().trimmed();
        if (text.isEmpty() || text.compare(u"null", Qt::CaseInsensitive) == 0)
            return std::nullopt;
        // The trimmed text goes on as a JSON string, so asDouble() decides what counts as a
        // number.
        return asDouble(QJsonValue(text));
    }
    return asDouble(value);
}

bool emaFlag(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool();
    const QString text = asString(value).toLower();
    return text == u"true" || text == u"1";
}

std::optional<QDate> emaDay(const QJsonValue &value)
{
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    const QString text = asString(value);
    // The day is cut from the text itself, so a time or zone after it cannot move it to a
    // neighbouring day. Longer text must also pass asDate() as a whole, which turns away a good
    // day with an unreadable tail.
    const QDate day = QDate::fromString(text.left(10), Qt::ISODate);
    if (text.size() > 10 && !asDate(value))
        return std::nullopt;
    return day.isValid() ? std::optional(day) : std::nullopt;
}

EmaSignal emaSignalOfGap(double fast, double slow, double gapPct, bool gapFromReply)
{
    // A zero gap is tested first because fromJson() also uses 0 when the slow average is 0, a case
    // boardNearlyTouching() refuses. A gap from the reply is compared as written. One computed
    // here is not trusted near the limit: 100.1 against 100 comes out just under 0.1 in doubles,
    // so the two averages are compared instead.
    const bool hold = gapPct == 0 || (gapFromReply ? boardGapBelowHold(gapPct) : boardNearlyTouching(fast, slow));
    if (hold)
        return EmaSignal::hold;
    // The direction comes from the averages alone; the sign of gapPct plays no part.
    return fast >= slow ? EmaSignal::buy : EmaSignal::sell;
}

QVariant EmaScannerRow::crossDayValue() const
{
    return recentCrossDate ? QVariant(recentCrossDate->toString(Qt::ISODate)) : QVariant();
}

EmaScannerRow EmaScannerRow::fromJson(const QJsonObject &json)
{
    EmaScannerRow row;
    // emaSearch() upper-cases only the query and the company name, so it relies on symbols being
    // stored in upper case.
    row.symbol = asString(json.value(u"symbol")).toUpper();
    row.companyName = asString(json.value(u"companyName"));
    row.sector = asString(json.value(u"sector"));
    row.close = emaReal(json.value(u"close")).value_or(0);
    row.fast = emaReal(json.value(u"fast")).value_or(0);
    row.slow = emaReal(json.value(u"slow")).value_or(0);
    const auto gap = emaReal(json.value(u"gapPct"));
    // The gap has to be settled before the signal, which may be derived from it. A slow average of
    // 0 gives a gap of 0 rather than a division by zero.
    row.gapPct = gap ? *gap : (row.slow != 0 ? (row.fast - row.slow) / row.slow * 100 : 0);
    const auto said = emaSignalFromText(asString(json.value(u"signal")));
    row.signal = said ? *said : emaSignalOfGap(row.fast, row.slow, row.gapPct, gap.has_value());
    row.stale = emaFlag(json.value(u"stale"));
    // The flag is read first, because a stale row must not carry a day change.
    if (!row.stale)
        row.dayChangePct = emaReal(json.value(u"dayChangePct"));
    row.signalPrice = emaReal(json.value(u"signalPrice"));
    row.fromSignalPct = emaReal(json.value(u"fromSignalPct"));
    row.recentCrossDate = emaDay(json.value(u"recentCrossDate"));
    return row;
}

EmaSignalCounts EmaSignalCounts::fromJson(const QJsonObject &json)
{
    return {asInt(json.value(u"buy")).value_or(0), asInt(json.value(u"sell")).value_or(0),
        asInt(json.value(u"hold")).value_or(0)};
}

EmaSignalCounts EmaSignalCounts::fromRows(const QList<EmaScannerRow> &rows)
{
    EmaSignalCounts counts;
    for (const EmaScannerRow &row : rows)
        ++(row.signal == EmaSignal::buy ? counts.buy : row.signal == EmaSignal::sell ? counts.sell : counts.hold);
    return counts;
}

qint64 EmaSignalCounts::forFilter(EmaSignalFilter filter) const
{
    switch (filter) {
    case EmaSignalFilter::buy: return buy;
    case EmaSignalFilter::sell: return sell;
    case EmaSignalFilter::hold: return hold;
    case EmaSignalFilter::all: break;
    }
    return buy + sell + hold;
}

EmaScannerResponse EmaScannerResponse::fromJson(const QJsonObject &json)
{
    EmaScannerResponse response;
    response.date = emaDay(json.value(u"date"));
    // Only Saturday is moved; a Sunday stays as sent.
    if (response.date && response.date->dayOfWeek() == Qt::Saturday)
        response.date = response.date->addDays(-1);
    const QJsonValue paramsValue = json.value(u"params");
    const QJsonObject params = paramsValue.isObject() ? paramsValue.toObject() : QJsonObject();
    const QJsonValue indicator = params.contains(u"indicator") ? params.value(u"indicator") : json.value(u"indicator");
    response.indicator = asString(indicator).toLower();
    const auto whole = [&](const QString &key) {
        // A key present in params wins over the top level even if its value cannot be read, in
        // which case the result is 0.
        const QJsonValue value = params.contains(key) ? params.value(key) : json.value(key);
        return asInt(value).value_or(0);
    };
    response.fast = whole(QStringLiteral("fast"));
    response.slow = whole(QStringLiteral("slow"));
    const QJsonValue results = json.value(u"results");
    if (results.isArray()) {
        for (const QJsonValue &entry : results.toArray()) {
            if (!entry.isObject())
                continue;
            EmaScannerRow row = EmaScannerRow::fromJson(entry.toObject());
            // Entries that are no objects and rows without a symbol are dropped, so the rows may
            // be fewer than the reply's results.
            if (!row.symbol.isEmpty())
                response.rows.append(std::move(row));
        }
    }
    const QJsonValue counts = json.value(u"counts");
    // The reply's own counts win. The fallback tallies the kept rows, so it has to come after the
    // loop that fills them.
    response.counts
        = counts.isObject() ? EmaSignalCounts::fromJson(counts.toObject()) : EmaSignalCounts::fromRows(response.rows);
    return response;
}

QList<EmaScannerRow> EmaScannerResponse::rowsFor(EmaSignalFilter filter) const
{
    if (filter == EmaSignalFilter::all)
        return rows;
    // The inverse of the shift in emaFilterFromKey(). The early return above is needed, as all
    // would become -1, which is no signal.
    const EmaSignal wanted = EmaSignal(int(filter) - 1);
    QList<EmaScannerRow> kept;
    for (const EmaScannerRow &row : rows) {
        if (row.signal == wanted)
            kept.append(row);
    }
    return kept;
}

QStringList EmaScannerResponse::sectorsFromRows() const
{
    QSet<QString> seen;
    QStringList sectors;
    for (const EmaScannerRow &row : rows) {
        // Blankness is tested on trimmed text, but names are compared and kept as sent, so "IT"
        // and "IT " are two sectors.
        if (row.sector.trimmed().isEmpty() || seen.contains(row.sector))
            continue;
        seen.insert(row.sector);
        sectors.append(row.sector);
    }
    std::sort(sectors.begin(), sectors.end(), [](const QString &a, const QString &b) { return a < b; });
    return sectors;
}

QList<EmaScannerRow> emaSearch(const QList<EmaScannerRow> &rows, const QString &query)
{
    const QString wanted = query.trimmed().toUpper();
    if (wanted.isEmpty())
        return rows;
    QList<EmaScannerRow> kept;
    for (const EmaScannerRow &row : rows) {
        if (row.symbol.contains(wanted) || row.companyName.toUpper().contains(wanted))
            kept.append(row);
    }
    return kept;
}

} // namespace tessaron::emaboard

#include "moc_emaboardmodels.cpp"
