/*
 * Backs the template walk with what does not depend on how a reply is held: the table of member
 * names, the readers of single values and the bias words. ParsedTree lets the walk run over Qt's
 * JSON values; extractHits, readDate and the fromJson methods of the hit and of today's response
 * go through it. Pattern definitions are read straight from the JSON, without the walk. The rest
 * turns a hit into display text and sorts hits. The name tables are built once and then only read,
 * while dateOfText and patternNameOf keep a small cache per thread.
 */
#include "features/candlestick_scanner/candlestickmodels.h"

#include "features/candlestick_scanner/candlehitwalk.h"

#include "core/network/rest/replymessage.h"
#include "core/time/markettime.h"
#include "market/utils/jsonreaders.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace tessaron {

namespace candlestick {

QString biasLabel(CandlestickBias bias)
{
    switch (bias) {
    case CandlestickBias::bullish: return QStringLiteral("Bullish");
    case CandlestickBias::bearish: return QStringLiteral("Bearish");
    case CandlestickBias::indecision: return QStringLiteral("Indecision");
    case CandlestickBias::neutral: return QStringLiteral("Neutral");
    case CandlestickBias::unknown: break;
    }
    return QStringLiteral("Unknown");
}

// The lower-case label doubles as the wire word, so a changed label changes the wire too.
// biasOfWord must keep reading each of these words back to the same bias.
QString biasWire(CandlestickBias bias)
{
    return biasLabel(bias).toLower();
}

CandlestickBias biasFromWire(const QJsonValue &value)
{
    if (value.isUndefined() || value.isNull())
        return CandlestickBias::unknown;
    return walk::biasOfWord(asString(value).toLower());
}

// Compares exactly, so callers lower-case the word first. Unknown is the answer for an unlisted or
// empty word, and the walk mostly takes it as "nothing said" and asks the next source.
CandlestickBias walk::biasOfWord(const QString &word)
{
    if (word == u"bull" || word == u"bullish" || word == u"positive")
        return CandlestickBias::bullish;
    if (word == u"bear" || word == u"bearish" || word == u"negative")
        return CandlestickBias::bearish;
    if (word == u"indecision" || word == u"mixed" || word == u"doji")
        return CandlestickBias::indecision;
    if (word == u"neutral")
        return CandlestickBias::neutral;
    return CandlestickBias::unknown;
}

// Separates the name "unknown", which is a valid bias, from a word that means nothing: "Unknown"
// gives unknown, while "sideways" gives none.
std::optional<CandlestickBias> biasFromName(const QString &name)
{
    const CandlestickBias bias = biasFromWire(QJsonValue(name));
    if (bias == CandlestickBias::unknown && name.trimmed().toLower() != u"unknown")
        return std::nullopt;
    return bias;
}

// The key must match in full and in case. Plain "doji" is indecision, yet "dragonfly_doji" is
// bullish and "gravestone_doji" bearish; a key not listed gives unknown.
CandlestickBias biasForPatternKey(const QString &key)
{
    static const QHash<QString, CandlestickBias> biases = [] {
        QHash<QString, CandlestickBias> table;
        for (const char *key : {"dragonfly_doji", "hammer", "inverted_hammer", "bullish_marubozu", "bullish_engulfing",
                 "piercing", "bullish_harami", "tweezer_bottom", "rising_window", "three_white_soldiers"})
            table.insert(QLatin1String(key), CandlestickBias::bullish);
        for (const char *key :
            {"gravestone_doji", "hanging_man", "shooting_star", "bearish_engulfing", "dark_cloud", "bearish_harami"})
            table.insert(QLatin1String(key), CandlestickBias::bearish);
        table.insert(QStringLiteral("doji"), CandlestickBias::indecision);
        return table;
    }();
    return biases.value(key, CandlestickBias::unknown);
}

// Turns "three_white_soldiers" into "Three White Soldiers". Only the first letter of each piece
// changes; the rest keeps its case.
QString formatPatternName(const QString &key)
{
    if (key.isEmpty())
        return QStringLiteral("Pattern");
    // Skipping empty parts guarantees that each piece has a first character for the loop below;
    // "a__b" would otherwise hold an empty piece.
    QStringList pieces = key.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    for (QString &piece : pieces)
        piece[0] = piece.at(0).toUpper();
    return pieces.join(QLatin1Char(' '));
}

QString stripEmDash(QString text)
{
    const QString comma = QStringLiteral(", ");
    text.replace(QStringLiteral(" \u2014 "), comma);
    text.replace(QChar(0x2014), comma);
    text.replace(QStringLiteral(" \u2013 "), comma);
    text.replace(QChar(0x2013), comma);
    return text;
}

// Each bound belongs to the higher grade: 80 is Textbook, 79.9 is Strong, and anything under 40 is
// Loose.
QString strengthGrade(double strength)
{
    if (strength >= 80)
        return QStringLiteral("Textbook");
    if (strength >= 60)
        return QStringLiteral("Strong");
    if (strength >= 40)
        return QStringLiteral("Fair");
    return QStringLiteral("Loose");
}

} // namespace candlestick

