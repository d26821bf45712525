/*
 * Passes on the events whose name equals the stream's own, compared exactly, until end() shuts it
 * for good.
 */
#include "core/network/sse/sseeventstream.h"

namespace tessaron {

SseEventStream::SseEventStream(QString name, QObject *parent) : QObject(parent), m_name(std::move(name)) { }

void SseEventStream::deliver(const SseEvent &event)
{
    if (!m_ended && event.event == m_name)
        Q_EMIT eventReceived(event);
}

void SseEventStream::end()
{
    if (m_ended)
        return;
    // Set before the signal, so a slot that calls end() or deliver() again has no effect.
    m_ended = true;
    Q_EMIT ended();
}

} // namespace tessaron

#include "moc_sseeventstream.cpp"
