/*
 * Reads JSON in one forward pass over simdjson's on-demand parser, turning values into JsonScalar,
 * QJsonValue or ordered member lists, or walking past them. A Document first puts the text into a
 * padded buffer and starts the parser on it; once the value is consumed, finish() checks that
 * nothing follows. Containers recurse through toJson() and skip(), each level counted by enter(),
 * and numbers the parser refuses are read again from their text. Smaller replies borrow one parser
 * and buffer from a process-wide slot. Texts decoded here sit in a list per thread that the next
 * Document on that thread clears, so their views must not outlive that moment.
 */
#include "market/utils/ondemandjson.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringEncoder>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace tessaron::ondemandjson {

namespace {

constexpr int MaxDepth = 512;

// Just the four blanks JSON allows; std::isspace would also take vertical tabs and form feeds, and
// depends on the locale.
bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// The parser's raw token may carry the blanks up to the next token, so only the tail is cut. A
// token of nothing but blanks comes out empty.
std::string_view trimmed(std::string_view token)
{
    while (!token.empty() && isSpace(token.back()))
        token.remove_suffix(1);
    return token;
}

// A number by the general reader's rules, from its text: for what the parser
// leaves to us (integers beyond 64 bits, numbers below the normal range).
void numberFromText(std::string_view token, JsonScalar &out)
{
    token = trimmed(token);
    const char *p = token.data();
    const char *end = p + token.size();
    // Checks the bound before it reads, so the scan below may ask at the very end of the token.
    const auto digit = [&] { return p < end && *p >= '0' && *p <= '9'; };
    bool whole = true;
    if (p < end && *p == '-')
        ++p;
    if (!digit())
        refuse("bad number");
    // A leading zero stands alone: in "007" the scan stops at the second zero, and the check for
    // the token's end refuses it.
    if (*p == '0')
        ++p;
    else
        while (digit())
            ++p;
    if (p < end && *p == '.') {
        whole = false;
        ++p;
        if (!digit())
            refuse("bad number");
        while (digit())
            ++p;
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
        whole = false;
        ++p;
        if (p < end && (*p == '+' || *p == '-'))
            ++p;
        if (!digit())
            refuse("bad number");
        while (digit())
            ++p;
    }
    if (p != end)
        refuse("bad number");
    // A whole number beyond 64 bits is no error: from_chars reports it out of range and it falls
    // through to the double. "9223372036854775807" stays an Int, while "9223372036854775808"
    // becomes a Real.
    if (whole) {
        qint64 integer = 0;
        const auto [last, error] = std::from_chars(token.data(), end, integer);
        if (error == std::errc() && last == end) {
            out.kind = JsonScalar::Int;
            out.integer = integer;
            return;
        }
    }
    double real = 0;
    const auto [last, error] = std::from_chars(token.data(), end, real);
    // Out of the double range either way is an error, as for the general reader.
    if (error != std::errc() || last != end || !std::isfinite(real))
        refuse("bad number");
    out.kind = JsonScalar::Real;
    out.real = real;
}

// A number that is not a plain one (see readPlainNumber), through the parser.
void readParsedNumber(od::value &value, JsonScalar &out)
{
    od::number number;
    const simdjson::error_code error = value.get_number().get(number);
    if (error == simdjson::NUMBER_ERROR) {
        numberFromText(value.raw_json_token(), out);
        return;
    }
    if (error != simdjson::SUCCESS)
        throw simdjson::simdjson_error(error);
    switch (number.get_number_type()) {
    case od::number_type::signed_integer:
        out.kind = JsonScalar::Int;
        out.integer = number.get_int64();
        return;
    // The parser gives this type just to whole numbers above the signed range, so they become
    // doubles, the same result numberFromText() has for them.
    case od::number_type::unsigned_integer:
        out.kind = JsonScalar::Real;
        out.real = double(number.get_uint64());
        return;
    case od::number_type::floating_point_number: break;
    }
    const double real = number.get_double();
    // Below the normal range (also underflow to zero) the text decides.
    if (std::abs(real) < DBL_MIN) {
        // A written zero such as "0.0" comes here too and stays a Real of 0, whereas "1e-400",
        // which no double can hold, is refused.
        numberFromText(value.raw_json_token(), out);
        return;
    }
    out.kind = JsonScalar::Real;
    out.real = real;
}

// The type is told from the first letter alone, so a misspelt word such as "nul" also arrives as a
// null; the whole literal is checked here.
void readNull(od::value &value)
{
    if (!value.is_null())
        refuse("bad literal");
}

} // namespace

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The code unit of a \u escape's four digits at `p`, or -1.
int hex4(const char *p)
{
    int unit = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexDigit(p[i]);
        if (digit < 0)
            return -1;
        unit = unit << 4 | digit;
    }
    return unit;
}

