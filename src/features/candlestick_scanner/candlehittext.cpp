#include "features/candlestick_scanner/candlehittext.h"

#include "features/candlestick_scanner/candlehitwalk.h"

#include <QVarLengthArray>

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tessaron::candlestick {

namespace walk {

namespace {

namespace dom = simdjson::dom;

// What only the parsed reading reads as the reply has always been read:
// the text of a nested value, a key order the text cannot tell.
struct LeftToParsedReading { };

struct TextValue {
    dom::element element;
    bool absent = true;
};

struct TextMember {
    std::string_view key;
    dom::element value;
};

// An object's members in the text's order, the last of a repeated key
// kept, as the parsed document holds them. Few members: lookups scan them.
using TextObject = QVarLengthArray<TextMember, 24>;

// Keys of other lengths are told apart without reading them.
bool sameKey(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0;
}

const TextMember *find(const TextMember *from, const TextMember *to, std::string_view key)
{
    for (; from != to; ++from) {
        if (sameKey(from->key, key))
            return from;
    }
    return nullptr;
}

// Drops each member whose key comes again later.
void dropRepeats(TextObject &members)
{
    qsizetype kept = 0;
    for (qsizetype i = 0; i < members.size(); ++i) {
        if (!find(members.cbegin() + i + 1, members.cend(), members[i].key))
            members[kept++] = members[i];
    }
    members.resize(kept);
}

// The reply's text as the walk reads it.
struct TextTree {
    using Value = TextValue;
    using Object = TextObject;
    using Base = TextObject;

    static dom::element_type type(const TextValue &value) { return value.element.type(); }
    static bool present(const TextValue &value)
    {
        return !value.absent && type(value) != dom::element_type::NULL_VALUE;
    }
    static bool isArray(const TextValue &value) { return !value.absent && type(value) == dom::element_type::ARRAY; }
    static bool isObject(const TextValue &value) { return !value.absent && type(value) == dom::element_type::OBJECT; }
    static bool isString(const TextValue &value) { return !value.absent && type(value) == dom::element_type::STRING; }
    static dom::array array(const TextValue &value)
    {
        dom::array array;
        [[maybe_unused]] const simdjson::error_code error = value.element.get_array().get(array);
        return array;
    }
    static bool isEmptyArray(const TextValue &value)
    {
        const dom::array list = array(value);
        return list.begin() == list.end();
    }

    static TextObject object(const TextValue &value)
    {
        dom::object object;
        [[maybe_unused]] const simdjson::error_code error = value.element.get_object().get(object);
        TextObject members;
        for (const dom::key_value_pair member : object)
            members.append({member.key, member.value});
        dropRepeats(members);
        return members;
    }
    template <typename Element> static void elements(const TextValue &list, Element &&element)
    {
        for (const dom::element entry : array(list))
            element(TextValue {entry, false});
    }
    static TextValue member(const TextObject &object, std::string_view name)
    {
        const TextMember *found = find(object.cbegin(), object.cend(), name);
        if (!found)
            return {};
        return {found->value, false};
    }
    template <typename Member> static void members(const TextObject &object, Member &&member)
    {
        for (const TextMember &entry : object)
            member(entry.key, TextValue {entry.value, false});
    }
    // In the parsed document's order: by the keys' bytes.
    template <typename Member> static void orderedMembers(const TextObject &object, Member &&member)
    {
        TextObject ordered = object;
        std::sort(
            ordered.begin(), ordered.end(), [](const TextMember &a, const TextMember &b) { return a.key < b.key; });
        members(ordered, member);
    }
    static QString keyText(std::string_view key)
    {
        // Keys beyond ASCII may sort apart from the parsed document's order.
        if (std::any_of(key.begin(), key.end(), [](char c) { return uchar(c) >= 0x80; }))
            throw LeftToParsedReading {};
        return QString::fromUtf8(key.data(), qsizetype(key.size()));
    }

    static bool isTrue(const TextValue &value)
    {
        bool flag = false;
        return !value.absent && value.element.get_bool().get(flag) == simdjson::SUCCESS && flag;
    }
    static bool isNumber(const TextValue &value) { return !value.absent && value.element.is_number(); }
    // A double as the parsed document holds it: "-0" is an integer there.
    static double plainDouble(const dom::element &element)
    {
        double number = 0;
        [[maybe_unused]] const simdjson::error_code error = element.get_double().get(number);
        if (number == 0 && std::signbit(number))
            throw LeftToParsedReading {};
        return number;
    }
    static QString fromUtf8(const dom::element &element)
    {
        std::string_view text;
        [[maybe_unused]] const simdjson::error_code error = element.get_string().get(text);
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
    // As `asString` reads the parsed value: a number that fits 64 bits as an
    // integer, any other as a double.
    static QString text(const TextValue &value)
    {
        if (value.absent)
            return {};
        const dom::element &element = value.element;
        switch (element.type()) {
        case dom::element_type::NULL_VALUE: return {};
        case dom::element_type::STRING: return fromUtf8(element).trimmed();
        case dom::element_type::INT64: {
            std::int64_t integer = 0;
            [[maybe_unused]] const simdjson::error_code error = element.get_int64().get(integer);
            return QString::number(qint64(integer));
        }
        case dom::element_type::UINT64:
        case dom::element_type::DOUBLE: return asString(QJsonValue(plainDouble(element)));
        case dom::element_type::BOOL: return isTrue(value) ? QStringLiteral("true") : QStringLiteral("false");
        case dom::element_type::ARRAY:
        case dom::element_type::OBJECT: break;
        }
        throw LeftToParsedReading {};
    }
    // As `nullableDouble` reads the parsed value.
    static std::optional<double> number(const TextValue &value)
    {
        if (value.absent)
            return std::nullopt;
        switch (value.element.type()) {
        case dom::element_type::INT64:
        case dom::element_type::UINT64:
        case dom::element_type::DOUBLE: return plainDouble(value.element);
        case dom::element_type::STRING: return nullableDouble(QJsonValue(fromUtf8(value.element)));
        default: return std::nullopt;
        }
    }

    static TextObject baseOf(const TextObject &object, std::string_view skipped)
    {
        TextObject base;
        for (const TextMember &entry : object) {
            if (entry.key != skipped)
                base.append(entry);
        }
        return base;
    }
    static TextObject merged(TextObject object, const TextObject &base)
    {
        const qsizetype own = object.size();
        for (const TextMember &entry : base) {
            if (!find(object.cbegin(), object.cbegin() + own, entry.key))
                object.append(entry);
        }
        return object;
    }
};

// Deeper replies are left to the parsed reading, whose own limit is higher.
constexpr size_t MaxDepth = 256;

// Replies up to this size reuse their thread's parser: fresh buffers cost
// more than the parse (the pages of a 1 MB reply's, about 3 MB, stay with
// the thread that read it, mostly a worker of the reply decoder).
constexpr qsizetype KeptParserBytes = 2 << 20;

template <typename Read> auto readText(QByteArrayView utf8, Read &&read) -> std::optional<decltype(read(TextValue {}))>
{
    thread_local dom::parser kept;
    std::optional<dom::parser> own;
    dom::parser &parser = utf8.size() <= KeptParserBytes ? kept : own.emplace();
    if (parser.capacity() < size_t(utf8.size()) || parser.max_depth() != MaxDepth) {
        if (parser.allocate(size_t(utf8.size()), MaxDepth) != simdjson::SUCCESS)
            return std::nullopt;
    }
    dom::element root;
    if (parser.parse(utf8.data(), size_t(utf8.size())).get(root) != simdjson::SUCCESS)
        return std::nullopt;
    // A reply of a single value is left to the reply decoder's judgement.
    if (root.type() != dom::element_type::ARRAY && root.type() != dom::element_type::OBJECT)
        return std::nullopt;
    try {
        return read(TextValue {root, false});
    } catch (const LeftToParsedReading &) {
        return std::nullopt;
    } catch (const CandlestickPatternException &) {
        // The parsed reading fails it again, with its own error.
        return std::nullopt;
    }
}

} // namespace

} // namespace walk

std::optional<QList<CandlestickPatternHit>> extractHitsFromText(
    QByteArrayView utf8, const std::optional<QString> &fallbackPatternKey, std::optional<CandlestickBias> fallbackBias)
{
    return walk::readText(utf8, [&](const walk::TextValue &reply) {
        walk::HitWalk<walk::TextTree> walk(fallbackPatternKey, fallbackBias);
        walk.readRoot(reply);
        return std::move(walk.hits);
    });
}

std::optional<CandlestickTodayResponse> readTodayFromText(QByteArrayView utf8)
{
    return walk::readText(utf8, [](const walk::TextValue &reply) { return walk::todayOf<walk::TextTree>(reply); });
}

} // namespace tessaron::candlestick
