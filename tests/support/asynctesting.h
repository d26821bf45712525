#pragma once

#include "core/base/applogger.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>

namespace tessaron::test {

// Runs the event loop until the condition holds or the time is up.
inline bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds limit = std::chrono::seconds(5))
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition()) {
        if (elapsed.elapsed() > limit.count())
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Runs the event loop for a while (to show that nothing more happens).
inline void settle(std::chrono::milliseconds time = std::chrono::milliseconds(150))
{
    waitUntil([] { return false; }, time);
}

// The application log lines of one test, without the logger's prefix.
class LogCapture {
public:
    LogCapture()
    {
        AppLogger::setSink([this](AppLogger::Level level, const QString &line) {
            QString text = line;
            text.remove(0, int(qstrlen("AppLogger: ")));
            lines << text;
            if (level == AppLogger::Level::Warning)
                warnings << text;
            if (level == AppLogger::Level::Error)
                errors << text;
        });
    }
    ~LogCapture() { AppLogger::setSink({}); }

    // Lines that begin with the text, each with that beginning removed.
    QStringList withPrefix(const QString &prefix) const
    {
        QStringList found;
        for (const QString &line : lines) {
            if (line.startsWith(prefix))
                found << line.mid(prefix.size());
        }
        return found;
    }

    // How many lines begin with the text.
    int count(const QString &prefix) const { return int(withPrefix(prefix).size()); }

    QStringList lines;
    QStringList warnings;
    QStringList errors;
};

} // namespace tessaron::test
