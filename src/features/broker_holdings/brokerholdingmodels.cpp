/*
 * Reads a broker holdings reply into lists of broker changes per symbol and turns those into JSON,
 * text, hashes and display rows. Reply text, QJsonObject and QVariantMap input all pass through
 * readText, which parses them with simdjson and hands the root to the shared readers, from
 * resultOf through holdingOf and entriesOf down to entryOf. The kPeriodKeys table ties reply keys,
 * output names and list members together for reading, writing, hashing and lookup. Text that is
 * not JSON and entries of the wrong kind throw BrokerHoldingFormatError, while a reply without
 * success or data throws BrokerHoldingsException.
 */
#include "features/broker_holdings/brokerholdingmodels.h"

#include "core/time/figureformat.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QStringList>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <unordered_map>

#include <simdjson.h>

namespace tessaron {

namespace {

// Reply keys and record fields, in period order: rising, then falling.
struct PeriodKeys {
    // The names holdingOf looks up in a reply. toJson writes the two field names below instead, so
    // fromApiResponse would find no lists in its output.
    const char *risingKey;
    const char *fallingKey;
    const char *risingField;
    const char *fallingField;
    // Pointers to members, so that one loop over the table can reach every list of a holding, as
    // in holding.*keys.rising.
    QList<BrokerHoldingEntry> SymbolBrokerHolding::*rising;
    QList<BrokerHoldingEntry> SymbolBrokerHolding::*falling;
};

// keysOf uses the integer value of the period as the index, so the rows must stay in the order of
// those values. The labels in shortLabel and longLabel depend on the same order.
const PeriodKeys kPeriodKeys[] = {
    {"one_day", "one_day_asc", "oneDay", "oneDayAsc", &SymbolBrokerHolding::oneDay, &SymbolBrokerHolding::oneDayAsc},
    {"one_week", "one_week_asc", "oneWeek", "oneWeekAsc", &SymbolBrokerHolding::oneWeek,
        &SymbolBrokerHolding::oneWeekAsc},
    {"one_month", "one_month_asc", "oneMonth", "oneMonthAsc", &SymbolBrokerHolding::oneMonth,
        &SymbolBrokerHolding::oneMonthAsc},
    {"six_month", "six_month_asc", "sixMonth", "sixMonthAsc", &SymbolBrokerHolding::sixMonth,
        &SymbolBrokerHolding::sixMonthAsc},
};

const PeriodKeys &keysOf(BrokerHoldingPeriod period)
{
    // A value outside 0 to 3 falls to the nearest end instead of reading past the table.
    return kPeriodKeys[std::clamp(int(period), 0, 3)];
}

namespace dom = simdjson::dom;

QString kindOf(dom::element value)
{
    switch (value.type()) {
    case dom::element_type::NULL_VALUE: return QStringLiteral("null");
    case dom::element_type::INT64:
    case dom::element_type::UINT64:
    case dom::element_type::DOUBLE: return QStringLiteral("a number");
    case dom::element_type::BOOL: return QStringLiteral("a boolean");
    case dom::element_type::STRING: return QStringLiteral("text");
    case dom::element_type::ARRAY: return QStringLiteral("a list");
    case dom::element_type::OBJECT: return QStringLiteral("an object");
    }
    return QStringLiteral("unknown");
}

QString textOf(std::string_view utf8)
{
    // The length is passed along because a string_view need not end in a zero byte. The result is
    // a copy that no longer depends on the parser.
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The member of the key, the last one when the key repeats, as the general
// JSON reader takes it (the parser's own lookup finds the first).
bool memberOf(dom::object object, std::string_view key, dom::element &value)
{
    bool found = false;
    // There is no early exit on a match: in {"value":1,"value":2} the second field has to
    // overwrite the first. Without a match the out parameter is left as it was, so callers must
    // test the result before they use it.
    for (const dom::key_value_pair field : object) {
        if (field.key == key) {
            value = field.value;
            found = true;
        }
    }
    return found;
}

// One QString per distinct text of a reply: its thousands of entries name the
// same few brokers over and over.
class SharedTexts {
public:
    QString of(std::string_view utf8)
    {
        // Puts an empty string in place on the first sight of a text and decodes it only then.
        // Later calls return a QString that shares the same character data.
        const auto [it, fresh] = m_texts.try_emplace(utf8);
        if (fresh)
            it->second = textOf(utf8);
        return it->second;
    }

private:
    // Keyed by the parsed document's own text, which outlives the reading.
    std::unordered_map<std::string_view, QString> m_texts;
};

BrokerHoldingEntry entryOf(dom::object json, SharedTexts &texts)
{
    BrokerHoldingEntry entry;
    dom::element broker;
    // A missing or null broker leaves the entry's default; a value of any other kind than text
    // throws.
    if (memberOf(json, "broker", broker)) {
        if (broker.is_string())
            entry.broker = texts.of(broker.get_string().value_unsafe());
        else if (!broker.is_null())
            throw BrokerHoldingFormatError(
                QStringLiteral("\"broker\" is %1, not text").arg(kindOf(broker)).toStdString());
    }
    dom::element value;
    // Absent and null are treated alike and keep the default value, together with the broker read
    // above.
    if (!memberOf(json, "value", value) || value.is_null())
        return entry;
    // Whole numbers are read as integers, since a double would lose digits beyond 2^53.
    if (value.is_int64()) {
        entry.value = value.get_int64().value_unsafe();
    } else if (value.is_number()) {
        // Fractions are cut towards zero: 12.9 becomes 12 and -12.9 becomes -12. Unsigned numbers
        // too large for a signed 64-bit integer come this way too and fail the range test.
        const double number = std::trunc(value.get_double().value_unsafe());
        // Converting a double outside the range of qint64 is undefined, so the limit lies a little
        // below 2^63, which is about 9.22e18.
        if (!std::isfinite(number) || std::abs(number) > 9.0e18)
            throw BrokerHoldingFormatError("\"value\" is out of range");
        entry.value = qint64(number);
    } else {
        throw BrokerHoldingFormatError(
            QStringLiteral("\"value\" is %1, not a number").arg(kindOf(value)).toStdString());
    }
    return entry;
}

QList<BrokerHoldingEntry> entriesOf(dom::object member, const char *key, SharedTexts &texts)
{
    QList<BrokerHoldingEntry> out;
    dom::element list;
    dom::array elements;
    // A missing key or a value that is not a list counts as no entries. Inside a list the rule is
    // stricter: one element that is not an object rejects the whole reply.
    if (!memberOf(member, key, list) || list.get(elements) != simdjson::SUCCESS)
        return out;
    out.reserve(qsizetype(elements.size()));
    for (dom::element element : elements) {
        if (!element.is_object())
            throw BrokerHoldingFormatError(QStringLiteral("An entry of \"%1\" is %2, not an object")
                                               .arg(QLatin1String(key), kindOf(element))
                                               .toStdString());
        out.append(entryOf(element.get_object().value_unsafe(), texts));
    }
    return out;
}

SymbolBrokerHolding holdingOf(const QString &symbol, dom::object member, SharedTexts &texts)
{
    SymbolBrokerHolding holding;
    holding.symbol = symbol;
    // Each period fills two lists, so a reply that lacks some periods still gives a complete
    // holding with those lists empty.
    for (const PeriodKeys &keys : kPeriodKeys) {
        holding.*keys.rising = entriesOf(member, keys.risingKey, texts);
        holding.*keys.falling = entriesOf(member, keys.fallingKey, texts);
    }
    return holding;
}

BrokerHoldingsResult resultOf(dom::object data)
{
    BrokerHoldingsResult result;
    // A symbol that repeats is read from its last member, as the general
    // JSON reader reads it; the order is the symbols' below.
    QHash<QString, dom::element> members;
    members.reserve(qsizetype(data.size()));
    // One cache for all symbols, since the same brokers recur across them. Its keys point into the
    // parsed document, so it must not outlive this reading.
    SharedTexts texts;
    // insert replaces the value of an existing key, which is what makes the last member win.
    for (const dom::key_value_pair field : data)
        members.insert(textOf(field.key), field.value);
    result.holdings.reserve(members.size());
    // QHash has no fixed iteration order, so the sort below is what makes the result repeatable.
    for (auto it = members.cbegin(); it != members.cend(); ++it) {
        // A symbol whose value is not an object is left out without an error.
        if (it->is_object())
            result.holdings.append(holdingOf(it.key(), it->get_object().value_unsafe(), texts));
    }
    // QString's operator< compares UTF-16 code units: "ADBL" < "NABIL" < "nabil".
    std::stable_sort(result.holdings.begin(), result.holdings.end(),
        [](const SymbolBrokerHolding &a, const SymbolBrokerHolding &b) { return a.symbol < b.symbol; });
    return result;
}

// Replies up to this size reuse the thread's parser; a larger one gets its
// own, so that its buffers (some twenty times the text a parser last read)
// are not kept for the run.
constexpr qsizetype KeptParserBytes = 256 << 10;

// Reads JSON text with `read` over its root; text that is not JSON throws.
template <typename Read> auto readText(QByteArrayView utf8, Read &&read)
{
    // One parser per thread needs no lock, but each parse overwrites the document before it. The
    // callback must therefore not start another readText on the same thread.
    thread_local dom::parser kept;
    // Declared out here so that a parser made for a large text lives until the callback has
    // returned.
    std::optional<dom::parser> own;
    dom::parser &parser = utf8.size() <= KeptParserBytes ? kept : own.emplace();
    dom::element root;
    // Empty text fails here as well, because it holds no JSON value.
    if (parser.parse(utf8.data(), size_t(utf8.size())).get(root) != simdjson::SUCCESS)
        throw BrokerHoldingFormatError("The reply is not JSON");
    // The elements point into the parser's buffers, so the callback has to return data of its own,
    // not elements or string views.
    return read(root);
}

// The plain-value and document forms are read as their JSON text, so that
// one reader holds every rule.
template <typename Read> auto readObject(const QJsonObject &json, Read &&read)
{
    // A QJsonObject is written with an object at its root, which is why the root is taken without
    // a type test.
    return readText(QJsonDocument(json).toJson(QJsonDocument::Compact),
        [&](dom::element root) { return read(root.get_object().value_unsafe()); });
}

QJsonArray entriesJson(const QList<BrokerHoldingEntry> &list)
{
    QJsonArray out;
    for (const BrokerHoldingEntry &entry : list)
        out.append(entry.toJson());
    return out;
}

QString entriesText(const QList<BrokerHoldingEntry> &list)
{
    QStringList parts;
    for (const BrokerHoldingEntry &entry : list)
        parts << entry.toString();
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QVariantList shown(const SymbolBrokerHolding &holding, bool rising)
{
    QVariantList periods;
    for (BrokerHoldingPeriod period : kBrokerHoldingPeriods) {
        const QList<BrokerHoldingEntry> &list = rising ? holding.risingList(period) : holding.fallingList(period);
        QVariantList rows;
        // QList::first(n) requires n to be at most the size, hence the minimum for lists shorter
        // than ShownEntries.
        for (const BrokerHoldingEntry &entry : list.first(std::min<qsizetype>(list.size(), holding.ShownEntries)))
            rows.append(QVariantMap {{QStringLiteral("broker"), entry.broker},
                {QStringLiteral("change"), formatHoldingChange(entry.value, rising)}});
        // Wrapped in a QVariant so that the period is added as one nested list; a bare
        // QVariantList would select the overload that appends its elements one by one.
        periods.append(QVariant(rows));
    }
    return periods;
}

} // namespace

// The bytes are made from the member because the parameter has already been moved from. This
// relies on m_message being declared before m_what, since members are initialised in declaration
// order.
BrokerHoldingsException::BrokerHoldingsException(QString message)
    : m_message(std::move(message)), m_what(m_message.toUtf8())
{
}

const QList<MarketIndexOption> &marketIndexOptions()
{
    // Built once on the first call, so the returned reference stays valid between calls.
    static const QList<MarketIndexOption> options {
        {"nepse", "NEPSE", "Nepal Stock Exchange Index", true},
        {"sensitive", "Sensitive", "Sensitive Index"},
        {"float", "Float", "Float Index"},
        {"sensitive_float", "Sensitive Float", "Sensitive Float Index"},
        {"finance", "Finance", "Finance Index"},
        {"trading", "Trading", "Trading Index"},
        {"investment", "Investment", "Investment Index"},
        {"hotel_tourism", "Hotel and Tourism", "Hotels and Tourism Index"},
        {"others", "Others", "Others Index"},
        {"hydro_power", "Hydro Power", "Hydro Power Index"},
        {"microfinance", "Microfinance", "Microfinance Index"},
        {"mutual_fund", "Mutual Fund", "Mutual Fund Index"},
        {"life_insurance", "Life Insurance", "Life Insurance Index"},
        {"non_life_insurance", "Non Life Insurance", "Non Life Insurance Index"},
        {"development_bank", "Development Bank", "Development Bank Index"},
        {"manufacturing", "Manufacturing And Processing", "Manufacturing And Processing Index"},
    };
    return options;
}

QVariantList brokerHoldingSectorOptions()
{
    // The keys to leave out: of the 16 options these four are dropped and 12 sectors remain. A new
    // index added to marketIndexOptions shows up as a sector unless its key is added here too.
    static const QStringList marketWide {QStringLiteral("nepse"), QStringLiteral("sensitive"), QStringLiteral("float"),
        QStringLiteral("sensitive_float")};
    QVariantList out;
    for (const MarketIndexOption &option : marketIndexOptions()) {
        if (!marketWide.contains(QLatin1String(option.key)))
            out.append(QVariantMap {{QStringLiteral("key"), QString::fromLatin1(option.key)},
                {QStringLiteral("label"), QString::fromLatin1(option.label)}});
    }
    return out;
}

QString shortLabel(BrokerHoldingPeriod period)
{
    static const char *const labels[] = {"1D", "1W", "1M", "6M"};
    // Clamped like keysOf, so an out-of-range period gets the label of the same period whose lists
    // it reads.
    return QString::fromLatin1(labels[std::clamp(int(period), 0, 3)]);
}

QString longLabel(BrokerHoldingPeriod period)
{
    static const char *const labels[] = {"Day", "Week", "Month", "6 Months"};
    return QString::fromLatin1(labels[std::clamp(int(period), 0, 3)]);
}

BrokerHoldingEntry BrokerHoldingEntry::fromJson(const QJsonObject &json)
{
    return readObject(json, [](dom::object object) {
        // Needed only to satisfy entryOf; with a single entry there is nothing to share.
        SharedTexts texts;
        return entryOf(object, texts);
    });
}

BrokerHoldingEntry BrokerHoldingEntry::fromJson(const QVariantMap &json)
{
    return fromJson(QJsonObject::fromVariantMap(json));
}

QJsonObject BrokerHoldingEntry::toJson() const
{
    return {{QStringLiteral("broker"), broker}, {QStringLiteral("value"), value}};
}

QString BrokerHoldingEntry::toString() const
{
    return QStringLiteral("BrokerHoldingEntry(broker: %1, value: %2)").arg(broker).arg(value);
}

SymbolBrokerHolding SymbolBrokerHolding::fromApiResponse(const QString &symbol, const QJsonObject &json)
{
    return readObject(json, [&](dom::object object) {
        SharedTexts texts;
        return holdingOf(symbol, object, texts);
    });
}

SymbolBrokerHolding SymbolBrokerHolding::fromApiResponse(const QString &symbol, const QVariantMap &json)
{
    return fromApiResponse(symbol, QJsonObject::fromVariantMap(json));
}

QJsonObject SymbolBrokerHolding::toJson() const
{
    QJsonObject json {{QStringLiteral("symbol"), symbol}};
    for (const PeriodKeys &keys : kPeriodKeys)
        json.insert(QLatin1String(keys.risingField), entriesJson(this->*keys.rising));
    // The order of the two passes has no effect on the JSON, because QJsonObject keeps its keys
    // sorted.
    for (const PeriodKeys &keys : kPeriodKeys)
        json.insert(QLatin1String(keys.fallingField), entriesJson(this->*keys.falling));
    return json;
}

QString SymbolBrokerHolding::toString() const
{
    QStringList parts {QStringLiteral("symbol: ") + symbol};
    // Here the order is visible: the text names all rising periods first, then all falling ones.
    for (const PeriodKeys &keys : kPeriodKeys)
        parts << QLatin1String(keys.risingField) + QStringLiteral(": ") + entriesText(this->*keys.rising);
    for (const PeriodKeys &keys : kPeriodKeys)
        parts << QLatin1String(keys.fallingField) + QStringLiteral(": ") + entriesText(this->*keys.falling);
    return QStringLiteral("SymbolBrokerHolding(") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

const QList<BrokerHoldingEntry> &SymbolBrokerHolding::risingList(BrokerHoldingPeriod period) const
{
    return this->*keysOf(period).rising;
}

const QList<BrokerHoldingEntry> &SymbolBrokerHolding::fallingList(BrokerHoldingPeriod period) const
{
    return this->*keysOf(period).falling;
}

QVariantList SymbolBrokerHolding::shownRising() const
{
    return shown(*this, true);
}

QVariantList SymbolBrokerHolding::shownFalling() const
{
    return shown(*this, false);
}

BrokerHoldingsResult BrokerHoldingsResult::fromApiResponse(const QJsonObject &data)
{
    return readObject(data, [](dom::object object) { return resultOf(object); });
}

BrokerHoldingsResult BrokerHoldingsResult::fromApiResponse(const QVariantMap &data)
{
    return fromApiResponse(QJsonObject::fromVariantMap(data));
}

QJsonObject BrokerHoldingsResult::toJson() const
{
    QJsonArray list;
    for (const SymbolBrokerHolding &holding : holdings)
        list.append(holding.toJson());
    return {{QStringLiteral("holdings"), list}};
}

QString BrokerHoldingsResult::toString() const
{
    QStringList parts;
    for (const SymbolBrokerHolding &holding : holdings)
        parts << holding.toString();
    return QStringLiteral("BrokerHoldingsResult(holdings: [") + parts.join(QStringLiteral(", ")) + QStringLiteral("])");
}

BrokerHoldingsResult BrokerHoldingsResult::fromReplyText(QByteArrayView utf8)
{
    return readText(utf8, [](dom::element root) {
        if (!root.is_object())
            throw BrokerHoldingFormatError("The reply is not an object");
        const dom::object reply = root.get_object().value_unsafe();
        dom::element success;
        dom::element data;
        // Only the boolean true counts as success; a reply with 1 or "true" is treated as failed.
        const bool succeeded
            = memberOf(reply, "success", success) && success.is_bool() && success.get_bool().value_unsafe();
        // A null data member is treated like a missing one, so it ends in the failure below even
        // when success is true.
        const bool hasData = memberOf(reply, "data", data) && !data.is_null();
        if (succeeded && hasData) {
            // A successful reply with data of another kind is a format error, not a reported
            // failure.
            if (!data.is_object())
                throw BrokerHoldingFormatError("\"data\" is not an object");
            return resultOf(data.get_object().value_unsafe());
        }
        dom::element message;
        // Passes on the reply's own message when it is text: {"success":false,"message":"Busy"}
        // throws with "Busy". Otherwise the fixed text is used.
        throw BrokerHoldingsException(memberOf(reply, "message", message) && message.is_string()
                ? textOf(message.get_string().value_unsafe())
                : QStringLiteral("Failed to fetch broker holdings"));
    });
}

size_t qHash(const BrokerHoldingEntry &entry, size_t seed)
{
    return qHashMulti(seed, entry.broker, entry.value);
}

size_t qHash(const SymbolBrokerHolding &holding, size_t seed)
{
    seed = qHash(holding.symbol, seed);
    // The seed runs through the lists in table order, so the same entries in another order
    // generally give another hash.
    for (const PeriodKeys &keys : kPeriodKeys) {
        seed = qHashRange((holding.*keys.rising).begin(), (holding.*keys.rising).end(), seed);
        seed = qHashRange((holding.*keys.falling).begin(), (holding.*keys.falling).end(), seed);
    }
    return seed;
}

size_t qHash(const BrokerHoldingsResult &result, size_t seed)
{
    return qHashRange(result.holdings.begin(), result.holdings.end(), seed);
}

// The sign follows the side, not the value: in a falling list both 1500 and -1500 get a "-" before
// the magnitude, and a zero carries its side's sign too.
QString formatHoldingChange(qint64 value, bool rising)
{
    // As a double, so that the smallest 64-bit value has a magnitude too.
    return QLatin1Char(rising ? '+' : '-') + FigureFormat::whole(std::abs(double(value)));
}

} // namespace tessaron
