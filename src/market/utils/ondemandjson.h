#pragma once

#include "market/utils/jsonreaders.h"
#include "market/utils/jsonscalar.h"
#include "market/utils/plainnumber.h"

#include <QByteArrayView>
#include <QJsonValue>
#include <QStringView>
#include <QtCore/qsimd.h>

#include <simdjson.h>

#include <bit>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string_view>

// Strict one-pass reading of JSON replies through simdjson's on-demand parser,
// straight from the bytes into the caller's own types. On-demand parsing alone
// passes over values nobody asks for unchecked, so every value is walked here,
// also those the caller does not want: a reply reads only when it is JSON as
// the general reader means it (RFC 8259, at most 512 levels deep, numbers
// within the double range). Malformed UTF-8 in strings reads as the general
// conversions read it (replaced), as before.
namespace tessaron::ondemandjson {

namespace od = simdjson::ondemand;

// A reason the text is not JSON, found while walking it.
struct Refusal {
    const char *what;
};

[[noreturn]] inline void refuse(const char *what)
{
    throw Refusal {what};
}

// The depth of a value inside a container at `depth`; refused beyond the limit.
int enter(int depth);

// The value as the general reader would hold it.
QJsonValue toJson(od::value &value, int depth);
// Walks and checks a value nobody wants.
void skip(od::value &value, int depth);
class Document;

// Replies up to this size reuse their thread's parser and buffer.
inline constexpr size_t KeptParserBytes = 256 << 10;
// Walks and checks a whole document that is not wanted.
void skipRoot(Document &reply);

// The text of a string with escapes, whose first character is at `raw`
// (past the opening quote). Escaped lone surrogates, which the parser
// refuses, read as the general reader reads them; a bad escape throws.
std::string_view escapedText(const char *raw);

// The first quote or backslash from `p` on, sixteen or eight bytes at a
// time: the document is padded, so reading past the string's end is safe.
inline const char *textEnd(const char *p)
{
#if QT_COMPILER_USES(sse2)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    for (;; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const int found
            = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)));
        if (found)
            return p + std::countr_zero(unsigned(found));
    }
#else
    static_assert(std::endian::native == std::endian::little, "the first byte is the lowest");
    constexpr quint64 Ones = 0x0101010101010101ULL;
    constexpr quint64 Highs = 0x8080808080808080ULL;
    for (;; p += 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        const quint64 quote = word ^ (Ones * '"');
        const quint64 backslash = word ^ (Ones * '\\');
        // A zero byte in either marks the character wanted.
        const quint64 found = ((quote - Ones) & ~quote & Highs) | ((backslash - Ones) & ~backslash & Highs);
        if (found)
            return p + (std::countr_zero(found) >> 3);
    }
#endif
}

// The text of a string from its raw form. One without escapes is its own
// text: the parser has already checked the whole reply's strings for bytes
// a string may not hold.
inline std::string_view textOf(od::raw_json_string raw)
{
    const char *end = textEnd(raw.raw());
    if (*end == '"')
        return std::string_view(raw.raw(), size_t(end - raw.raw()));
    return escapedText(raw.raw());
}

// The text of a string value.
inline std::string_view stringOf(od::value &value)
{
    od::raw_json_string raw;
    const simdjson::error_code error = value.get_raw_json_string().get(raw);
    if (error != simdjson::SUCCESS)
        throw simdjson::simdjson_error(error);
    return textOf(raw);
}

inline std::string_view keyOf(od::field &field)
{
    return textOf(field.key());
}

// Whether the key is `name`, a name without escapes, told without finding
// the key's end: the bytes read past a shorter key are still the document's
// (or its padding), and a quote right after the name's bytes ends the key.
inline bool keyIs(od::field &field, std::string_view name)
{
    const char *raw = field.key().raw();
    return raw[name.size()] == '"' && sameText(std::string_view(raw, name.size()), name);
}

// The objects of a list (the rows of a reply) name their members in one
// order: a name that is the one the object before had at its place needs no
// lookup. `None` is the key of the members nobody reads.
template <typename Key, Key None, size_t Places = 32> class KeyOrder {
public:
    // The key of the member at `place`; `lookup(text)` finds a key by its
    // text, `nameOf(key)` gives its name.
    template <typename Lookup, typename NameOf> Key at(size_t place, od::field &field, Lookup &&lookup, NameOf &&nameOf)
    {
        if (place >= Places)
            return lookup(keyOf(field));
        Expected &expected = m_order[place];
        if (expected.key != None && keyIs(field, expected.name))
            return expected.key;
        expected.key = lookup(keyOf(field));
        expected.name = expected.key != None ? nameOf(expected.key) : std::string_view();
        return expected.key;
    }

private:
    struct Expected {
        Key key = None;
        std::string_view name;
    };
    Expected m_order[Places];
};

