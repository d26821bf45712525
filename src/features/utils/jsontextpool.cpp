#include "features/utils/jsontextpool.h"

namespace tessaron {

JsonTextPool::JsonTextPool()
{
    // A page holds a few hundred distinct texts and numbers.
    m_texts.reserve(512);
    m_numbers.reserve(128);
}

QString JsonTextPool::plain(std::string_view utf8)
{
    const auto [it, added] = m_texts.try_emplace(utf8);
    if (added)
        it->second = jsonText(utf8);
    return it->second;
}

QString JsonTextPool::number(qint64 value)
{
    const auto [it, added] = m_numbers.try_emplace(value);
    if (added)
        it->second = QString::number(value);
    return it->second;
}

} // namespace tessaron