// U+20AC becomes E2 82 AC. The lone surrogate 0xD800 becomes ED A0 80, the form nextSurrogate()
// looks for and jsonText() turns back into one code unit.
void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | c >> 6);
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Also a lone surrogate, as its own three bytes.
        out += char(0xE0 | c >> 12);
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | c >> 18);
        out += char(0x80 | (c >> 12 & 0x3F));
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Texts decoded here rather than by the parser live as long as the document.
std::deque<std::string> &decodedTexts()
{
    // A deque, since adding at its end leaves the earlier strings where they are. In a vector,
    // growth would move them, and views of short strings held inside the objects would dangle.
    thread_local std::deque<std::string> texts;
    return texts;
}

} // namespace

// Decodes up to the closing quote into a new entry of decodedTexts() and returns a view of it.
// There is no end to check against, so `p` must point inside a string that is known to be closed.
std::string_view escapedText(const char *p)
{
    std::string &out = decodedTexts().emplace_back();
    for (;;) {
        const char c = *p++;
        if (c == '"')
            return out;
        if (c != '\\') {
            out += c;
            continue;
        }
        const char escape = *p++;
        switch (escape) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
            const int unit = hex4(p);
            if (unit < 0)
                refuse("bad \\u escape");
            p += 4;
            if (unit >= 0xD800 && unit < 0xDC00 && p[0] == '\\' && p[1] == 'u') {
                const int low = hex4(p + 2);
                // When this fails, `p` has not moved: the high surrogate is written alone and the
                // second escape is read on the next turn, where a malformed one (-1 here) is
                // refused.
                if (low >= 0xDC00 && low < 0xE000) {
                    appendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(low) - 0xDC00));
                    p += 6;
                    break;
                }
            }
            appendUtf8(out, char32_t(unit));
            break;
        }
        default: refuse("bad escape");
        }
    }
}

// The depth for the members of a container that is itself at `depth`. The root's members are at 1,
// so 512 containers may nest, the root among them; the next would be at depth 512 and is refused.
// This bounds the recursion of toJson(), skip() and collectMembers().
int enter(int depth)
{
    if (depth >= MaxDepth)
        refuse("nested too deeply");
    return depth + 1;
}

void readOther(od::value &value, JsonScalar &out, int depth)
{
    switch (value.type()) {
    case od::json_type::object:
    case od::json_type::array:
        out.kind = JsonScalar::Nested;
        // `depth` goes on unchanged, since toJson() calls enter() itself; counting here too would
        // halve the nesting allowed.
        out.nested = std::make_shared<const QJsonValue>(toJson(value, depth));
        return;
    case od::json_type::string:
        out.kind = JsonScalar::String;
        out.text = stringOf(value);
        return;
    case od::json_type::number: readParsedNumber(value, out); return; // read() tried the plain forms
    case od::json_type::boolean:
        out.kind = JsonScalar::Bool;
        out.boolean = value.get_bool();
        return;
    case od::json_type::null:
        readNull(value);
        out.kind = JsonScalar::Null;
        return;
    }
}

