#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

namespace tessaron {

// One event of a server-sent-events stream.
struct SseEvent {
    QString event; // "message" when the stream named none
    QString data; // the data lines joined with line feeds
    std::optional<QString> id; // the id given inside this event

    bool operator==(const SseEvent &) const = default;

    // "SseEvent(event: live-stocks, data: 12B, id: null)"; the data itself is
    // left out, it can be large.
    QString toString() const;
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::SseEvent)
