/*
 * Sorts the lines AppLogger hands to its sink into three lists by level, so a test can assert on
 * what was logged.
 */
#pragma once

#include "core/base/applogger.h"

#include <QStringList>

namespace tessaron::test {

// Collects AppLogger lines while alive.
class ServicesLogCapture {
public:
    ServicesLogCapture()
    {
        // The sink keeps a raw this, which is why copying is deleted and the destructor installs
        // an empty sink before the lists go away.
        AppLogger::setSink([this](AppLogger::Level level, const QString &line) {
            if (level == AppLogger::Level::Error)
                errors << line;
            else if (level == AppLogger::Level::Warning)
                warnings << line;
            else
                infos << line;
        });
    }
    ~ServicesLogCapture() { AppLogger::setSink({}); }
    ServicesLogCapture(const ServicesLogCapture &) = delete;
    ServicesLogCapture &operator=(const ServicesLogCapture &) = delete;

    // Grouped by level, not in the order logged.
    QStringList all() const { return infos + warnings + errors; }

    QStringList infos;
    QStringList warnings;
    QStringList errors;
};

} // namespace tessaron::test
