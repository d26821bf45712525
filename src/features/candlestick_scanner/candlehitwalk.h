/*
 * Turns a candlestick reply of nested lists and groups into one flat list of hits. HitWalk starts
 * at readRoot, which sends a bare list to readList and an object to readReply; both lead to
 * readObject, which either goes down into a nested list or has hitOf build one hit. What an outer
 * level knows, such as pattern key, bias and date, travels down in a HandDown and fills what a hit
 * does not say itself. readReply visits its lists in a fixed order and then calls removeRepeats,
 * so that order decides which of two equal hits stays. todayOf adds the reply's day and session
 * fields.
 */
#pragma once

// The walk of a pattern reply, written once over two ways of holding it: the
// parsed document and the reply's text. Sources only.

#include "features/candlestick_scanner/candlestickmodels.h"
#include "market/utils/jsonreaders.h"

#include <QHash>
#include <QJsonValue>
#include <QSet>

#include <array>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <unordered_set>

namespace tessaron::candlestick::walk {

// Readers of single values, as the parsed document holds them.
bool present(const QJsonValue &value);
std::optional<QString> nullableString(const QJsonValue &value);
std::optional<double> nullableDouble(const QJsonValue &value);
// A reply's date text, read as ISO 8601 in Nepal time when it has no zone.
std::optional<QDateTime> dateOfText(const QString &text);
// The bias a lower-case word names.
CandlestickBias biasOfWord(const QString &word);
// The name of a pattern without one of its own, formatted once per key.
QString patternNameOf(const QString &key);

// The hit's fields and the reply keys of each, first key first.
enum HitField {
    // The three required texts come first: hitOf indexes its three-entry arrays with them and
    // tests `at.field <= fPatternName`, so a field put before or among them would index past those
    // arrays.
    fSymbol,
    fPatternKey,
    fPatternName,
    fBias,
    fCompany,
    fSector,
    fDate,
    fClose,
    fChange,
    fImage,
    fDescription,
    fFactors,
    fStrength,
    fVolumeRatio,
    fVolumeConfirmed,
    fRangePosition,
    fAtExtreme,
    fPriorTrend,
    fOpen,
    fHigh,
    fLow,
    hitFieldCount
};

// Says which field a reply key feeds and with what priority: the lower rank wins, so "symbol" (0)
// beats "ticker" (2) when an item has both.
struct FieldSlot {
    HitField field;
    int rank;
};

// The slot of a member's name; none for a member no field reads.
const FieldSlot *slotOf(const QString &key);
const FieldSlot *slotOf(std::string_view key);

// A Tree holds a reply: `Value` and `Object`, and
//   present(v), isArray(v), isObject(v), isString(v), isEmptyArray(v),
//   object(v), elements(v, f(const Value &)), member(o, name),
//   members(o, f(key, const Value &)) in any order, orderedMembers(o, f) in
//   the parsed document's key order,
//   keyText(key), Base baseOf(o, skipped), merged(o, base): o's members
//   over base's; and the readings of a value as the general readers read
//   the parsed one: text(v) (`asString`), number(v) (`nullableDouble`),
//   isNumber(v), isTrue(v).

template <typename Tree> std::optional<QString> nullableText(const typename Tree::Value &value)
{
    if (!Tree::present(value))
        return std::nullopt;
    QString text = Tree::text(value);
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

template <typename Tree> std::optional<QDateTime> dateOf(const typename Tree::Value &value)
{
    if (!Tree::present(value))
        return std::nullopt;
    return dateOfText(Tree::text(value));
}

// Unknown stands for both a missing bias and a word not recognised, so a caller that must tell
// them apart tests present first, as hitOf does.
template <typename Tree> CandlestickBias biasOf(const typename Tree::Value &value)
{
    return Tree::present(value) ? biasOfWord(Tree::text(value).toLower()) : CandlestickBias::unknown;
}

template <typename Tree> QStringList stringList(const typename Tree::Value &value)
{
    QStringList list;
    if (!Tree::isArray(value))
        return list;
    Tree::elements(value, [&list](const typename Tree::Value &entry) {
        QString text = Tree::text(entry);
        if (!text.isEmpty())
            list.append(std::move(text));
    });
    return list;
}

// Builds one hit from an item's own members, with `handDown` filling the gaps. It returns a hit
// even when no symbol was found; readObject drops such a hit after the call.
template <typename Tree>
CandlestickPatternHit hitOf(const typename Tree::Object &json, const CandlestickPatternHit::HandDown &handDown)
{
    using Value = typename Tree::Value;
    // One pass over the item's keys: for each field the first-ranked key
    // that is present and not null wins.
    std::array<Value, hitFieldCount> values {};
    // Each rank starts above any real one, so the first key seen for a field is taken whatever its
    // rank, and the members may come in any order.
    std::array<int, hitFieldCount> ranks;
    ranks.fill(std::numeric_limits<int>::max());
    // The three required texts take the first key that is not blank instead.
    std::array<QString, 3> texts;
    std::array<int, 3> textRanks;
    textRanks.fill(std::numeric_limits<int>::max());
    Tree::members(json, [&](const auto &key, const Value &value) {
        const FieldSlot *slot = slotOf(key);
        if (!slot || !Tree::present(value))
            return;
        const FieldSlot &at = *slot;
        if (at.field <= fPatternName) {
            if (at.rank < textRanks[at.field]) {
                QString text = Tree::text(value);
                // With "symbol": "" and "ticker": "abc" the empty text is skipped before its rank
                // 0 is stored, so rank 2 still counts and the symbol becomes ABC.
                if (!text.isEmpty()) {
                    texts[at.field] = std::move(text);
                    textRanks[at.field] = at.rank;
                }
            }
        } else if (at.rank < ranks[at.field]) {
            // The value is kept unconverted until the pass ends, as a better key may still replace
            // it: "price" (4) gives way to a later "close" (0).
            values[at.field] = value;
            ranks[at.field] = at.rank;
        }
    });
    // A field that no key fed still holds a default Value, so a Tree's default Value must read as
    // not present.
    const auto number = [&values](HitField field) { return Tree::number(values[field]); };

    CandlestickPatternHit hit;
    // Upper-casing whichever source was used lets removeRepeats see "abc" and "ABC" as one symbol.
    hit.symbol = (texts[fSymbol].isEmpty() ? handDown.symbol : texts[fSymbol]).toUpper();
    hit.patternKey = texts[fPatternKey].isEmpty() ? handDown.patternKey : texts[fPatternKey];
    hit.patternName = texts[fPatternName].isEmpty() ? patternNameOf(hit.patternKey) : texts[fPatternName];
    // A bias that is present but not recognised gives unknown here; the handed-down bias fills
    // only a missing or null one.
    if (Tree::present(values[fBias]))
        hit.bias = biasOf<Tree>(values[fBias]);
    else
        hit.bias = handDown.bias.value_or(CandlestickBias::unknown);
    // Company, sector and date follow the same rule: a present but empty company gives none, not
    // the outer one.
    hit.companyName = Tree::present(values[fCompany]) ? nullableText<Tree>(values[fCompany]) : handDown.companyName;
    hit.sector = Tree::present(values[fSector]) ? nullableText<Tree>(values[fSector]) : handDown.sector;
    hit.date = Tree::present(values[fDate]) ? dateOf<Tree>(values[fDate]) : handDown.date;
    hit.close = number(fClose);
    hit.changePercent = number(fChange);
    hit.imageUrl = nullableText<Tree>(values[fImage]);
    hit.description = nullableText<Tree>(values[fDescription]);
    hit.factors = stringList<Tree>(values[fFactors]);
    hit.strength = number(fStrength);
    hit.volumeRatio = number(fVolumeRatio);
    hit.volumeConfirmed = Tree::isTrue(values[fVolumeConfirmed]);
    hit.rangePosition = number(fRangePosition);
    hit.atExtreme = Tree::isTrue(values[fAtExtreme]);
    hit.priorTrendPct = number(fPriorTrend);
    hit.open = number(fOpen);
    hit.high = number(fHigh);
    hit.low = number(fLow);
    return hit;
}

// The reply's own day: "date", "asOfDate", "asOf", "tradingDate" or "latestDate".
template <typename Tree> std::optional<QDateTime> replyDate(const typename Tree::Object &reply)
{
    // The first name that is present decides, even when its text cannot be read as a date; no
    // later name is tried then.
    for (const char *name : {"date", "asOfDate", "asOf", "tradingDate", "latestDate"}) {
        const typename Tree::Value value = Tree::member(reply, name);
        if (Tree::present(value))
            return dateOf<Tree>(value);
    }
    return std::nullopt;
}

// One walk of a reply, with its results.
template <typename Tree> class HitWalk {
public:
    using Value = typename Tree::Value;
    using Object = typename Tree::Object;

    HitWalk(std::optional<QString> fallbackKey, std::optional<CandlestickBias> fallbackBias)
        : m_fallbackKey(std::move(fallbackKey)), m_fallbackBias(fallbackBias)
    {
    }

    // Grows in the order the walk meets the hits. The caller moves it out when the walk is over,
    // and a second reading would add to it.
    QList<CandlestickPatternHit> hits;

    // A reply that is a list or an object; anything else holds no hits.
    void readRoot(const Value &reply)
    {
        // A bare list has no top-level members, so only the fallbacks are handed down. Its repeats
        // stay, as this path does not call removeRepeats.
        if (Tree::isArray(reply)) {
            CandlestickPatternHit::HandDown context;
            context.patternKey = m_fallbackKey.value_or(QString());
            context.bias = m_fallbackBias;
            readList(reply, context);
        } else if (Tree::isObject(reply)) {
            readReply(Tree::object(reply));
        }
    }

    void readList(const Value &list, const CandlestickPatternHit::HandDown &context)
    {
        Tree::elements(list, [&](const Value &entry) { readItem(entry, context); });
    }

    void readItem(const Value &entry, const CandlestickPatternHit::HandDown &context)
    {
        if (Tree::isObject(entry))
            readObject(Tree::object(entry), context);
    }

    // Decides what an item is, in this order: a stock with a list of patterns, a group of hits
    // under one pattern, or a single hit. Entries of the first two come back to this method with
    // an adjusted HandDown.
    void readObject(const Object &item, const CandlestickPatternHit::HandDown &context)
    {
        QString itemKey = firstTrimmed(item, {"key", "patternKey", "pattern"});
        if (itemKey.isEmpty())
            itemKey = context.patternKey;
        // The item's own bias wins, then the outer one, then the one its key implies: an item
        // keyed "hammer" with no bias around it comes out bullish.
        std::optional<CandlestickBias> itemBias;
        const CandlestickBias own = biasOf<Tree>(Tree::member(item, "bias"));
        if (own != CandlestickBias::unknown)
            itemBias = own;
        else if (context.bias)
            itemBias = context.bias;
        else if (const CandlestickBias implied = biasForPatternKey(itemKey); implied != CandlestickBias::unknown)
            itemBias = implied;

        const Value symbol = Tree::member(item, "symbol");
        const Value patterns = Tree::member(item, "patterns");
        // Only a stock with a symbol and at least one pattern is opened up; with an empty
        // "patterns" it goes on to the tests below.
        if (Tree::isArray(patterns) && !Tree::isEmptyArray(patterns) && Tree::present(symbol)) {
            CandlestickPatternHit::HandDown down;
            // The outer key and bias are passed on, not the stock's own: those reach the pattern
            // through `base` when it lacks them.
            down.patternKey = context.patternKey;
            down.bias = context.bias;
            // Needed despite `base`: a pattern with "symbol": null keeps that null when merged,
            // and hitOf then takes the symbol from here.
            down.symbol = Tree::text(symbol);
            down.companyName = nullableText<Tree>(Tree::member(item, "companyName"));
            down.sector = nullableText<Tree>(Tree::member(item, "sector"));
            down.date = dateOf<Tree>(Tree::member(item, "date"));
            if (!down.date)
                down.date = context.date;
            // The stock's members but its patterns, named once for all of them.
            const typename Tree::Base base = Tree::baseOf(item, "patterns");
            // Leaving "patterns" out of `base` ends the recursion: a merged pattern carrying the
            // stock's list would open it again without end.
            Tree::elements(patterns, [&](const Value &pattern) {
                // The pattern's members laid over the stock's.
                if (Tree::isObject(pattern))
                    readObject(Tree::merged(Tree::object(pattern), base), down);
            });
            return;
        }
        // Without "symbol" the item may be a group such as {"key": "hammer", "stocks": [...]},
        // whose key and bias go to its entries. An item with only "ticker" comes here too and is
        // read as a hit when it has no filled list.
        if (!Tree::present(symbol)) {
            const Value group = firstList(item, true);
            if (Tree::isArray(group)) {
                CandlestickPatternHit::HandDown down = context;
                down.patternKey = itemKey;
                down.bias = itemBias;
                if (const auto date = dateOf<Tree>(Tree::member(item, "date")))
                    down.date = date;
                readList(group, down);
                return;
            }
        }
        CandlestickPatternHit::HandDown down = context;
        if (down.patternKey.isEmpty() && m_fallbackKey)
            down.patternKey = *m_fallbackKey;
        down.bias = itemBias ? itemBias : m_fallbackBias;
        CandlestickPatternHit hit = hitOf<Tree>(item, down);
        // hitOf has tried every symbol key and the handed-down symbol by now, so a hit still
        // without one is dropped.
        if (!hit.symbol.isEmpty())
            hits.append(std::move(hit));
    }

    // Reads the places where a reply keeps hits one after another, not as alternatives: a reply
    // with both "stocks" and "bullish" yields hits from both.
    void readReply(const Object &reply)
    {
        CandlestickPatternHit::HandDown top;
        Value key = Tree::member(reply, "patternKey");
        if (!Tree::present(key))
            key = Tree::member(reply, "pattern");
        if (Tree::present(key))
            top.patternKey = Tree::text(key);
        else if (m_fallbackKey)
            top.patternKey = m_fallbackKey->trimmed();
        if (const CandlestickBias own = biasOf<Tree>(Tree::member(reply, "bias")); own != CandlestickBias::unknown)
            top.bias = own;
        else if (m_fallbackBias)
            top.bias = m_fallbackBias;
        else if (const CandlestickBias implied = biasForPatternKey(top.patternKey); implied != CandlestickBias::unknown)
            top.bias = implied;
        // topText throws when one of these is present but not a string, which ends the whole
        // reading.
        top.symbol = topText(reply, "symbol").value_or(QString());
        top.companyName = topText(reply, "companyName");
        top.sector = topText(reply, "sector");
        top.date = replyDate<Tree>(reply);

        if (const Value list = firstList(reply, false); Tree::isArray(list))
            readList(list, top);

        Value groups;
        // The first name present is the one used, and only an object counts as groups: a "results"
        // list adds nothing here.
        for (const char *name : {"byPattern", "grouped", "groups", "results"}) {
            groups = Tree::member(reply, name);
            if (Tree::present(groups))
                break;
        }
        if (Tree::isObject(groups)) {
            // Order matters here, unlike in hitOf: it sets the order of the hits and which of two
            // repeats stays.
            Tree::orderedMembers(Tree::object(groups), [&](const auto &name, const Value &value) {
                const QString keyText = Tree::keyText(name);
                // A group starts afresh: only the date comes from the reply, while its name gives
                // key and bias, so "bearish" and "hanging_man" both hand down bearish.
                CandlestickPatternHit::HandDown group;
                group.patternKey = keyText;
                group.date = top.date;
                if (const CandlestickBias named = biasOfWord(keyText.trimmed().toLower());
                    named != CandlestickBias::unknown)
                    group.bias = named;
                else if (const CandlestickBias implied = biasForPatternKey(keyText);
                         implied != CandlestickBias::unknown)
                    group.bias = implied;
                else
                    group.bias = m_fallbackBias;
                if (Tree::isArray(value))
                    readList(value, group);
                else if (Tree::isObject(value))
                    readObject(Tree::object(value), group);
            });
        }

        if (const Value patterns = Tree::member(reply, "patterns"); Tree::isArray(patterns)) {
            // Hits in "patterns" do not take the reply's date; one with no date of its own or its
            // group's stays undated.
            CandlestickPatternHit::HandDown undated = top;
            undated.date.reset();
            readList(patterns, undated);
        }

        static constexpr std::pair<CandlestickBias, const char *> byBias[] = {{CandlestickBias::bullish, "bullish"},
            {CandlestickBias::bearish, "bearish"}, {CandlestickBias::indecision, "indecision"},
            {CandlestickBias::neutral, "neutral"}, {CandlestickBias::unknown, "unknown"}};
        for (const auto &[bias, name] : byBias) {
            const Value list = Tree::member(reply, name);
            if (!Tree::isArray(list))
                continue;
            CandlestickPatternHit::HandDown context;
            context.patternKey = m_fallbackKey.value_or(QString());
            context.bias = bias;
            readList(list, context);
        }

        removeRepeats();
    }

    // The same hit under two groups shows once: the first stays. Told by
    // symbol, pattern key and instant, as the text "symbol|key|instant" would
    // tell them: hits with a bar in symbol or key are told by that text.
    void removeRepeats()
    {
        // Views into the hits' own strings spare a copy per hit. They stay valid while the loop
        // moves hits, because moving a QString hands its buffer over without reallocating it.
        struct Identity {
            QStringView symbol;
            QStringView patternKey;
            qint64 instant;
            // Keeps an undated hit, whose instant is 0, apart from one dated at the epoch itself.
            bool dated;
            bool operator==(const Identity &) const = default;
        };
        struct IdentityHash {
            size_t operator()(const Identity &identity) const
            {
                return qHashMulti(0, identity.symbol, identity.patternKey, identity.instant, identity.dated);
            }
        };
        std::unordered_set<Identity, IdentityHash> seen;
        seen.reserve(size_t(hits.size()));
        QSet<QString> seenBarred;
        qsizetype kept = 0;
        for (qsizetype i = 0; i < hits.size(); ++i) {
            const CandlestickPatternHit &hit = hits.at(i);
            bool first;
            // Symbol "A|B" with key "C" and symbol "A" with key "B|C" make the same text and count
            // as one hit. A hit without bars can never match such a text, so the two sets need no
            // comparing.
            if (hit.symbol.contains(QLatin1Char('|')) || hit.patternKey.contains(QLatin1Char('|'))) {
                const QString identity = hit.symbol + QLatin1Char('|') + hit.patternKey + QLatin1Char('|')
                    + (hit.date ? QString::number(hit.date->toMSecsSinceEpoch()) : QStringLiteral("null"));
                const qsizetype before = seenBarred.size();
                seenBarred.insert(identity);
                first = seenBarred.size() != before;
            } else {
                first = seen.insert({hit.symbol, hit.patternKey, hit.date ? hit.date->toMSecsSinceEpoch() : 0,
                                        bool(hit.date)})
                            .second;
            }
            if (!first)
                continue;
            // `kept` never passes `i`, so the slot written to was already dropped or moved from,
            // and no view in `seen` looks into it. The test avoids moving a hit onto itself.
            if (kept != i)
                hits[kept] = std::move(hits[i]);
            ++kept;
        }
        hits.resize(kept);
    }

private:
    static QString firstTrimmed(const Object &item, std::initializer_list<const char *> names)
    {
        for (const char *name : names) {
            const Value value = Tree::member(item, name);
            if (Tree::present(value))
                return Tree::text(value);
        }
        return {};
    }

    // The first list of hits; for an item only a non-empty one counts.
    static Value firstList(const Object &object, bool nonEmpty)
    {
        // For an item, an empty "stocks" is passed over in favour of a later filled list; for a
        // reply, the empty one is returned and ends the search.
        for (const char *name : {"stocks", "matches", "content", "items", "signals", "data", "symbols"}) {
            const Value value = Tree::member(object, name);
            if (Tree::isArray(value) && (!nonEmpty || !Tree::isEmptyArray(value)))
                return value;
        }
        return {};
    }

    // Stricter than nullableText: a value that is not a string throws, and an empty text is
    // returned as it is.
    static std::optional<QString> topText(const Object &reply, const char *name)
    {
        const Value value = Tree::member(reply, name);
        if (!Tree::present(value))
            return std::nullopt;
        if (!Tree::isString(value))
            throw CandlestickPatternException(QStringLiteral("The candlestick reply could not be read."));
        return Tree::text(value);
    }

    std::optional<QString> m_fallbackKey;
    std::optional<CandlestickBias> m_fallbackBias;
};

// Walks the hits first, without fallbacks, then reads the reply's own fields, which only an object
// has; a bare list leaves them at their defaults.
template <typename Tree> CandlestickTodayResponse todayOf(const typename Tree::Value &reply)
{
    CandlestickTodayResponse response;
    HitWalk<Tree> hits({}, {});
    hits.readRoot(reply);
    if (!Tree::isObject(reply)) {
        response.hits = std::move(hits.hits);
        return response;
    }
    const typename Tree::Object json = Tree::object(reply);
    response.date = replyDate<Tree>(json);
    response.hits = std::move(hits.hits);
    response.live = Tree::isTrue(Tree::member(json, "live"));
    response.forming = Tree::isTrue(Tree::member(json, "forming"));
    const typename Tree::Value fetchedAt = Tree::member(json, "fetchedAt");
    if (Tree::present(fetchedAt))
        response.fetchedAt = asDate(QJsonValue(Tree::text(fetchedAt)));
    const typename Tree::Value progress = Tree::member(json, "sessionProgress");
    // A number is taken as it stands, a missing or null one stays unset, and anything else throws,
    // so the text "0.5" fails the whole reading.
    if (Tree::isNumber(progress))
        response.sessionProgress = Tree::number(progress);
    else if (Tree::present(progress))
        throw CandlestickPatternException(QStringLiteral("The candlestick reply could not be read."));
    return response;
}

} // namespace tessaron::candlestick::walk