namespace candlestick::walk {

// Qt gives undefined for a member that is missing, so a missing member and a null one read alike
// everywhere in the walk.
bool present(const QJsonValue &value)
{
    return !value.isUndefined() && !value.isNull();
}

std::optional<QString> nullableString(const QJsonValue &value)
{
    if (!present(value))
        return std::nullopt;
    QString text = asString(value);
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

// Takes a JSON number as it is, or a text such as "12.5 %" as 12.5. Booleans, lists and objects
// give none.
std::optional<double> nullableDouble(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    if (!value.isString())
        return std::nullopt;
    QString text = value.toString();
    text.remove(QLatin1Char('%'));
    // Trimmed after the percent sign is gone, since removing it from "12.5 %" leaves a space at
    // the end.
    return asDouble(QJsonValue(text.trimmed()));
}

std::optional<QDateTime> dateOfText(const QString &text)
{
    // A reply's hits mostly share one day: the last text read is kept.
    thread_local QString lastText;
    // Each thread has its own pair, so the two values always belong together without a lock.
    thread_local std::optional<QDateTime> lastDate;
    // An empty text goes to asDate each time: the pair starts with an empty text and a date that
    // was never read, so a match on empty would prove nothing.
    if (text != lastText || text.isEmpty()) {
        lastDate = asDate(QJsonValue(text));
        lastText = text;
    }
    return lastDate;
}

QString patternNameOf(const QString &key)
{
    // A reply's hits share a few patterns, often in runs: their names are
    // kept (a few dozen at most), the last one tried first.
    thread_local QHash<QString, QString> names;
    thread_local QString lastKey;
    // Starts as the name of the empty key, "Pattern", to agree with `lastKey`, which starts empty;
    // a first call with an empty key is then answered correctly.
    thread_local QString lastName = candlestick::formatPatternName(QString());
    if (key != lastKey) {
        auto name = names.constFind(key);
        if (name == names.constEnd()) {
            // Keys come from replies, so the cache needs a bound. Clearing makes the iterator
            // `name` invalid, but the insert below sets it anew.
            if (names.size() >= 64)
                names.clear();
            name = names.insert(key, candlestick::formatPatternName(key));
        }
        lastKey = key;
        // Copied out of the hash, so a later clear does not touch the name returned for a run of
        // equal keys.
        lastName = *name;
    }
    return lastName;
}

namespace {

// The name is a view of a string literal, which lives as long as the program.
struct NamedSlot {
    std::string_view name;
    FieldSlot slot;
};

// Every member name a hit reads, with its field and rank.
const std::vector<NamedSlot> &namedSlots()
{
    // Built once and never changed afterwards; SlotTable keeps pointers into this vector, so
    // growing it later would leave them dangling.
    static const std::vector<NamedSlot> named = [] {
        std::vector<NamedSlot> table;
        const auto add = [&table](HitField field, std::initializer_list<std::string_view> names) {
            // The rank is the place in the list: for fClose, "close" gets 0 and "ltp" gets 3. A
            // name may stand under one field only, as the QHash lookup would keep its last entry
            // and SlotTable would find its first.
            int rank = 0;
            for (const std::string_view name : names)
                table.push_back({name, {field, rank++}});
        };
        add(fSymbol, {"symbol", "stockSymbol", "ticker", "s"});
        add(fPatternKey, {"patternKey", "pattern", "key", "pattern_key", "type"});
        add(fPatternName, {"patternName", "patternLabel", "pattern_name", "name"});
        add(fBias, {"bias", "signal"});
        add(fCompany, {"companyName", "stockName", "company"});
        add(fSector, {"sector", "formattedSector"});
        add(fDate, {"date", "detectedDate", "tradingDate", "signalDate"});
        add(fClose, {"close", "closePrice", "closingPrice", "ltp", "price"});
        add(fChange, {"changePercent", "changePct", "percentChange", "change"});
        add(fImage, {"imageUrl", "image", "logo", "icon"});
        add(fDescription, {"description"});
        add(fFactors, {"factors"});
        add(fStrength, {"strength"});
        add(fVolumeRatio, {"volumeRatio"});
        add(fVolumeConfirmed, {"volumeConfirmed"});
        add(fRangePosition, {"rangePosition"});
        add(fAtExtreme, {"atExtreme"});
        add(fPriorTrend, {"priorTrendPct"});
        add(fOpen, {"open"});
        add(fHigh, {"high"});
        add(fLow, {"low"});
        return table;
    }();
    return named;
}

} // namespace

const FieldSlot *slotOf(const QString &key)
{
    static const QHash<QString, FieldSlot> keys = [] {
        QHash<QString, FieldSlot> table;
        for (const NamedSlot &named : namedSlots())
            table.insert(QString::fromLatin1(named.name.data(), qsizetype(named.name.size())), named.slot);
        return table;
    }();
    const auto found = keys.constFind(key);
    // The pointer leads into the static hash, which is not changed after it is built, so the
    // caller may keep it.
    return found == keys.constEnd() ? nullptr : &*found;
}

namespace {

// Member names looked up by their length and end letters: each lookup is
// one or two comparisons, no hashing of the whole name.
class SlotTable {
public:
    // Fills the table by open addressing: a name whose place is taken goes to the next free entry,
    // wrapping from 255 to 0.
    SlotTable()
    {
        for (const NamedSlot &named : namedSlots()) {
            size_t at = place(named.name);
            while (m_entries[at].slot)
                at = (at + 1) % Size;
            m_entries[at] = {named.name, &named.slot};
        }
    }
    const FieldSlot *find(std::string_view key) const
    {
        // An empty key has no first or last letter for place to read.
        if (key.empty())
            return nullptr;
        // Ends at the first free entry: names are never removed, so a gap proves the key is not
        // there. This needs the table never to be full, and 48 names in 256 entries leave ample
        // room.
        for (size_t at = place(key); m_entries[at].slot; at = (at + 1) % Size) {
            if (m_entries[at].name == key)
                return m_entries[at].slot;
        }
        return nullptr;
    }

private:
    static constexpr size_t Size = 256;
    // "symbol" gives 6 * 31 + 115 * 7 + 108 = 1099, which is 75 modulo 256. "signal" has the same
    // length and end letters, so it also gets 75 and moves on to 76.
    static size_t place(std::string_view name)
    {
        return (name.size() * 31 + uchar(name.front()) * 7 + uchar(name.back())) % Size;
    }
    struct Entry {
        std::string_view name;
        const FieldSlot *slot = nullptr;
    };
    std::array<Entry, Size> m_entries {};
};

} // namespace

const FieldSlot *slotOf(std::string_view key)
{
    static const SlotTable table;
    return table.find(key);
}

namespace {

// The parsed document as the walk reads it.
struct ParsedTree {
    using Value = QJsonValue;
    using Object = QJsonObject;
    using Base = QList<std::pair<QString, QJsonValue>>;

    static bool present(const QJsonValue &value) { return walk::present(value); }
    static bool isArray(const QJsonValue &value) { return value.isArray(); }
    static bool isObject(const QJsonValue &value) { return value.isObject(); }
    static bool isString(const QJsonValue &value) { return value.isString(); }
    // Anything that is not an array also counts as empty here, so callers test isArray first.
    static bool isEmptyArray(const QJsonValue &value) { return value.toArray().isEmpty(); }
    static QJsonObject object(const QJsonValue &value) { return value.toObject(); }
    static QString text(const QJsonValue &value) { return asString(value); }
    static std::optional<double> number(const QJsonValue &value) { return nullableDouble(value); }
    static bool isNumber(const QJsonValue &value) { return value.isDouble(); }
    // Only a JSON true counts; the text "true" and the number 1 do not.
    static bool isTrue(const QJsonValue &value) { return value.isBool() && value.toBool(); }
    static const QString &keyText(const QString &key) { return key; }

    template <typename Element> static void elements(const QJsonValue &list, Element &&element)
    {
        const QJsonArray array = list.toArray();
        for (const QJsonValue &entry : array)
            element(entry);
    }
    // A missing member comes back as undefined, which present takes as absent.
    static QJsonValue member(const QJsonObject &object, std::string_view name)
    {
        return object.value(QLatin1StringView(name.data(), qsizetype(name.size())));
    }
    template <typename Member> static void members(const QJsonObject &object, Member &&member)
    {
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            member(it.key(), it.value());
    }
    template <typename Member> static void orderedMembers(const QJsonObject &object, Member &&member)
    {
        // QJsonObject already iterates in key order, so the plain pass serves.
        members(object, member);
    }
    // Copies the stock's members out once, so that merged can go through them for each pattern
    // without reading the object again.
    static Base baseOf(const QJsonObject &object, std::string_view skipped)
    {
        const QLatin1StringView skippedName(skipped.data(), qsizetype(skipped.size()));
        Base base;
        base.reserve(object.size());
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            QString key = it.key();
            if (key != skippedName)
                base.emplace_back(std::move(key), it.value());
        }
        return base;
    }
    // Built from the pattern, which holds most of the members: only the
    // stock's members it lacks go in.
    static QJsonObject merged(QJsonObject object, const Base &base)
    {
        for (const auto &[key, value] : base) {
            // A member the pattern holds as null counts as held and is not replaced by the stock's
            // value; hitOf then turns to its HandDown.
            if (!object.contains(key))
                object.insert(key, value);
        }
        return object;
    }
};

} // namespace

} // namespace candlestick::walk

