#pragma once

#include "core/base/applogger.h"

#include <QStringList>

namespace tessaron::test {

// Collects AppLogger lines while alive.
class LogCapture {
public:
    LogCapture()
    {
        AppLogger::setSink([this](AppLogger::Level level, const QString &line) {
            if (level == AppLogger::Level::Error)
                errors << line;
            else if (level == AppLogger::Level::Warning)
                warnings << line;
            else
                infos << line;
        });
    }
    ~LogCapture() { AppLogger::setSink({}); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList all() const { return infos + warnings + errors; }

    QStringList infos;
    QStringList warnings;
    QStringList errors;
};

} // namespace tessaron::test
