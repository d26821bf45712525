#pragma once

#include "features/feedback/feedbackrecord.h"

#include <QDateTime>
#include <QJsonValue>

#include <memory>
#include <optional>

namespace tessaron {

class BoxStore;
class Clock;

// Usage counters on the device, kept in "cache_metadata" under
// "feedback_engagement_" keys: install time, distinct UTC active days,
// sessions, foreground time and pages opened. The home page reports start,
// foreground and background; the route observer reports pages opened. A
// return after 5 minutes or more in the background starts a new session.
// Without the box every call does nothing. Writes are not awaited.
class FeedbackEngagementTracker {
public:
    static constexpr qint64 NewSessionAfterMs = 300000;
    static constexpr auto Box = "cache_metadata";

    FeedbackEngagementTracker(std::shared_ptr<BoxStore> store, Clock &clock);

    void onAppStart();
    void onForeground();
    void onBackground();
    // A page opened over another: the stored total and this session's count.
    void onMeaningfulTap();
    // Only this session's count, for a caller that keeps the stored total itself.
    void countSessionTap();
    FeedbackEngagement snapshot(std::optional<QDateTime> now = std::nullopt) const;

private:
    bool boxReady() const;
    qint64 stored(const char *key) const;
    void write(const char *key, const QJsonValue &value);
    void flush(qint64 t);
    void startSession(qint64 t);
    qint64 nowMs() const;

    std::shared_ptr<BoxStore> m_store;
    Clock &m_clock;
    qint64 m_sessionForegroundMs = 0;
    qint64 m_sessionTaps = 0;
    std::optional<qint64> m_foregroundStartMs;
    qint64 m_lastBackgroundMs = 0;
};

} // namespace tessaron
