#pragma once

#include <QString>

namespace tessaron {

enum class RemoteConfigSource {
    Static, // neither the server nor the defaults have the key
    Default, // from the defaults handed to the client
    Remote, // fetched from the server and activated
};

// One remote configuration value: its stored text and where it came from.
// The conversions throw FirebaseException "invalid-value" when the text is
// not of the wanted type; a static value converts to false, 0 or "".
class RemoteConfigValue {
public:
    RemoteConfigValue() = default;
    RemoteConfigValue(QString text, RemoteConfigSource source) : m_text(std::move(text)), m_source(source) { }

    const QString &text() const { return m_text; }
    RemoteConfigSource source() const { return m_source; }

    // "1", "true", "t", "yes", "y", "on" and "0", "false", "f", "no", "n",
    // "off", "" in any letter case.
    bool asBool() const;
    // A whole number in decimal form.
    qint64 asInt() const;
    double asDouble() const;
    QString asString() const { return m_text; }

    bool operator==(const RemoteConfigValue &) const = default;

private:
    QString m_text;
    RemoteConfigSource m_source = RemoteConfigSource::Static;
};

} // namespace tessaron
