#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace tessaron {

// The fetch endpoint's answer: the template's state and its values as texts.
struct RemoteConfigFetchReply {
    enum class State {
        Update, // the values below are the template's
        NoChange, // the values fetched before still hold
        NoTemplate, // the project has no values
    };

    State state = State::Update;
    QMap<QString, QString> entries;

    // Throws FirebaseException "internal" for anything but a JSON object
    // with an optional "state" text and optional "entries" object whose
    // values are texts (numbers and booleans are taken in their text form).
    static RemoteConfigFetchReply parse(const QByteArray &body);

    bool operator==(const RemoteConfigFetchReply &) const = default;
};

} // namespace tessaron
