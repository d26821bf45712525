/*
 * Tells double clicks from single ones by the key and time of the last click.
 */
#include "features/smart_money/smtooltaps.h"

namespace tessaron {

SmToolTaps::SmToolTaps(QObject *parent) : SmToolTaps(&std::chrono::steady_clock::now, parent) { }

SmToolTaps::SmToolTaps(Source source, QObject *parent) : QObject(parent), m_source(std::move(source)) { }

bool SmToolTaps::tap(const QString &key)
{
    const auto now = m_source();
    const bool isDouble = m_lastAt && key == m_lastKey && now - *m_lastAt < doubleClick;
    m_lastKey = key;
    // Clearing the time makes the next click a first one: clicks on one row at 0, 200 and 400 ms
    // give false, true, false.
    if (isDouble)
        m_lastAt.reset();
    else
        m_lastAt = now;
    return isDouble;
}

} // namespace tessaron

#include "moc_smtooltaps.cpp"
