/*
 * Reduces durations, free text and long strings to bounded values for analytics parameters.
 */
#include "core/services/analyticsactivitysummary.h"

#include <QRegularExpression>

namespace tessaron {

qint64 AnalyticsActivitySummary::clampActiveSeconds(std::chrono::milliseconds duration)
{
    // The cast drops the fraction: 1999 ms counts as 1 second, and a negative duration ends up as
    // 0 below.
    const qint64 seconds = std::chrono::duration_cast<std::chrono::seconds>(duration).count();
    if (seconds < 1)
        return 0;
    return std::min<qint64>(seconds, 86400);
}

QString AnalyticsActivitySummary::sanitizeKey(const QString &text)
{
    static const QRegularExpression nonWord(QStringLiteral("[^a-z0-9]+"));
    static const QRegularExpression underscores(QStringLiteral("_+"));
    QString key = text.trimmed().toLower();
    key.replace(nonWord, QStringLiteral("_"));
    key.replace(underscores, QStringLiteral("_"));
    // Runs are single by now, so one character at either end is enough: "RSI & MACD!" became
    // "rsi_macd_" and leaves as "rsi_macd".
    if (key.startsWith(QLatin1Char('_')))
        key.remove(0, 1);
    if (key.endsWith(QLatin1Char('_')))
        key.chop(1);
    return key.isEmpty() ? QStringLiteral("unknown") : key;
}

QString AnalyticsActivitySummary::cut(const QString &text, int maxLength)
{
    if (text.size() <= maxLength)
        return text;
    return text.left(std::max(0, maxLength - 3)) + QStringLiteral("...");
}

} // namespace tessaron
