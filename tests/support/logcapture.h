#pragma once

#include "core/base/applogger.h"

#include <QStringList>

#include <optional>

namespace tessaron::test {

// The application log lines of one test, without the logger's "AppLogger: "
// prefix: all of them, and by level.
class LogCapture {
public:
    LogCapture()
    {
        AppLogger::setSink([this](AppLogger::Level level, const QString &line) {
            const QString text = line.mid(int(qstrlen("AppLogger: ")));
            lines << text;
            if (level == AppLogger::Level::Error)
                errors << text;
            else if (level == AppLogger::Level::Warning)
                warnings << text;
            else
                infos << text;
        });
    }
    ~LogCapture() { AppLogger::setSink({}); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    // Lines (of one level, if given) that begin with the text, each with that
    // beginning removed.
    QStringList withPrefix(const QString &prefix, std::optional<AppLogger::Level> level = {}) const
    {
        QStringList found;
        for (const QString &line : level ? ofLevel(*level) : lines) {
            if (line.startsWith(prefix))
                found << line.mid(prefix.size());
        }
        return found;
    }

    // How many lines (of one level, if given) begin with the text.
    int count(const QString &prefix, std::optional<AppLogger::Level> level = {}) const
    {
        return int(withPrefix(prefix, level).size());
    }

    QStringList lines;
    QStringList infos;
    QStringList warnings;
    QStringList errors;

private:
    const QStringList &ofLevel(AppLogger::Level level) const
    {
        switch (level) {
        case AppLogger::Level::Warning: return warnings;
        case AppLogger::Level::Error: return errors;
        case AppLogger::Level::Debug:
        case AppLogger::Level::Info: break;
        }
        return infos;
    }
};

} // namespace tessaron::test
