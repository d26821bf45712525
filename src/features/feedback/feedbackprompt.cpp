/*
 * Decides when to ask for feedback and runs the sheet from opening to close. maybeShow() gathers
 * the stored counters, the tracker's snapshot and the config in evaluate(), lets the stateless
 * decide() judge them, and calls showNow() if it agrees. showNow() can also be called directly,
 * which skips those rules but not the one-sheet-at-a-time guard. Times and counts are kept in
 * "cache_metadata", so each showing, decline and send affects later decisions.
 */
#include "features/feedback/feedbackprompt.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/base/errortext.h"
#include "core/services/analyticsservice.h"
#include "core/storage/boxstore.h"
#include "core/time/markettime.h"
#include "features/feedback/engagementtracker.h"
#include "features/feedback/feedbacksheetpresenter.h"
#include "market/utils/marketindexutils.h"

namespace tessaron {

namespace {

// 64-bit on purpose: 25 days are already 2,160,000,000 ms, more than a 32-bit int holds.
constexpr qint64 DayMs = 24LL * 3600 * 1000;

QString promptBox()
{
    return QStringLiteral("cache_metadata");
}

FeedbackPromptDecision no(const char *reason)
{
    return {false, QString::fromLatin1(reason)};
}

bool within(const std::optional<QDateTime> &since, const QDateTime &now, int days)
{
    // Exactly the full span is already outside: with 7 days, 604,800,000 ms gives false. A missing
    // time is not within any span. A time in the future, as after the clock was set back, gives a
    // negative difference and counts as within.
    return since && since->msecsTo(now) < qint64(days) * DayMs;
}

} // namespace

FeedbackPromptDecision FeedbackPromptEligibility::decide(const FeedbackPromptConfig &config, qint64 declineStreak,
    const FeedbackEngagement &engagement, bool marketLive, const std::optional<QDateTime> &lastPromptAt,
    const std::optional<QDateTime> &lastSubmittedAt, const QDateTime &now)
{
    // The first rule that fails gives the reason that is logged, so reordering the checks changes
    // the reported reasons though not whether the prompt shows.
    if (!config.enabled)
        return no("disabled");
    // A maxDeclines below 1 switches this rule off. With 3, the third decline in a row stops the
    // prompt until a send resets the streak.
    if (config.maxDeclines >= 1 && declineStreak >= config.maxDeclines)
        return no("declined_too_often");
    if (marketLive)
        return no("market_live");
    const QTime nepal = MarketTime::toNepal(now).time();
    // The window is counted in Nepal time and excludes its end: for hours 15 to 21, 20:59 is
    // minute 1259 and passes, 21:00 is 1260 and does not. The start must be below the end, since a
    // window across midnight would let no minute through.
    const int minute = nepal.hour() * 60 + nepal.minute();
    if (minute < config.windowStartHour * 60 || minute >= config.windowEndHour * 60)
        return no("outside_hour_window");
    // An unknown install time is tested separately because within() returns false for it, which
    // would let the prompt through.
    if (!engagement.installedAt || within(engagement.installedAt, now, config.minInstallDays))
        return no("too_new");
    if (engagement.distinctActiveDays < config.minActiveDays)
        return no("too_few_active_days");
    if (engagement.sessionTaps < config.minSessionActions)
        return no("not_enough_activity");
    if (within(lastSubmittedAt, now, config.afterSendDays))
        return no("sent_recently");
    if (within(lastPromptAt, now, config.promptGapDays))
        return no("asked_recently");
    return {true, QStringLiteral("eligible")};
}

bool FeedbackPromptEligibility::isNepalTradingWeekday(const QDateTime &instant)
{
    const int weekday = MarketTime::toNepal(instant).date().dayOfWeek();
    // Qt numbers Monday 1 to Sunday 7, so Sunday needs its own test; the comparison covers Monday
    // to Thursday and leaves out Friday and Saturday.
    return weekday == Qt::Sunday || weekday <= Qt::Thursday;
}

bool FeedbackPromptEligibility::isMarketLiveByClock(const QDateTime &instant)
{
    return MarketIndexUtils::getMarketStatus(instant) == QLatin1String("Market Open");
}

FeedbackPromptGate::FeedbackPromptGate(Parts parts, Clock &clock) : m_parts(std::move(parts)), m_clock(clock) { }

bool FeedbackPromptGate::isSheetOpen() const
{
    return m_parts.presenter && m_parts.presenter->isOpen();
}

bool FeedbackPromptGate::isMarketLive(const std::optional<QString> &status) const
{
    // Only "open" settles the matter. Any other status, or none, leaves the answer to the clock.
    if (status == QStringLiteral("open"))
        return true;
    return FeedbackPromptEligibility::isMarketLiveByClock(m_clock.now());
}

bool FeedbackPromptGate::boxReady() const
{
    return m_parts.store && m_parts.store->isBoxOpen(promptBox());
}

qint64 FeedbackPromptGate::storedCount(const char *key) const
{
    if (!boxReady())
        return 0;
    const std::optional<QJsonValue> value = m_parts.store->get(promptBox(), QString::fromLatin1(key));
    return value && value->isDouble() ? qint64(value->toDouble()) : 0;
}

std::optional<QDateTime> FeedbackPromptGate::readStoredTime(const std::optional<QJsonValue> &value)
{
    if (!value)
        return std::nullopt;
    if (value->isDouble())
        return QDateTime::fromMSecsSinceEpoch(qint64(value->toDouble()), Qt::UTC);
    if (value->isString()) {
        // The gate itself writes times as milliseconds, but ISO text is read too. Text without an
        // offset is taken as local time before the conversion to UTC. Anything unreadable counts
        // as no time at all.
        const QDateTime parsed = QDateTime::fromString(value->toString(), Qt::ISODateWithMs);
        if (parsed.isValid())
            return parsed.toUTC();
    }
    return std::nullopt;
}

std::optional<QDateTime> FeedbackPromptGate::storedTime(const char *key) const
{
    if (!boxReady())
        return std::nullopt;
    return readStoredTime(m_parts.store->get(promptBox(), QString::fromLatin1(key)));
}

FeedbackPromptDecision FeedbackPromptGate::evaluate(bool marketLive) const
{
    // One instant serves the snapshot and all the rules, so they cannot disagree around a day or
    // hour boundary.
    const QDateTime now = m_clock.now();
    if (!boxReady())
        AppLogger::w(QStringLiteral("FeedbackPromptGate: cache_metadata not available"));
    const FeedbackEngagement engagement = m_parts.tracker ? m_parts.tracker->snapshot(now) : FeedbackEngagement {};
    const qint64 declines = storedCount("feedback_prompt_decline_streak");
    // Without a last prompt time, the last interaction time stands in for it, so the gap between
    // prompts still applies.
    std::optional<QDateTime> lastPrompt = storedTime("feedback_prompt_last_prompt_at");
    if (!lastPrompt)
        lastPrompt = storedTime("feedback_prompt_last_interaction_at");
    const std::optional<QDateTime> lastSubmitted = storedTime("feedback_prompt_last_submitted_at");
    FeedbackPromptConfig config;
    try {
        if (m_parts.config)
            config = m_parts.config();
    } catch (...) {
        config = FeedbackPromptConfig {};
    }
    return FeedbackPromptEligibility::decide(config, declines, engagement, marketLive, lastPrompt, lastSubmitted, now);
}

QCoro::Task<std::optional<FeedbackPromptResult>> FeedbackPromptGate::maybeShow(bool marketLive)
{
    if (m_showing)
        co_return std::nullopt;
    const FeedbackPromptDecision decision = evaluate(marketLive);
    if (decision.shouldShow) {
        // Awaited as a named task: GCC 12 may destroy an awaited call's arguments twice.
        QCoro::Task<std::optional<FeedbackPromptResult>> showing = showNow(QStringLiteral("home_return"), true);
        std::optional<FeedbackPromptResult> result = co_await std::move(showing);
        co_return result;
    }
    AppLogger::d(QStringLiteral("FeedbackPromptGate: skip (") + decision.reason + QLatin1Char(')'));
    if (m_parts.analytics)
        startDetached(m_parts.analytics->logFeedbackPromptSkipped(decision.reason));
    co_return std::nullopt;
}

QCoro::Task<std::optional<FeedbackPromptResult>> FeedbackPromptGate::showNow(QString trigger, bool automatic,
    std::optional<FeedbackImage> initialImage, std::optional<QString> screen, FeedbackSource source)
{
    if (m_showing || !m_parts.presenter)
        co_return std::nullopt;
    // Set before the first suspension, so a second call made while the sheet is open returns at
    // once. Exceptions are held back until the flag is cleared; otherwise one failure would block
    // later sheets.
    m_showing = true;
    std::optional<FeedbackPromptResult> result;
    std::exception_ptr failure;
    try {
        // The count is read before recordShown() raises it, so the first showing is logged with 0.
        if (m_parts.analytics)
            startDetached(
                m_parts.analytics->logFeedbackPromptShown(int(storedCount("feedback_prompt_count")), trigger));
        startDetached(recordShown());
        const std::shared_ptr<FeedbackSheetPresenter> presenter = m_parts.presenter;
        // An old note must go first, or a sheet closed without sending would be taken for a
        // submission.
        presenter->clearSubmission();
        if (!screen && m_parts.location)
            screen = m_parts.location();
        QCoro::Task<std::optional<FeedbackPromptResult>> sheet
            = presenter->show({std::move(initialImage), screen.value_or(QString()), source});
        result = co_await std::move(sheet);
        const std::optional<FeedbackSubmissionNote> note = presenter->lastSubmission();
        // A note means that something was sent, however the sheet was closed. Closing a sheet that
        // was opened directly does not add to the decline streak.
        if (!note && automatic)
            co_await recordDeclined();
        QString outcome;
        if (note)
            outcome = QStringLiteral("submitted");
        else if (result)
            outcome
                = *result == FeedbackPromptResult::submitted ? QStringLiteral("submitted") : QStringLiteral("skipped");
        else
            outcome = QStringLiteral("dismissed");
        if (m_parts.analytics) {
            startDetached(
                m_parts.analytics->logFeedbackPromptClosed(note ? std::optional<bool>(note->hasImage) : std::nullopt,
                    note ? std::optional<bool>(note->hasText) : std::nullopt, outcome,
                    note ? std::optional<int>(note->rating) : std::nullopt, trigger));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    m_showing = false;
    if (failure)
        std::rethrow_exception(failure);
    co_return result;
}

QCoro::Task<> FeedbackPromptGate::recordShown()
{
    if (!boxReady())
        co_return;
    const std::shared_ptr<BoxStore> store = m_parts.store;
    // Read before the first await. After it the coroutine uses just locals, so this detached write
    // does not need the gate to stay alive.
    const qint64 count = storedCount("feedback_prompt_count");
    co_await store->put(
        promptBox(), QStringLiteral("feedback_prompt_last_prompt_at"), QJsonValue(m_clock.now().toMSecsSinceEpoch()));
    co_await store->put(promptBox(), QStringLiteral("feedback_prompt_count"), QJsonValue(count + 1));
}

QCoro::Task<> FeedbackPromptGate::recordDeclined()
{
    if (!boxReady())
        co_return;
    const std::shared_ptr<BoxStore> store = m_parts.store;
    co_await store->put(promptBox(), QStringLiteral("feedback_prompt_decline_streak"),
        QJsonValue(storedCount("feedback_prompt_decline_streak") + 1));
}

QCoro::Task<> FeedbackPromptGate::recordSubmitted()
{
    if (!boxReady())
        co_return;
    const std::shared_ptr<BoxStore> store = m_parts.store;
    co_await store->put(promptBox(), QStringLiteral("feedback_prompt_last_submitted_at"),
        QJsonValue(m_clock.now().toMSecsSinceEpoch()));
    // A send ends the run of declines: after two declines and a send, the next decline counts as
    // the first.
    co_await store->put(promptBox(), QStringLiteral("feedback_prompt_decline_streak"), QJsonValue(qint64(0)));
}

} // namespace tessaron
