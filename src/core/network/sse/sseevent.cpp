/*
 * Renders an event as one short line for reading, with an absent id shown as null.
 */
#include "core/network/sse/sseevent.h"

namespace tessaron {

QString SseEvent::toString() const
{
    return QStringLiteral("SseEvent(event: %1, data: %2B, id: %3)")
        .arg(event, QString::number(data.size()), id.value_or(QStringLiteral("null")));
}

} // namespace tessaron
