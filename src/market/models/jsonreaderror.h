#pragma once

#include <QString>

#include <stdexcept>

namespace tessaron {

// A record could not be read from JSON: names the offending key (with its
// path inside nested records) and what was wrong with it.
class JsonReadError : public std::runtime_error {
public:
    JsonReadError(QString path, QString reason);

    const QString &path() const { return m_path; }
    const QString &reason() const { return m_reason; }
    QString message() const;

    // The same error seen from an enclosing record: "marketDepth" + ".buy...".
    JsonReadError within(const QString &outerKey) const;

private:
    QString m_path;
    QString m_reason;
};

} // namespace tessaron
