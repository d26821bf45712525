/*
 * Takes over the process-wide log sink while an object lives, so that a test can check which
 * errors were logged.
 */
#pragma once

#include "core/base/applogger.h"

#include <QStringList>

namespace tessaron::test {

// Collects the application logger's error lines while alive.
class ErrorLogCapture {
public:
    ErrorLogCapture()
    {
        AppLogger::setSink([this](AppLogger::Level level, const QString &line) {
            if (level == AppLogger::Level::Error)
                m_errors.append(line);
        });
    }
    ~ErrorLogCapture() { AppLogger::setSink({}); }
    // A copy's destructor would clear the sink while the first object still relied on it.
    ErrorLogCapture(const ErrorLogCapture &) = delete;
    ErrorLogCapture &operator=(const ErrorLogCapture &) = delete;

    const QStringList &errors() const { return m_errors; }
    bool hasErrorStartingWith(const QString &prefix) const
    {
        for (const QString &line : m_errors) {
            // The logger's own prefix is added here, so callers pass only what follows it.
            if (line.startsWith(QStringLiteral("AppLogger: ") + prefix))
                return true;
        }
        return false;
    }

private:
    QStringList m_errors;
};

} // namespace tessaron::test
