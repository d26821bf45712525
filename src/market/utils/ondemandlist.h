#pragma once

#include "market/utils/ondemandjson.h"

#include <QByteArrayView>
#include <QJsonValue>

#include <array>
#include <cstdint>
#include <string_view>

// One-pass reading of a reply that is an object with a list of rows, for
// readers written against parsed values: the members they read are handed
// over as the general reader would hold them, without a JSON document.
// Include it in sources only: it brings the parser's header.
namespace tessaron::ondemandjson {

// The members of an object with the given names, read from its text: the
// last of a repeated key counts, the others are checked and passed over.
template <size_t N> class NamedMembers {
public:
    explicit NamedMembers(const std::array<std::string_view, N> &names) : m_names(names) { }

    void clear()
    {
        for (JsonScalar &slot : m_values)
            slot = JsonScalar {};
    }
    // Reads a whole object (at `depth`) in place of the last one.
    void read(od::value &value, int depth)
    {
        clear();
        od::object object = value.get_object();
        size_t at = 0;
        fields(object, [&](od::field &field) {
            const std::uint8_t key = m_order.at(
                at++, field, [&](std::string_view text) { return indexOf(text); },
                [&](std::uint8_t key) { return m_names[key]; });
            readAt(key, field.value(), depth);
        });
    }
    // Reads one member of an object at `depth`.
    void readMember(std::string_view key, od::value &value, int depth) { readAt(indexOf(key), value, depth); }

    // The member `name` (one of the names) as the parsed object would hold
    // it: undefined when absent. Only while the document is read.
    QJsonValue value(std::string_view name) const { return m_values[indexOf(name)].toJsonValue(); }
    // The same member as read, before any conversion: a reader that wants a
    // number or a text takes it from here without a JSON value in between.
    const JsonScalar &scalar(std::string_view name) const { return m_values[indexOf(name)]; }

private:
    static constexpr std::uint8_t None = N;
    static_assert(N < 0xFF, "a member's place fits a byte");

    std::uint8_t indexOf(std::string_view text) const
    {
        for (size_t i = 0; i < N; ++i) {
            if (sameText(text, m_names[i]))
                return std::uint8_t(i);
        }
        return None;
    }
    void readAt(std::uint8_t key, od::value &value, int depth)
    {
        if (key == None) {
            skip(value, depth);
            return;
        }
        m_values[key] = JsonScalar {};
        ondemandjson::read(value, m_values[key], depth);
    }

    const std::array<std::string_view, N> &m_names;
    KeyOrder<std::uint8_t, None> m_order;
    std::array<JsonScalar, N + 1> m_values; // the last one stays absent
};

// Reads a reply object: its members named in `reply`, and each object of
// its list `list` into `row(rowMembers)` (a later `list` member, or one that
// is no list, first calls `clear()`); `done(reply)` is called at the end,
// while its values are readable. False, with the reply left half read, when
// the text is not a JSON object in UTF-8 or the list holds more than
// `maxRows` entries: the caller reads such a reply from its parsed
// form, which fails it as it always did.
template <size_t T, size_t R, typename Row, typename Clear, typename Done>
bool readObjectList(QByteArrayView utf8, NamedMembers<T> &reply, std::string_view list, qsizetype maxRows,
    NamedMembers<R> &rowMembers, Row &&row, Clear &&clear, Done &&done)
{
    if (!simdjson::validate_utf8(utf8.data(), size_t(utf8.size())))
        return false; // the general reader refuses malformed UTF-8
    constexpr int ReplyDepth = 1;
    constexpr int ListDepth = 2;
    constexpr int RowDepth = 3;
    try {
        readReply(utf8, [&](Document &document) {
            od::document &root = document.root();
            if (root.type() != od::json_type::object)
                refuse("expected an object");
            reply.clear();
            od::object object = root.get_object();
            members(object, [&](std::string_view key, od::value &value) {
                if (key != list) {
                    reply.readMember(key, value, ReplyDepth);
                    return;
                }
                clear();
                if (value.type() != od::json_type::array) {
                    skip(value, ReplyDepth);
                    return;
                }
                od::array array = value.get_array();
                qsizetype count = 0;
                elements(array, [&](od::value &element) {
                    if (++count > maxRows)
                        refuse("too many rows");
                    if (element.type() != od::json_type::object) {
                        skip(element, ListDepth);
                        return;
                    }
                    rowMembers.read(element, RowDepth);
                    row(rowMembers);
                });
            });
            done(reply);
        });
    } catch (const JsonScanError &) {
        return false;
    }
    return true;
}

} // namespace tessaron::ondemandjson
