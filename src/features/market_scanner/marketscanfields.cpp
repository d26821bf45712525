/*
 * Answers member lookups on a reply object held in one of two forms: a parsed QJsonObject, or a
 * table of plain values when m_table is set. Each method first picks the form, so callers get the
 * same kind of answer from both. Table lookups use binary search, so settle must have sorted the
 * members and dropped repeated keys before the first one. Nested members stay as text until their
 * value is asked for, and then share one parsed result.
 */
#include "features/market_scanner/marketscanfields.h"

#include "features/market_scanner/marketscanfieldtable.h"
#include "market/utils/ondemandjson.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <string_view>

namespace tessaron {

namespace {

// The view borrows the array's bytes and is valid only while that array lives unchanged.
std::string_view bytesOf(const QByteArray &text)
{
    return std::string_view(text.constData(), size_t(text.size()));
}

// Returns a pointer into the table, or null when the key is absent. lower_bound gives the first
// key not less than the name, so equality still has to be checked.
const ScanMember *findMember(const ScanFields::Table &table, QLatin1String key)
{
    const std::string_view name(key.data(), size_t(key.size()));
    const auto at = std::lower_bound(table.members.begin(), table.members.end(), name,
        [](const ScanMember &member, std::string_view text) { return bytesOf(member.key) < text; });
    // Keys and names compare as UTF-8 bytes (a name in ASCII is its own UTF-8).
    return at != table.members.end() && bytesOf(at->key) == name ? &*at : nullptr;
}

} // namespace

QJsonValue ScanMember::value() const
{
    switch (kind) {
    case JsonScalar::String: return QJsonValue(text);
    case JsonScalar::Nested: {
        ScanNestedText &held = *nested;
        // Copies of a member share the nested text, and call_once makes the first caller parse
        // while others wait. After that the value is only read.
        std::call_once(held.parsed, [&held] {
            // The whole reply was checked as JSON before this text was kept.
            const QJsonDocument document = QJsonDocument::fromJson(held.text);
            held.value = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
        });
        return held.value;
    }
    default: {
        JsonScalar scalar;
        scalar.kind = kind;
        scalar.boolean = boolean;
        scalar.integer = integer;
        scalar.real = real;
        return scalar.toJsonValue();
    }
    }
}

void ScanFields::Table::settle()
{
    // The sort must be stable, as only the original order tells which of two equal keys came last.
    // For b:1, a:2, b:3 it gives a:2, b:1, b:3, and the loop keeps a:2, b:3.
    std::stable_sort(members.begin(), members.end(),
        [](const ScanMember &a, const ScanMember &b) { return bytesOf(a.key) < bytesOf(b.key); });
    // Of equal keys, now side by side in the text's order, the last stays.
    auto out = members.begin();
    for (auto it = members.begin(); it != members.end(); ++it) {
        const auto next = it + 1;
        if (next != members.end() && next->key == it->key)
            continue;
        // Skips moving a member onto itself while nothing has been dropped yet.
        if (out != it)
            *out = std::move(*it);
        ++out;
    }
    members.erase(out, members.end());
}

QJsonValue ScanFields::value(QLatin1String key) const
{
    if (!m_table)
        return m_object.value(key);
    const ScanMember *member = findMember(*m_table, key);
    // Undefined is also what QJsonObject gives for a missing key, so a missing member stays
    // distinct from a null one.
    return member ? member->value() : QJsonValue(QJsonValue::Undefined);
}

QJsonValue ScanFields::value(QStringView key) const
{
    if (!m_table)
        return m_object.value(key);
    const QByteArray name = key.toUtf8();
    // The Latin-1 type only carries the UTF-8 bytes here; findMember compares them raw, so names
    // beyond ASCII match too.
    return value(QLatin1String(name.constData(), name.size()));
}

bool ScanFields::contains(QStringView key) const
{
    if (!m_table)
        return m_object.contains(key);
    const QByteArray name = key.toUtf8();
    return contains(QLatin1String(name.constData(), name.size()));
}

bool ScanFields::contains(QLatin1String key) const
{
    return m_table ? findMember(*m_table, key) != nullptr : m_object.contains(key);
}

OrderedMembers ScanFields::members(QLatin1String key) const
{
    if (!m_table)
        return asMembers(m_object.value(key));
    const ScanMember *member = findMember(*m_table, key);
    if (!member || member->kind != JsonScalar::Nested)
        return {};
    // Reads the kept text directly instead of the parsed value, because QJsonObject would sort the
    // keys.
    return ondemandjson::orderedMembers(member->nested->text);
}

bool ScanFields::isEmpty() const
{
    return m_table ? m_table->members.empty() : m_object.isEmpty();
}

QJsonObject ScanFields::toObject() const
{
    if (!m_table)
        return m_object;
    // Parses every nested member not yet parsed, so this costs far more than single lookups.
    QJsonObject object;
    for (const ScanMember &member : m_table->members)
        object.insert(jsonText(bytesOf(member.key)), member.value());
    return object;
}

bool ScanFields::operator==(const ScanFields &other) const
{
    if (!m_table || !other.m_table) {
        if (!m_table && !other.m_table)
            return m_object == other.m_object;
        // Mixed forms are compared as objects, which builds one from the table.
        return toObject() == other.toObject();
    }
    if (m_table == other.m_table)
        return true;
    const std::vector<ScanMember> &mine = m_table->members;
    const std::vector<ScanMember> &theirs = other.m_table->members;
    if (mine.size() != theirs.size())
        return false;
    // Both tables are sorted with unique keys, so equal ones match index by index.
    for (size_t i = 0; i < mine.size(); ++i) {
        const ScanMember &a = mine[i];
        const ScanMember &b = theirs[i];
        if (a.key != b.key)
            return false;
        if (a.kind == JsonScalar::String && b.kind == JsonScalar::String) {
            // Equal text settles it without parsing. Different text may still mean the same value,
            // for example with other spacing, so that case goes on to compare values.
            if (a.text != b.text)
                return false;
        } else if (a.kind == JsonScalar::Nested && b.kind == JsonScalar::Nested && a.nested->text == b.nested->text) {
            continue;
        } else if (a.value() != b.value()) {
            return false;
        }
    }
    return true;
}

} // namespace tessaron