// Consumes the value, which the forward-only parser can't read a second time. `depth` is the
// value's own, not that of its members.
QJsonValue toJson(od::value &value, int depth)
{
    switch (value.type()) {
    case od::json_type::object: {
        const int inner = enter(depth);
        QJsonObject object;
        od::object members = value.get_object();
        // Qualified because the local `members` hides the function of that name.
        ondemandjson::members(members, [&](std::string_view key, od::value &member) {
            // Duplicate keys: the last counts, as for the general reader.
            object.insert(jsonText(key), toJson(member, inner));
        });
        return object;
    }
    case od::json_type::array: {
        const int inner = enter(depth);
        QJsonArray array;
        od::array items = value.get_array();
        elements(items, [&](od::value &item) { array.append(toJson(item, inner)); });
        return array;
    }
    default: {
        JsonScalar scalar;
        // Just scalars get here, so read() has no cause to come back to toJson(). The conversion
        // may change the kind: "1.5e3" is read as a Real and returned as the integer 1500.
        read(value, scalar, depth);
        return scalar.toJsonValue();
    }
    }
}

// Walks past a value but still reads each scalar in it, so a bad number or literal is refused in
// an unwanted member as it is in a wanted one.
void skip(od::value &value, int depth)
{
    switch (value.type()) {
    case od::json_type::object: {
        const int inner = enter(depth);
        od::object object = value.get_object();
        members(object, [&](std::string_view, od::value &member) { skip(member, inner); });
        return;
    }
    case od::json_type::array: {
        const int inner = enter(depth);
        od::array array = value.get_array();
        elements(array, [&](od::value &item) { skip(item, inner); });
        return;
    }
    case od::json_type::string: {
        const std::string_view text = stringOf(value);
        Q_UNUSED(text);
        return;
    }
    case od::json_type::number: {
        JsonScalar scalar;
        read(value, scalar, depth);
        return;
    }
    case od::json_type::boolean: {
        const bool boolean = value.get_bool();
        Q_UNUSED(boolean);
        return;
    }
    case od::json_type::null: readNull(value); return;
    }
}

namespace {

// Into `out` the members of the object `path` leads to from `object`, a
// container at `depth`.
void collectMembers(od::object &object, std::span<const std::string_view> path, int depth, OrderedMembers &out)
{
    // Each level strips one key off `path`; where it is empty, the members are taken. With the
    // path "a", {"a":{"x":1},"b":2} yields x alone, and b is skipped.
    members(object, [&](std::string_view key, od::value &value) {
        if (path.empty()) {
            const QString name = jsonText(key);
            QJsonValue member = toJson(value, depth);
            // A repeated key keeps its first place but takes the last value: {"x":1,"y":2,"x":3}
            // gives x = 3, then y = 2.
            const auto same
                = std::find_if(out.begin(), out.end(), [&](const auto &held) { return held.first == name; });
            if (same != out.end())
                same->second = std::move(member);
            else
                out.append({name, std::move(member)});
            return;
        }
        if (key == path.front()) {
            // The last of repeated path keys counts too, so what an earlier one gave is dropped,
            // even if this one is no object: {"a":{"x":1},"a":5} ends up empty.
            out.clear();
            if (value.type() == od::json_type::object) {
                const int inner = enter(depth);
                od::object nested = value.get_object();
                collectMembers(nested, path.subspan(1), inner, out);
                return;
            }
        }
        // Reached by the other keys and by a path key whose value is no object. An object on the
        // path has returned above, as its members are already consumed.
        skip(value, depth);
    });
}

} // namespace

// An empty path takes the root's own members. The list is empty alike for a path that leads
// nowhere, a root that is no object and text that fails to scan; members read before such a
// failure are not returned.
OrderedMembers orderedMembers(QByteArrayView json, std::initializer_list<std::string_view> path)
{
    OrderedMembers out;
    try {
        readReply(json, [&](Document &reply) {
            od::document &root = reply.root();
            if (root.type() != od::json_type::object) {
                skipRoot(reply);
                return;
            }
            od::object object = root.get_object();
            collectMembers(object, std::span(path.begin(), path.size()), 1, out);
        });
    } catch (const JsonScanError &) {
        return {};
    }
    return out;
}

