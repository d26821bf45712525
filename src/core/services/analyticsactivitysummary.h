#pragma once

#include <QString>

#include <chrono>

namespace tessaron {

// Pure helpers that shape analytics values before they are sent.
class AnalyticsActivitySummary {
public:
    // Whole seconds of the duration; below one second gives 0, more than a day gives 86400.
    static qint64 clampActiveSeconds(std::chrono::milliseconds duration);

    // A stable event key: lower-case a-z/0-9 words joined by "_", "unknown" when nothing is left.
    static QString sanitizeKey(const QString &text);

    // Texts longer than maxLength keep their first maxLength - 3 characters and get "...".
    static QString cut(const QString &text, int maxLength);
};

} // namespace tessaron
