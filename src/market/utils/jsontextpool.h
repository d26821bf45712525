#pragma once

#include "market/utils/jsonscalar.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

namespace tessaron {

// The texts of one read reply, one shared QString per distinct text: a page
// of trades repeats its symbols, companies and brokers hundreds of times, and
// sharing them saves both the conversions and the memory. It keeps copies of
// the texts it is given, so it may serve many replies.
class JsonTextPool {
public:
    // Where the pool's strings are stored: counted, freed with their last
    // copy; or lasting, never freed, so that copies cost no counting (a
    // reader that serves every reply of the program's life takes these,
    // up to a budget for the whole program, past which they are counted).
    enum class Storage { Counted, Lasting };

    explicit JsonTextPool(Storage storage = Storage::Counted);

    // The text of a String scalar.
    QString string(const JsonScalar &value) { return plain(value.text); }
    // Decoded UTF-8 text.
    QString plain(std::string_view utf8) { return m_texts[entryOf(utf8) - 1].text; }
    // The same, first trying the text `hint` names (0: none), which is then
    // the text's: a caller that reads texts in the same order as last time
    // finds most of them without a lookup.
    QString plain(std::string_view utf8, std::uint32_t &hint)
    {
        if (hint == 0 || hint > m_texts.size() || !sameText(m_texts[hint - 1].utf8, utf8))
            hint = entryOf(utf8);
        return m_texts[hint - 1].text;
    }
    // A whole number in decimal (member numbers and ids repeat as much).
    QString number(qint64 value);
    // The same, `at` then naming where it was found (an index + 1 of the
    // numbers, apart from those of the texts).
    QString number(qint64 value, std::uint32_t &at);

    // How many texts and numbers it holds; clear() forgets them all.
    size_t size() const { return m_texts.size() + m_numbers.size(); }
    void clear();

private:
    // An open-addressed table of small table over the entries in the order
    // they came: a lookup per field of every row is the pool's whole load.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t entry = 0; // index + 1; 0 when free
    };
    struct Text {
        std::string_view utf8;
        QString text;
    };
    struct Number {
        qint64 value;
        QString text;
    };
    // The text's entry (index + 1), added when new.
    std::uint32_t entryOf(std::string_view utf8);
    template <typename Entry, typename Key>
    std::uint32_t find(std::vector<Entry> &entries, std::vector<Slot> &table, std::uint64_t hash, const Key &key,
        QString (*make)(const Key &));

    // A copy of a key that stays where it is while the pool lives.
    std::string_view kept(std::string_view utf8);
    // A made string as the pool stores it.
    QString stored(QString made) const;

    Storage m_storage;

    std::vector<std::unique_ptr<char[]>> m_blocks; // the keys' bytes
    char *m_blockAt = nullptr;
    size_t m_blockLeft = 0;
    std::vector<Slot> m_textSlots;
    std::vector<Text> m_texts;
    std::vector<Slot> m_numberSlots;
    std::vector<Number> m_numbers;
    // Where the small numbers are (member numbers are), by their value.
    std::array<std::uint32_t, 256> m_smallNumbers {};
};

// The texts a reader keeps from reply to reply, with what else it keeps
// beside them (`Extra`): the replies repeat most of their texts, and texts
// shared with the values on show make those cheap to compare and to free.
// One reader at a time uses them; a reader that finds them in use reads with
// a pool of its own. Past `Most` texts they start afresh.
template <typename Extra, size_t Most = 16384> class KeptTexts {
public:
    class Use {
    public:
        explicit Use(KeptTexts &kept) : m_lock(kept.m_lock, std::try_to_lock)
        {
            if (!m_lock.owns_lock()) {
                m_own.emplace();
                m_pool = &m_own->first;
                m_extra = &m_own->second;
                return;
            }
            m_pool = &kept.m_pool;
            m_extra = &kept.m_extra;
            if (m_pool->size() > Most) {
                m_pool->clear();
                *m_extra = Extra {};
            }
        }
        JsonTextPool &pool() { return *m_pool; }
        Extra &extra() { return *m_extra; }

    private:
        std::unique_lock<std::mutex> m_lock;
        std::optional<std::pair<JsonTextPool, Extra>> m_own;
        JsonTextPool *m_pool = nullptr;
        Extra *m_extra = nullptr;
    };

private:
    std::mutex m_lock;
    JsonTextPool m_pool {JsonTextPool::Storage::Lasting};
    Extra m_extra {};
};

} // namespace tessaron