// The counterpart of skip() for the outermost value, which the parser hands out as a document, not
// as a value. Its members start at depth 1, as in orderedMembers().
void skipRoot(Document &reply)
{
    od::document &document = reply.root();
    switch (document.type()) {
    case od::json_type::object: {
        od::object object = document.get_object();
        members(object, [&](std::string_view, od::value &member) { skip(member, 1); });
        return;
    }
    case od::json_type::array: {
        od::array array = document.get_array();
        elements(array, [&](od::value &item) { skip(item, 1); });
        return;
    }
    case od::json_type::string: {
        od::raw_json_string raw;
        const simdjson::error_code error = document.get_raw_json_string().get(raw);
        if (error != simdjson::SUCCESS)
            throw simdjson::simdjson_error(error);
        const std::string_view text = textOf(raw);
        Q_UNUSED(text);
        return;
    }
    case od::json_type::number: {
        od::number number;
        const simdjson::error_code error = document.get_number().get(number);
        // Done if the parser took the number and it is not tiny; zeros and numbers below the
        // normal range go on to the text, as in readParsedNumber().
        if (error == simdjson::SUCCESS
            && (number.get_number_type() != od::number_type::floating_point_number
                || std::abs(number.get_double()) >= DBL_MIN))
            return;
        if (error != simdjson::SUCCESS && error != simdjson::NUMBER_ERROR)
            throw simdjson::simdjson_error(error);
        // Left to the text: it must then run to the end.
        const std::string_view token = document.raw_json_token();
        JsonScalar scalar;
        numberFromText(token, scalar);
        // A number the parser refused was not stepped over, so finish() could not tell from the
        // parser's location that it is done; the token's end is compared instead. `token` is
        // untrimmed, so blanks after the number count as part of it.
        if (error != simdjson::SUCCESS)
            reply.finishAt(token.data() + token.size());
        return;
    }
    case od::json_type::boolean: {
        const bool boolean = document.get_bool();
        Q_UNUSED(boolean);
        return;
    }
    case od::json_type::null:
        if (!document.is_null())
            refuse("bad literal");
        return;
    }
}

