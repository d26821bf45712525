#pragma once

#include "features/utils/jsonscalar.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace tessaron {

// The texts of one read reply, one shared QString per distinct text: a page
// of trades repeats its symbols, companies and brokers hundreds of times, and
// sharing them saves both the conversions and the memory. A pool that
// borrows its keys needs the texts it is given to outlive it (they point into
// the reader's document); one that copies them may serve many replies.
class JsonTextPool {
public:
    enum Keys { Borrowed, Copied };
    explicit JsonTextPool(Keys keys = Borrowed);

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

    Keys m_keys;
    std::vector<std::unique_ptr<char[]>> m_blocks; // Copied: the keys' bytes
    char *m_blockAt = nullptr;
    size_t m_blockLeft = 0;
    std::vector<Slot> m_textSlots;
    std::vector<Text> m_texts;
    std::vector<Slot> m_numberSlots;
    std::vector<Number> m_numbers;
};

} // namespace tessaron
