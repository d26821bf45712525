#include "features/utils/jsontextpool.h"

namespace tessaron {

QString JsonTextPool::string(const JsonScalar &value)
{
    if (value.escaped)
        return value.string();
    const auto [it, added] = m_texts.try_emplace(value.text);
    if (added)
        it->second = value.string();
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