namespace {

// A reason without the parser's closing full stop, to be followed by a place.
QString reasonText(const char *what)
{
    QString reason = QString::fromUtf8(what);
    if (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return reason;
}

} // namespace

// The parser reads a little past the end of the text: the bytes go into a
// padded buffer, the kept one growing to the largest reply it reads.
struct KeptReader {
    od::parser parser;
    std::vector<char> buffer;
};

namespace {

struct Kept {
    // Guards `idle` alone. It is held while a reader changes hands, not while one reads.
    std::mutex mutex;
    std::unique_ptr<KeptReader> idle; // lent to no document
};

// Never destroyed: a worker may still read a reply while the process ends.
Kept &kept()
{
    static Kept *const shared = new Kept;
    return *shared;
}

} // namespace

// The first call takes the idle reader, or makes one if another document has it; later calls
// return the same one, so a document's kept parser and buffer belong together.
KeptReader &Document::Lease::reader()
{
    if (!held) {
        const std::lock_guard lock(kept().mutex);
        held = std::move(kept().idle);
    }
    if (!held)
        held = std::make_unique<KeptReader>();
    return *held;
}

Document::Lease::~Lease()
{
    if (!held)
        return;
    const std::lock_guard lock(kept().mutex);
    // With two documents at once, the first to end fills the slot and the other's reader is freed
    // with its lease, so at most one stays idle.
    if (!kept().idle)
        kept().idle = std::move(held);
}

od::parser &Document::parserFor(size_t size)
{
    // The size may differ between two calls for one document: replacing malformed UTF-8 can
    // lengthen a text past the limit. Once the document has a parser of its own, it stays with
    // that.
    if (size <= KeptParserBytes && !m_parser)
        return m_lease.reader().parser;
    if (!m_parser)
        m_parser = std::make_unique<od::parser>();
    return *m_parser;
}

// Room for `size` bytes and the padding. A later call may reuse or free the same storage, so
// earlier pointers and contents are not to be relied on after it.
Document::Buffer Document::bufferFor(size_t size)
{
    const size_t capacity = size + simdjson::SIMDJSON_PADDING;
    if (size > KeptParserBytes) {
        // Not cleared first: only the pages the text fills are touched.
        m_buffer.reset(new char[capacity]);
        return {m_buffer.get(), capacity};
    }
    std::vector<char> &buffer = m_lease.reader().buffer;
    if (buffer.size() < capacity)
        buffer.resize(capacity);
    return {buffer.data(), buffer.size()};
}

// `utf8` must not lie in the document's own buffer, which is claimed, and perhaps moved, before
// the copy.
simdjson::padded_string_view Document::padded(QByteArrayView utf8)
{
    const size_t size = size_t(utf8.size());
    const Buffer buffer = bufferFor(size);
    std::copy(utf8.begin(), utf8.end(), buffer.data);
    return simdjson::padded_string_view(buffer.data, size, buffer.capacity);
}

Document::Document(QByteArrayView utf8)
{
    iterate(utf8, padded(utf8));
}

Document::Document(QStringView text)
{
    // Encoded straight into the parser's buffer, without a copy of its own.
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    // requiredSpace() is the worst case, not the length. A text may thus get a buffer of its own
    // and still use the kept parser, which is chosen by the encoded length.
    const Buffer buffer = bufferFor(size_t(encoder.requiredSpace(text.size())));
    const char *end = encoder.appendToBuffer(buffer.data, text);
    if (encoder.hasError()) {
        // Lone surrogates: converted as toUtf8() converts them.
        m_replaced = text.toUtf8();
        iterate(m_replaced, padded(m_replaced));
        return;
    }
    const auto size = size_t(end - buffer.data);
    iterate(
        QByteArrayView(buffer.data, qsizetype(size)), simdjson::padded_string_view(buffer.data, size, buffer.capacity));
}

void Document::iterate(QByteArrayView utf8, simdjson::padded_string_view text)
{
    // Ends the views escapedText() gave out for an earlier document on this thread.
    decodedTexts().clear();
    const auto parse
        = [this](simdjson::padded_string_view text) { return parserFor(text.length()).iterate(text).get(m_document); };
    simdjson::error_code error = parse(text);
    if (error == simdjson::UTF8_ERROR) {
        // Malformed UTF-8 reads replaced, as the general conversions read it.
        m_replaced = QString::fromUtf8(utf8).toUtf8();
        // `utf8` may be a view of this very buffer, when the text came as UTF-16, so m_replaced
        // must be complete before the buffer is filled again.
        text = padded(m_replaced);
        error = parse(text);
    }
    // Taken after any replacement, so the offsets in error messages count in the text as parsed,
    // not as given.
    m_begin = text.data();
    m_end = text.data() + text.length();
    if (error != simdjson::SUCCESS)
        throw JsonScanError(reasonText(simdjson::error_message(error)));
}

void Document::finishAt(const char *end)
{
    if (end != m_end)
        fail("garbage after the value");
    // Tells finish() to leave out its own check, which would find the parser still at the number.
    m_finished = true;
}

void Document::finish()
{
    // Past the last token the parser has no location left.
    const char *at = nullptr;
    // Only OUT_OF_BOUNDS means that every token was consumed; a location, or any other error,
    // counts as something left over.
    if (!m_finished && m_document.current_location().get(at) != simdjson::OUT_OF_BOUNDS)
        fail("garbage after the value");
}

void Document::fail(const char *what)
{
    const char *at = nullptr;
    // The offset counts UTF-8 bytes from the start of the text, not characters. Without a
    // location, the reason goes out alone.
    if (m_document.current_location().get(at) == simdjson::SUCCESS && at)
        throw JsonScanError(QStringLiteral("%1 at offset %2").arg(reasonText(what)).arg(at - m_begin));
    throw JsonScanError(reasonText(what));
}

} // namespace tessaron::ondemandjson
