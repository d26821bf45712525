#include "features/utils/jsontextpool.h"

namespace tessaron {

QString JsonTextPool::string(const JsonScalar &value)
{
    return value.escaped ? value.string() : plain(value.text);
}

QString JsonTextPool::plain(std::string_view raw)
{
    const auto [it, added] = m_texts.try_emplace(raw);
    if (added)
        it->second = decodeJsonString(raw, false);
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