// Reads a single item, without going into nested lists. Unlike the walk, it returns the hit even
// when the symbol is empty.
CandlestickPatternHit CandlestickPatternHit::fromJson(const QJsonObject &json, const HandDown &handDown)
{
    return candlestick::walk::hitOf<candlestick::walk::ParsedTree>(json, handDown);
}

namespace {

using candlestick::walk::nullableString;
using candlestick::walk::present;

// A number is cut toward zero, so 2.9 gives 2. A text may have thousands commas, so "1,200" gives
// 1200.
std::optional<int> nullableInt(const QJsonValue &value)
{
    if (value.isDouble())
        return int(std::trunc(value.toDouble()));
    if (!value.isString())
        return std::nullopt;
    QString text = value.toString();
    text.remove(QLatin1Char(','));
    const std::optional<qint64> parsed = asInt(QJsonValue(text.trimmed()));
    // Checked on the 64-bit value before it is narrowed; a text beyond the range of int gives none
    // rather than a wrapped number.
    if (!parsed || *parsed < std::numeric_limits<int>::min() || *parsed > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*parsed);
}

} // namespace

// Maps 0 to 100 onto 0 to 1: 85 gives 0.85 and 130 is held at 1. A missing strength stays missing
// and does not become 0.
std::optional<double> CandlestickPatternHit::strengthFraction() const
{
    if (!strength)
        return std::nullopt;
    return std::clamp(*strength / 100.0, 0.0, 1.0);
}

