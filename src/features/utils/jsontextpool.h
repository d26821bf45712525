#pragma once

#include "features/utils/jsonscalar.h"

#include <QString>

#include <string_view>
#include <unordered_map>

namespace tessaron {

// The texts of one read reply, one shared QString per distinct text: a page
// of trades repeats its symbols, companies and brokers hundreds of times, and
// sharing them saves both the conversions and the memory. The texts it is
// given must outlive the pool (they point into the reader's document).
class JsonTextPool {
public:
    JsonTextPool();

    // The text of a String scalar.
    QString string(const JsonScalar &value) { return plain(value.text); }
    // Decoded UTF-8 text.
    QString plain(std::string_view utf8);
    // A whole number in decimal (member numbers and ids repeat as much).
    QString number(qint64 value);

private:
    std::unordered_map<std::string_view, QString> m_texts;
    std::unordered_map<qint64, QString> m_numbers;
};

} // namespace tessaron
