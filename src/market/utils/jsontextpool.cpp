#include "market/utils/jsontextpool.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>
#include <type_traits>

namespace tessaron {

namespace {

constexpr std::uint64_t Multiplier = 0x9E3779B97F4A7C15ULL;
constexpr std::uint64_t OtherMultiplier = 0xC2B2AE3D27D4EB4FULL;

std::uint64_t mix(std::uint64_t h)
{
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ULL;
    h ^= h >> 32;
    return h;
}

template <typename Word> Word load(const char *p)
{
    Word word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// One round of a lane: a word mixed in.
std::uint64_t round(std::uint64_t h, std::uint64_t word, std::uint64_t multiplier)
{
    h = (h ^ word) * multiplier;
    return h ^ (h >> 29);
}

// Eight bytes at a time on two lanes, the shorter texts by fixed loads: the
// texts are short, and a byte-wise hash or a call to copy the last bytes
// would cost more than the rest of the lookup.
std::uint64_t hashOf(std::string_view text)
{
    const char *p = text.data();
    const size_t n = text.size();
    std::uint64_t a = std::uint64_t(n) * Multiplier;
    std::uint64_t b = 0;
    if (n >= 8) {
        size_t i = 0;
        for (; i + 16 < n; i += 16) {
            a = round(a, load<std::uint64_t>(p + i), Multiplier);
            b = round(b, load<std::uint64_t>(p + i + 8), OtherMultiplier);
        }
        if (i + 8 < n)
            a = round(a, load<std::uint64_t>(p + i), Multiplier);
        // The last eight bytes, which may overlap the word before.
        b = round(b, load<std::uint64_t>(p + n - 8), OtherMultiplier);
    } else if (n >= 4) {
        b = round(b, load<quint32>(p) | std::uint64_t(load<quint32>(p + n - 4)) << 32, OtherMultiplier);
    } else if (n > 0) {
        const auto byte = [&](size_t i) { return std::uint64_t(static_cast<unsigned char>(p[i])); };
        b = round(b, byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16, OtherMultiplier);
    }
    return mix(a ^ b);
}

std::uint64_t hashOf(qint64 value)
{
    return mix(std::uint64_t(value) * Multiplier);
}

// A copy of `text` in storage that is never freed, or none past the budget.
// Copies of such a string only copy a pointer: sharing a text among hundreds
// of rows then costs no counting in and out, which would take a tenth of a
// page's reading. Like a literal's text, such a string is copied first by
// utf16(), which needs a terminating zero.
std::optional<QString> lastingCopy(const QString &text)
{
    constexpr size_t Budget = 2 * 1024 * 1024; // UTF-16 units, for the program's life
    constexpr size_t BlockUnits = 16384;
    static std::mutex lock;
    // Reachable to the end, so that leak checkers see them as kept.
    static auto *blocks = new std::vector<std::unique_ptr<char16_t[]>>;
    static char16_t *at = nullptr;
    static size_t left = 0;
    static size_t used = 0;
    const auto size = size_t(text.size());
    const std::lock_guard<std::mutex> guard(lock);
    if (size > left) {
        const size_t units = std::max(BlockUnits, size);
        if (used + units > Budget)
            return std::nullopt;
        used += units;
        blocks->push_back(std::make_unique<char16_t[]>(units));
        at = blocks->back().get();
        left = units;
    }
    std::memcpy(at, text.constData(), size * sizeof(char16_t));
    const QString copy = QString::fromRawData(reinterpret_cast<const QChar *>(at), qsizetype(size));
    at += size;
    left -= size;
    return copy;
}

} // namespace

constexpr size_t TextSlots = 2048;
constexpr size_t NumberSlots = 256;
constexpr size_t BlockSize = 16384;

JsonTextPool::JsonTextPool(Storage storage) : m_storage(storage), m_textSlots(TextSlots), m_numberSlots(NumberSlots)
{
    // A page holds a few hundred distinct texts and numbers.
    m_texts.reserve(1024);
    m_numbers.reserve(64);
}

void JsonTextPool::clear()
{
    m_texts.clear();
    m_numbers.clear();
    m_blocks.clear();
    m_blockAt = nullptr;
    m_blockLeft = 0;
    m_textSlots.assign(TextSlots, Slot {});
    m_numberSlots.assign(NumberSlots, Slot {});
    m_smallNumbers.fill(0);
}

std::string_view JsonTextPool::kept(std::string_view utf8)
{
    if (utf8.size() > m_blockLeft) {
        // A text longer than a block has one of its own.
        m_blockLeft = std::max(BlockSize, utf8.size());
        m_blocks.push_back(std::make_unique<char[]>(m_blockLeft));
        m_blockAt = m_blocks.back().get();
    }
    char *at = m_blockAt;
    std::memcpy(at, utf8.data(), utf8.size());
    m_blockAt += utf8.size();
    m_blockLeft -= utf8.size();
    return std::string_view(at, utf8.size());
}

QString JsonTextPool::stored(QString made) const
{
    // Empty and null strings hold no storage of their own.
    if (m_storage == Storage::Counted || made.isEmpty())
        return made;
    return lastingCopy(made).value_or(std::move(made));
}

template <typename Entry, typename Key>
std::uint32_t JsonTextPool::find(std::vector<Entry> &entries, std::vector<Slot> &table, std::uint64_t hash,
    const Key &key, QString (*make)(const Key &))
{
    const auto hash32 = std::uint32_t(hash);
    size_t mask = table.size() - 1;
    size_t at = hash32 & mask;
    for (; table[at].entry != 0; at = (at + 1) & mask) {
        if (table[at].hash != hash32)
            continue;
        const Entry &entry = entries[table[at].entry - 1];
        if constexpr (std::is_same_v<Entry, Text>) {
            if (sameText(entry.utf8, key))
                return table[at].entry;
        } else if (entry.value == key) {
            return table[at].entry;
        }
    }
    if constexpr (std::is_same_v<Entry, Text>)
        entries.push_back({kept(key), stored(make(key))});
    else
        entries.push_back({key, stored(make(key))});
    const auto added = std::uint32_t(entries.size());
    table[at] = {hash32, added};
    if (entries.size() * 2 > table.size()) {
        // Half full: twice the table, the entries placed anew.
        std::vector<Slot> grown(table.size() * 2);
        mask = grown.size() - 1;
        for (const Slot &slot : table) {
            if (slot.entry == 0)
                continue;
            size_t to = slot.hash & mask;
            while (grown[to].entry != 0)
                to = (to + 1) & mask;
            grown[to] = slot;
        }
        table.swap(grown);
    }
    return added;
}

std::uint32_t JsonTextPool::entryOf(std::string_view utf8)
{
    return find(
        m_texts, m_textSlots, hashOf(utf8), utf8, +[](const std::string_view &text) { return jsonText(text); });
}

QString JsonTextPool::number(qint64 value)
{
    std::uint32_t at = 0;
    return number(value, at);
}

QString JsonTextPool::number(qint64 value, std::uint32_t &at)
{
    const bool small = value >= 0 && value < qint64(m_smallNumbers.size());
    if (small && m_smallNumbers[size_t(value)] != 0) {
        at = m_smallNumbers[size_t(value)];
        return m_numbers[at - 1].text;
    }
    at = find(
        m_numbers, m_numberSlots, hashOf(value), value, +[](const qint64 &n) { return QString::number(n); });
    if (small)
        m_smallNumbers[size_t(value)] = at;
    return m_numbers[at - 1].text;
}

} // namespace tessaron