QVariant CandlestickPatternHit::strengthFractionValue() const
{
    const auto fraction = strengthFraction();
    return fraction ? QVariant(*fraction) : QVariant();
}

std::optional<QString> CandlestickPatternHit::plainDescription() const
{
    if (!description)
        return std::nullopt;
    return candlestick::stripEmDash(*description);
}

QStringList CandlestickPatternHit::plainFactors() const
{
    QStringList plain;
    plain.reserve(factors.size());
    for (const QString &factor : factors)
        plain.append(candlestick::stripEmDash(factor));
    return plain;
}

// Tests whether the prices are there, not whether they differ from zero. High must be strictly
// above low, so the candle's range is never zero for a caller that divides by it.
bool CandlestickPatternHit::hasCandle() const
{
    return open && high && low && close && *high > *low;
}

QString CandlestickPatternHit::safeImageUrl() const
{
    if (!imageUrl)
        return {};
    const QString address = imageUrl->trimmed();
    return address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ? address : QString();
}

QString CandlestickPatternHit::caption() const
{
    if (companyName)
        return *companyName;
    if (sector)
        return *sector;
    return patternName;
}

QString CandlestickPatternHit::dayKey() const
{
    return date ? MarketTime::dayKey(*date) : QString();
}

CandlestickPatternDefinition CandlestickPatternDefinition::fromJson(const QJsonObject &json)
{
    // Goes past empty texts as well as missing members, while firstPresent below stops at the
    // first member that is not null, even an empty one.
    const auto firstText = [&json](std::initializer_list<const char *> names) {
        for (const char *name : names) {
            QString text = asString(json.value(QLatin1String(name)));
            if (!text.isEmpty())
                return text;
        }
        return QString();
    };
    const auto firstPresent = [&json](std::initializer_list<const char *> names) {
        for (const char *name : names) {
            const QJsonValue value = json.value(QLatin1String(name));
            if (present(value))
                return value;
        }
        return QJsonValue();
    };
    CandlestickPatternDefinition definition;
    definition.key = firstText({"key", "patternKey", "pattern", "id", "slug"});
    definition.name = firstText({"name", "label", "displayName"});
    // Must follow the key, as the name is made from it; with no key either, the name becomes
    // "Pattern".
    if (definition.name.isEmpty())
        definition.name = candlestick::formatPatternName(definition.key);
    definition.bias = candlestick::biasFromWire(firstPresent({"bias", "signal"}));
    definition.description = nullableString(firstPresent({"description", "summary", "meaning"}));
    definition.candles = nullableInt(firstPresent({"candles", "candleCount", "length"}));
    return definition;
}

