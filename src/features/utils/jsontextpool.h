#pragma once

#include "features/utils/jsonscanner.h"

#include <QString>

#include <string_view>
#include <unordered_map>

namespace tessaron {

// The texts of one scanned reply, one shared QString per distinct text: a
// page of trades repeats its symbols, companies and brokers hundreds of times,
// and sharing them saves both the conversions and the memory. The reply's
// buffer must outlive the pool.
class JsonTextPool {
public:
    // The text of a String scalar.
    QString string(const JsonScalar &value);
    // Text of the buffer that holds no escapes (part of a checked string).
    QString plain(std::string_view raw);
    // A whole number in decimal (member numbers and ids repeat as much).
    QString number(qint64 value);

private:
    std::unordered_map<std::string_view, QString> m_texts;
    std::unordered_map<qint64, QString> m_numbers;
};

} // namespace tessaron
