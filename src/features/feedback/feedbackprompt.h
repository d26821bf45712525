#pragma once

#include "core/config/feedbackpromptconfig.h"
#include "features/feedback/feedbackimage.h"
#include "features/feedback/feedbackrecord.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class AnalyticsService;
class BoxStore;
class Clock;
class FeedbackEngagementTracker;
class FeedbackSheetPresenter;

struct FeedbackPromptDecision {
    bool shouldShow = false;
    QString reason;
    friend bool operator==(const FeedbackPromptDecision &, const FeedbackPromptDecision &) = default;
};

enum class FeedbackPromptResult { submitted, skipped };

// What the hosted form reported of an accepted send.
struct FeedbackSubmissionNote {
    bool hasImage = false;
    bool hasText = false;
    int rating = 0;
};

// The automatic prompt's rules, in order; the first that fails names the
// reason. Durations are whole 24-hour days between UTC instants; the hour
// window is Nepal wall time.
namespace FeedbackPromptEligibility {
FeedbackPromptDecision decide(const FeedbackPromptConfig &config, qint64 declineStreak,
    const FeedbackEngagement &engagement, bool marketLive, const std::optional<QDateTime> &lastPromptAt,
    const std::optional<QDateTime> &lastSubmittedAt, const QDateTime &now);
bool isNepalTradingWeekday(const QDateTime &instant);
bool isMarketLiveByClock(const QDateTime &instant);
} // namespace FeedbackPromptEligibility

// One feedback sheet at a time, for the automatic prompt and for shake to
// report, and the prompt's bookkeeping in "cache_metadata" under
// "feedback_prompt_" keys.
class FeedbackPromptGate {
public:
    struct Parts {
        std::shared_ptr<BoxStore> store;
        std::shared_ptr<FeedbackEngagementTracker> tracker;
        std::shared_ptr<FeedbackSheetPresenter> presenter;
        std::shared_ptr<AnalyticsService> analytics;
        // Remote configuration; may throw, which gives the defaults.
        std::function<FeedbackPromptConfig()> config;
        // The top page's location, for a sheet opened without one.
        std::function<std::optional<QString>()> location;
    };

    FeedbackPromptGate(Parts parts, Clock &clock);

    bool isShowing() const { return m_showing; }
    bool isSheetOpen() const;
    // The summary says "open", or the clock reads trading hours.
    bool isMarketLive(const std::optional<QString> &status) const;

    FeedbackPromptDecision evaluate(bool marketLive) const;
    // The home page's ask on coming back: shows the sheet when eligible.
    QCoro::Task<std::optional<FeedbackPromptResult>> maybeShow(bool marketLive);
    QCoro::Task<std::optional<FeedbackPromptResult>> showNow(QString trigger, bool automatic = false,
        std::optional<FeedbackImage> initialImage = std::nullopt, std::optional<QString> screen = std::nullopt,
        FeedbackSource source = FeedbackSource::prompt);

    QCoro::Task<> recordShown();
    QCoro::Task<> recordDeclined();
    QCoro::Task<> recordSubmitted();

    // A stored time: integer milliseconds (UTC) or an ISO-8601 text.
    static std::optional<QDateTime> readStoredTime(const std::optional<QJsonValue> &value);

private:
    bool boxReady() const;
    qint64 storedCount(const char *key) const;
    std::optional<QDateTime> storedTime(const char *key) const;

    Parts m_parts;
    Clock &m_clock;
    bool m_showing = false;
};

} // namespace tessaron
