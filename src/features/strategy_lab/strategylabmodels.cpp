/*
 * Turns the JSON of the strategy endpoints into plain value types, and those into QVariantMaps for
 * QML. The small readers at the top pick a field or list out of an object and leave the conversion
 * to trendingjson; the fromJson factories are built from them. A table of six kinds supplies
 * texts, keys and REST paths, and its restsInWeakMarket flag also decides whether a StrategyResult
 * can count as resting. The only shared state is two constants, each built on first use and never
 * changed after.
 */
#include "features/strategy_lab/strategylabmodels.h"

#include "features/trending_stocks/trendingmodels.h"

#include <QJsonArray>
#include <QVariant>

#include <array>

namespace tessaron {

namespace {

using trendingjson::toDouble;
using trendingjson::toInt;

QString text(const QJsonObject &json, const char *key)
{
    return trendingjson::string(json.value(QLatin1String(key)));
}

// Text that reads as empty is stored as absent, so the cards have one case to test instead of two.
std::optional<QString> optionalText(const QJsonObject &json, const char *key)
{
    QString value = text(json, key);
    return value.isEmpty() ? std::nullopt : std::optional(std::move(value));
}

// Keeps a figure that could not be read apart from a real 0. Callers that add value_or(0) give
// that distinction up on purpose for fields that are plain doubles.
std::optional<double> real(const QJsonObject &json, const char *key)
{
    return toDouble(json.value(QLatin1String(key)));
}

std::optional<qint64> whole(const QJsonObject &json, const char *key)
{
    return toInt(json.value(QLatin1String(key)));
}

// "cashPct", or "cashDividendPct" when that is absent or null.
std::optional<double> cashDividend(const QJsonObject &json)
{
    // Only a missing or null cashPct gives way to the other key. A cashPct of 0 counts as given:
    // with cashPct 0 and cashDividendPct 5 the result comes from the 0.
    const QJsonValue cash = json.value(QStringLiteral("cashPct"));
    return toDouble(cash.isUndefined() || cash.isNull() ? json.value(QStringLiteral("cashDividendPct")) : cash);
}

// Tests for the key, not for a usable value: 0, false and an empty string all count as present.
bool present(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    return !value.isUndefined() && !value.isNull();
}

// Yields the object elements in their order and skips the rest. A missing key or a value that is
// not an array gives an empty list, because toArray() then returns an empty array, so callers need
// no check of their own.
QList<QJsonObject> objects(const QJsonValue &value)
{
    QList<QJsonObject> list;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &element : array)
        if (element.isObject())
            list.append(element.toObject());
    return list;
}

// An empty optional becomes an invalid QVariant, so the key stays in the map but carries no value.
template <typename T> QVariant variantOf(const std::optional<T> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

// Reads a list of positions, dropping those without a symbol. With `only` empty every kind is
// kept; otherwise the filter compares against the slot after AlphaSlot::fromJson has lower-cased
// or inferred it, so an entry labelled "EVENT" passes for "event".
QList<AlphaSlot> slotsOf(const QJsonValue &list, const QString &only = {})
{
    QList<AlphaSlot> read;
    for (const QJsonObject &object : objects(list)) {
        AlphaSlot slot = AlphaSlot::fromJson(object);
        if (!slot.symbol.isEmpty() && (only.isEmpty() || slot.slot == only))
            read.append(std::move(slot));
    }
    return read;
}

// Rows without a symbol are dropped; a symbol listed twice stays twice.
QList<StrategyRow> rowsOf(const QJsonValue &list)
{
    QList<StrategyRow> read;
    for (const QJsonObject &object : objects(list)) {
        StrategyRow row = StrategyRow::fromJson(object);
        if (!row.symbol.isEmpty())
            read.append(std::move(row));
    }
    return read;
}

// The entries must stand in the order of the StrategyKind enumerators, because strategyKindInfo
// uses the enumerator's value as the index: conservative is 2 and so takes the third entry. A kind
// inserted in the middle of the enum needs its entry at the same place here, and the array size
// raised.
const std::array<StrategyKindInfo, 6> &kindInfos()
{
    // Each entry fills StrategyKindInfo by position: key, path, shortName, title, description,
    // icon, then restsInWeakMarket and flagship. Swapping two of the strings or the two flags
    // would still compile.
    static const std::array<StrategyKindInfo, 6> infos {{
        {QStringLiteral("alpha"), QStringLiteral("/api/strategies/alpha"), QStringLiteral("TessaronAlpha"),
            QStringLiteral("The all-in-one plan"),
            QStringLiteral("Our flagship. It mixes dividend picks with steady stocks and knows when to wait in "
                           "cash. If you only follow one, follow this."),
            QStringLiteral("sparkles"), false, true},
        {QStringLiteral("low-vol"), QStringLiteral("/api/strategies/low-vol"), QStringLiteral("Steady Stocks"),
            QStringLiteral("Calmest stocks"),
            QStringLiteral("Holds the ten calmest, least jumpy stocks. A smoother ride with fewer surprises. Sits "
                           "in cash during a few historically bad months."),
            QStringLiteral("anchor"), false, false},
        {QStringLiteral("conservative"), QStringLiteral("/api/strategies/conservative"),
            QStringLiteral("Safe & Steady"), QStringLiteral("Slow and steady"),
            QStringLiteral("Picks calm stocks that are also rising and pay good dividends. The lowest-churn plan, "
                           "meaning you trade the least."),
            QStringLiteral("shield-check"), false, false},
        {QStringLiteral("book-closure"), QStringLiteral("/api/strategies/book-closure"),
            QStringLiteral("Dividend Hunter"), QStringLiteral("Catch the dividend"),
            QStringLiteral("Finds companies about to pay a bonus (a dividend) and tells you when to buy and, "
                           "importantly, when to sell before the deadline."),
            QStringLiteral("gift"), false, false},
        {QStringLiteral("trend-pullback"), QStringLiteral("/api/strategies/trend-pullback"),
            QStringLiteral("Buy the Dip"), QStringLiteral("Buy the dip in an uptrend"),
            QStringLiteral("In a rising stock, waits for a small dip to buy at a better price. Only works when the "
                           "whole market is healthy, so it rests otherwise."),
            QStringLiteral("trending-up"), true, false},
        {QStringLiteral("support-bounce"), QStringLiteral("/api/strategies/support-bounce"),
            QStringLiteral("Bounce Play"), QStringLiteral("Bounce off a floor"),
            QStringLiteral("Spots stocks bouncing up off a price \"floor\" they have held before, with a clear exit "
                           "if it fails. Only runs in a healthy market."),
            QStringLiteral("arrow-up-from-line"), true, false},
    }};
    return infos;
}

} // namespace

// Spelled out by hand, so a new enumerator must be added here too; otherwise strategyKindFromKey
// never finds its key and the longest description ignores it.
QList<StrategyKind> strategyKinds()
{
    return {StrategyKind::alpha, StrategyKind::lowVol, StrategyKind::conservative, StrategyKind::bookClosure,
        StrategyKind::trendPullback, StrategyKind::supportBounce};
}

// The kind must be one of the enumerators, as the index is used as it comes. The reference points
// into the static table and stays valid for the rest of the program's run.
const StrategyKindInfo &strategyKindInfo(StrategyKind kind)
{
    return kindInfos()[std::size_t(kind)];
}

// The table's keys must be lower-case for this to match: " Low-Vol " becomes "low-vol" and finds
// lowVol, while "low vol" matches no key and ends at alpha.
StrategyKind strategyKindFromKey(const QString &text)
{
    const QString key = text.trimmed().toLower();
    for (StrategyKind kind : strategyKinds())
        if (strategyKindInfo(kind).key == key)
            return kind;
    return StrategyKind::alpha;
}

const QString &strategyLongestDescription()
{
    // The lambda runs once, on the first call; later calls return the same string. The strict
    // comparison is what lets the earlier kind win a tie.
    static const QString longest = [] {
        QString found;
        for (StrategyKind kind : strategyKinds())
            if (strategyKindInfo(kind).description.size() > found.size())
                found = strategyKindInfo(kind).description;
        return found;
    }();
    return longest;
}

// The REST path is the one field of the info left out of the map.
QVariantMap strategyKindMap(StrategyKind kind)
{
    const StrategyKindInfo &info = strategyKindInfo(kind);
    return {{QStringLiteral("key"), info.key}, {QStringLiteral("shortName"), info.shortName},
        {QStringLiteral("title"), info.title}, {QStringLiteral("description"), info.description},
        {QStringLiteral("icon"), info.icon}, {QStringLiteral("restsInWeakMarket"), info.restsInWeakMarket},
        {QStringLiteral("flagship"), info.flagship}};
}

AlphaSlot AlphaSlot::fromJson(const QJsonObject &json)
{
    AlphaSlot s;
    s.slot = text(json, "slot").toLower();
    // An entry without a label is sorted by its fields: a totalDividendPct or a bookClosureDate,
    // even one that cannot be read as a value, makes it "event", anything else "core". This has to
    // be settled here because slotsOf filters on the result.
    if (s.slot.isEmpty())
        s.slot = present(json, "totalDividendPct") || present(json, "bookClosureDate") ? QStringLiteral("event")
                                                                                       : QStringLiteral("core");
    s.symbol = text(json, "symbol").toUpper();
    s.companyName = text(json, "companyName");
    s.sector = text(json, "sector");
    // Price and change fall back to 0 when absent, so a 0 here may mean "not sent"; the figures
    // below stay empty instead.
    s.ltp = real(json, "ltp").value_or(0);
    s.changePct = real(json, "changePct").value_or(0);
    s.weightPct = real(json, "weightPct");
    s.totalDividendPct = real(json, "totalDividendPct");
    s.bonusPct = real(json, "bonusPct");
    s.cashPct = cashDividend(json);
    s.bookClosureDate = optionalText(json, "bookClosureDate");
    s.daysToBookClose = whole(json, "daysToBookClose");
    s.annVolPct = real(json, "annVolPct");
    s.avgTurnover20 = real(json, "avgTurnover20");
    return s;
}

// isEvent is computed, not read from the JSON, and can differ from slot: a position labelled
// "core" with a totalDividendPct of 8 is sent with slot "core" and isEvent true.
QVariantMap AlphaSlot::toVariantMap() const
{
    return {{QStringLiteral("slot"), slot}, {QStringLiteral("symbol"), symbol},
        {QStringLiteral("companyName"), companyName}, {QStringLiteral("sector"), sector}, {QStringLiteral("ltp"), ltp},
        {QStringLiteral("changePct"), changePct}, {QStringLiteral("weightPct"), variantOf(weightPct)},
        {QStringLiteral("totalDividendPct"), variantOf(totalDividendPct)},
        {QStringLiteral("bonusPct"), variantOf(bonusPct)}, {QStringLiteral("cashPct"), variantOf(cashPct)},
        {QStringLiteral("bookClosureDate"), variantOf(bookClosureDate)},
        {QStringLiteral("daysToBookClose"), variantOf(daysToBookClose)},
        {QStringLiteral("annVolPct"), variantOf(annVolPct)},
        {QStringLiteral("avgTurnover20"), variantOf(avgTurnover20)}, {QStringLiteral("isEvent"), isEvent()}};
}

AlphaResponse AlphaResponse::fromJson(const QJsonObject &json)
{
    AlphaResponse plan;
    const QJsonValue book = json.value(QStringLiteral("book"));
    for (const char *key : {"event", "core"}) {
        const QString name = QLatin1String(key);
        // The plan's own lists are read without a filter, so an entry under "event" stays there
        // whatever its label. The fallback below looks at the raw array, not at what was read: a
        // list holding only entries without a symbol ends up empty and does not turn to "book".
        QList<AlphaSlot> read = slotsOf(json.value(name));
        // An empty own list falls back to the slots of that kind in "book".
        if (json.value(name).toArray().isEmpty())
            read = slotsOf(book, name);
        (name == QLatin1String("event") ? plan.event : plan.core) = std::move(read);
    }
    plan.exitNow = slotsOf(json.value(QStringLiteral("exitNow")));
    // A loaded plan that gives no cash share gets 0, unlike empty(), which says 100.
    plan.cashPct = toDouble(json.value(QStringLiteral("cashPct"))).value_or(0);
    return plan;
}

AlphaResponse AlphaResponse::empty()
{
    AlphaResponse plan;
    plan.cashPct = 100;
    return plan;
}

BreadthResponse BreadthResponse::fromJson(const QJsonObject &json)
{
    BreadthResponse b;
    b.asOf = text(json, "asOf");
    const QString state = text(json, "state");
    // Without a state the default "risk-off" stands, so isRiskOn() is false until the server says
    // otherwise.
    if (!state.isEmpty())
        b.state = state;
    b.pctAbove = real(json, "pctAbove").value_or(0);
    // A point without a readable pctAbove enters the series as 0 instead of being skipped, so the
    // other days keep their places.
    for (const QJsonObject &point : objects(json.value(QStringLiteral("series"))))
        b.series.append(real(point, "pctAbove").value_or(0));
    return b;
}

// One reader serves every kind: it asks for all the figures, and those a strategy does not send
// stay empty. Only the symbol matters for keeping the row, which rowsOf checks afterwards.
StrategyRow StrategyRow::fromJson(const QJsonObject &json)
{
    StrategyRow r;
    r.symbol = text(json, "symbol").toUpper();
    r.companyName = text(json, "companyName");
    r.sector = text(json, "sector");
    r.ltp = real(json, "ltp").value_or(0);
    r.changePct = real(json, "changePct").value_or(0);
    r.annVolPct = real(json, "annVolPct");
    r.dailyVolPct = real(json, "dailyVolPct");
    r.momPct = real(json, "momPct");
    r.divYieldPct = real(json, "divYieldPct");
    r.volRank = whole(json, "volRank");
    r.momRank = whole(json, "momRank");
    r.yieldRank = whole(json, "yieldRank");
    r.avgTurnover20 = real(json, "avgTurnover20");
    r.totalDividendPct = real(json, "totalDividendPct");
    r.bonusPct = real(json, "bonusPct");
    r.cashPct = cashDividend(json);
    r.bookClosureDate = optionalText(json, "bookClosureDate");
    r.daysToBookClose = whole(json, "daysToBookClose");
    r.phase = optionalText(json, "phase");
    r.action = optionalText(json, "action");
    r.ma = real(json, "ma");
    r.distanceToMaPct = real(json, "distanceToMaPct");
    r.maSlope20dPct = real(json, "maSlope20dPct");
    r.support = real(json, "support");
    r.touches = whole(json, "touches");
    r.candle = optionalText(json, "candle");
    r.stop = real(json, "stop");
    r.target = real(json, "target");
    r.rewardRisk = real(json, "rewardRisk");
    return r;
}

// A cash figure that came in as cashDividendPct goes out under "cashPct", so QML has one name to
// read.
QVariantMap StrategyRow::toVariantMap() const
{
    return {{QStringLiteral("symbol"), symbol}, {QStringLiteral("companyName"), companyName},
        {QStringLiteral("sector"), sector}, {QStringLiteral("ltp"), ltp}, {QStringLiteral("changePct"), changePct},
        {QStringLiteral("annVolPct"), variantOf(annVolPct)}, {QStringLiteral("dailyVolPct"), variantOf(dailyVolPct)},
        {QStringLiteral("momPct"), variantOf(momPct)}, {QStringLiteral("divYieldPct"), variantOf(divYieldPct)},
        {QStringLiteral("volRank"), variantOf(volRank)}, {QStringLiteral("momRank"), variantOf(momRank)},
        {QStringLiteral("yieldRank"), variantOf(yieldRank)},
        {QStringLiteral("avgTurnover20"), variantOf(avgTurnover20)},
        {QStringLiteral("totalDividendPct"), variantOf(totalDividendPct)},
        {QStringLiteral("bonusPct"), variantOf(bonusPct)}, {QStringLiteral("cashPct"), variantOf(cashPct)},
        {QStringLiteral("bookClosureDate"), variantOf(bookClosureDate)},
        {QStringLiteral("daysToBookClose"), variantOf(daysToBookClose)}, {QStringLiteral("phase"), variantOf(phase)},
        {QStringLiteral("action"), variantOf(action)}, {QStringLiteral("ma"), variantOf(ma)},
        {QStringLiteral("distanceToMaPct"), variantOf(distanceToMaPct)},
        {QStringLiteral("maSlope20dPct"), variantOf(maSlope20dPct)}, {QStringLiteral("support"), variantOf(support)},
        {QStringLiteral("touches"), variantOf(touches)}, {QStringLiteral("candle"), variantOf(candle)},
        {QStringLiteral("stop"), variantOf(stop)}, {QStringLiteral("target"), variantOf(target)},
        {QStringLiteral("rewardRisk"), variantOf(rewardRisk)}};
}

StrategyResult StrategyResult::fromJson(const QJsonObject &json, StrategyKind kind)
{
    StrategyResult result;
    result.signal = text(json, "signal");
    // The dividend strategy's lists are stages that are shown together, so they are joined in this
    // order, exits first. A symbol found in two of them gives two rows.
    if (kind == StrategyKind::bookClosure) {
        for (const char *key : {"exitNow", "entryWindow", "upcoming"})
            result.rows += rowsOf(json.value(QLatin1String(key)));
    } else {
        // For the other kinds the keys are alternatives, and the first that yields rows wins.
        // Emptiness is tested after rowsOf, so a "holdings" list whose entries all lack a symbol
        // is passed over and "setups" is tried next.
        for (const char *key : {"holdings", "setups", "entryWindow", "book", "rows"}) {
            result.rows = rowsOf(json.value(QLatin1String(key)));
            if (!result.rows.isEmpty())
                break;
        }
    }
    result.candidates = rowsOf(json.value(QStringLiteral("candidates")));
    result.warning = text(json, "warning");
    // Must follow the filling of rows. An empty trend-pullback result with a note is resting; the
    // same answer for low-vol is not, as its flag is false. Candidates do not count as rows, so a
    // resting result may still list some.
    result.resting = strategyKindInfo(kind).restsInWeakMarket && result.rows.isEmpty() && !text(json, "note").isEmpty();
    return result;
}

// Both flags are always overwritten, so the caller must pass the loading state it wants, not only
// what changed. A result cannot be removed this way, only replaced; one with no rows still counts
// as new and replaces the old.
StrategyState StrategyState::copyWith(bool loading, bool refreshing, std::optional<StrategyResult> newResult,
    std::optional<QString> newError, bool clearError) const
{
    StrategyState next = *this;
    next.isLoading = loading;
    next.isRefreshing = refreshing;
    if (newResult)
        next.result = std::move(newResult);
    if (newError)
        next.error = std::move(newError);
    // Comes after the new error is stored, which is what makes clearError win when both are given.
    if (clearError)
        next.error.reset();
    return next;
}

} // namespace tessaron