// For a pattern known only by its key: bias, description and candle count keep their defaults, and
// no bias is derived from the key.
CandlestickPatternDefinition CandlestickPatternDefinition::fromKey(const QString &key)
{
    CandlestickPatternDefinition definition;
    definition.key = key;
    definition.name = candlestick::formatPatternName(key);
    return definition;
}

// Throws CandlestickPatternException when, for example, the session progress is present but not a
// number.
CandlestickTodayResponse CandlestickTodayResponse::fromJson(const QJsonValue &reply)
{
    return candlestick::walk::todayOf<candlestick::walk::ParsedTree>(reply);
}

std::optional<QString> CandlestickTodayResponse::sessionProgressLabel() const
{
    if (!live || !sessionProgress)
        return std::nullopt;
    const double progress = *sessionProgress;
    // A session that is no longer forming and has reached 0.999 gets no label. One still forming
    // keeps its label even at 1.0, and 0.426 reads "43% of the session".
    if (!forming && (!(progress < 0.999)))
        return std::nullopt;
    return QString::number(qint64(std::round(progress * 100))) + QStringLiteral("% of the session");
}

namespace candlestick {

QList<CandlestickPatternHit> extractHits(const QJsonValue &reply, const std::optional<QString> &fallbackPatternKey,
    std::optional<CandlestickBias> fallbackBias)
{
    walk::HitWalk<walk::ParsedTree> walk(fallbackPatternKey, fallbackBias);
    walk.readRoot(reply);
    // The explicit move is needed: `hits` is a member of a local object, so a plain return would
    // copy the list.
    return std::move(walk.hits);
}

QList<CandlestickPatternDefinition> readDefinitions(const QJsonValue &reply)
{
    QJsonArray list;
    if (reply.isArray()) {
        list = reply.toArray();
    } else if (reply.isObject()) {
        const QJsonObject json = reply.toObject();
        for (const char *name : {"patterns", "data", "content"}) {
            const QJsonValue value = json.value(QLatin1String(name));
            // The first of these members that is an array ends the search, even when it is empty.
            if (value.isArray()) {
                list = value.toArray();
                break;
            }
        }
    }
    QList<CandlestickPatternDefinition> definitions;
    for (const QJsonValue &entry : std::as_const(list)) {
        if (!entry.isObject())
            continue;
        CandlestickPatternDefinition definition = CandlestickPatternDefinition::fromJson(entry.toObject());
        // A definition without a key is left out, so each one returned can be looked up by its
        // key.
        if (!definition.key.isEmpty())
            definitions.append(std::move(definition));
    }
    return definitions;
}

// Only an object can carry a day of its own, so a bare list gives none.
std::optional<QDateTime> readDate(const QJsonValue &reply)
{
    if (!reply.isObject())
        return std::nullopt;
    return walk::replyDate<walk::ParsedTree>(reply.toObject());
}

std::optional<QString> messageFromBody(const QJsonValue &body)
{
    return replyMessage(body, {.codes = {}, .keepBlanks = true});
}

void sortNewestFirst(QList<CandlestickPatternHit> &hits)
{
    // An undated hit counts as instant 0 and so comes after all hits dated later than 1970.
    const auto instant
        = [](const CandlestickPatternHit &hit) { return hit.date ? hit.date->toMSecsSinceEpoch() : qint64(0); };
    // The stable sort keeps hits of the same instant in the order they had, which std::sort would
    // not promise.
    std::stable_sort(hits.begin(), hits.end(),
        [&instant](const CandlestickPatternHit &a, const CandlestickPatternHit &b) { return instant(a) > instant(b); });
}

} // namespace candlestick

} // namespace tessaron