// Reads what read() leaves: nested values, literals, the rarer numbers.
void readOther(od::value &value, JsonScalar &out, int depth);

// Reads any value into `out`: scalars as such, nested values as the general
// reader would hold them. `depth` is that of the enclosing container. Inline:
// strings and plain numbers are nearly all a reply's values.
[[gnu::always_inline]] inline void read(od::value &value, JsonScalar &out, int depth)
{
    switch (value.type()) {
    case od::json_type::string:
        out.kind = JsonScalar::String;
        out.text = stringOf(value);
        return;
    case od::json_type::number:
        // Left unread by the parser, the value is passed over by its container.
        if (readPlainNumber(value.raw_json_token(), out))
            return;
        break;
    default: break;
    }
    readOther(value, out, depth);
}

// Calls `member(field)` at each member of `object`, which must read the
// field's value (read, toJson, skip, or a walk of its own).
template <typename Member> void fields(od::object &object, Member &&member)
{
    for (auto result : object) {
        // Used where it lies: moving it out costs more than the rest of a
        // member's step.
        if (result.error() != simdjson::SUCCESS)
            throw simdjson::simdjson_error(result.error());
        member(result.value_unsafe());
    }
}

// Calls `member(key, value)` at each member of `object`, as fields() does.
template <typename Member> void members(od::object &object, Member &&member)
{
    fields(object, [&](od::field &field) {
        const std::string_view key = keyOf(field);
        member(key, field.value());
    });
}

// Calls `element(value)` at each element of `array`, which must read it.
template <typename Element> void elements(od::array &array, Element &&element)
{
    for (auto result : array) {
        if (result.error() != simdjson::SUCCESS)
            throw simdjson::simdjson_error(result.error());
        element(result.value_unsafe());
    }
}

struct KeptReader;

// One reply's document. Replies up to KeptParserBytes share one kept parser
// and buffer, lent to one document at a time (a reply read meanwhile on
// another thread gets one of its own, not kept); a larger reply always gets
// its own: a parser holds some six times the text it last read.
class Document {
public:
    // Throws JsonScanError for text that is not JSON.
    explicit Document(QByteArrayView utf8);
    // The same for text held as UTF-16, read as its UTF-8 form.
    explicit Document(QStringView text);
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;

    od::document &root() { return m_document; }
    // Only white space may follow what was read.
    void finish();
    // A top-level value read from its text ends at `end`: only white space follows.
    void finishAt(const char *end);
    [[noreturn]] void fail(const char *what);

private:
    void iterate(QByteArrayView utf8, simdjson::padded_string_view text);
    struct Buffer {
        char *data;
        size_t capacity;
    };
    // The padded buffer for a text of up to `size` bytes: the kept one, or
    // the document's own for a large one.
    Buffer bufferFor(size_t size);
    simdjson::padded_string_view padded(QByteArrayView utf8);
    od::parser &parserFor(size_t size);

    // Gives the kept parser and buffer back, unless another was kept meanwhile.
    struct Lease {
        Lease() = default;
        Lease(const Lease &) = delete;
        Lease &operator=(const Lease &) = delete;
        ~Lease();
        KeptReader &reader();
        std::unique_ptr<KeptReader> held;
    };

    QByteArray m_replaced; // the text with malformed UTF-8 replaced, when it had some
    // Declared before the document, which points into them.
    Lease m_lease;
    std::unique_ptr<char[]> m_buffer; // a large reply's own
    std::unique_ptr<od::parser> m_parser;
    od::document m_document;
    const char *m_begin = nullptr;
    const char *m_end = nullptr;
    bool m_finished = false;
};

// Walks `document` through `walk(Document &)`; throws JsonScanError for text
// that is not JSON.
template <typename Walk> void walkReply(Document &document, Walk &&walk)
{
    try {
        walk(document);
        document.finish();
    } catch (const simdjson::simdjson_error &error) {
        document.fail(error.what());
    } catch (const Refusal &refusal) {
        document.fail(refusal.what);
    }
}

// Walks the reply through `walk(Document &)`; throws JsonScanError for text
// that is not JSON.
template <typename Walk> void readReply(QByteArrayView utf8, Walk &&walk)
{
    Document document(utf8);
    walkReply(document, walk);
}

template <typename Walk> void readReply(QStringView text, Walk &&walk)
{
    Document document(text);
    walkReply(document, walk);
}

// The members of the object that `path` (member names from the root) leads
// to in `json`, with their values as the general reader holds them. A name
// given twice keeps its first place and its last value; a path name given
// twice follows the last, as the general reader does. Empty when the text is
// not JSON or the path leads to no object.
OrderedMembers orderedMembers(QByteArrayView json, std::initializer_list<std::string_view> path = {});

} // namespace tessaron::ondemandjson
