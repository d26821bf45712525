/*
 * Turns one sheet opening into an awaited call: show() stores the request and suspends until
 * finish() emits the signal, then clears the request and maps the text to a result.
 */
#include "features/feedback/feedbacksheetpresenter.h"

#include <QPointer>

#include <qcorosignal.h>

namespace tessaron {

QCoro::Task<std::optional<FeedbackPromptResult>> FeedbackSheetPresenter::show(Request request)
{
    if (m_open)
        co_return std::nullopt;
    m_request = std::move(request);
    m_open = true;
    Q_EMIT openChanged();
    // The presenter may be destroyed during the wait; the guard stops the resumed code from
    // touching its members.
    QPointer<FeedbackSheetPresenter> self(this);
    const QString result = co_await qCoro(this, &FeedbackSheetPresenter::finished);
    if (!self)
        co_return std::nullopt;
    m_open = false;
    m_request = {};
    Q_EMIT openChanged();
    if (result == u"submitted")
        co_return FeedbackPromptResult::submitted;
    if (result == u"skipped")
        co_return FeedbackPromptResult::skipped;
    co_return std::nullopt;
}

void FeedbackSheetPresenter::finish(const QString &result)
{
    if (m_open)
        Q_EMIT finished(result);
}

void FeedbackSheetPresenter::noteSubmission(bool hasImage, bool hasText, int rating)
{
    m_lastSubmission = FeedbackSubmissionNote {hasImage, hasText, rating};
}

} // namespace tessaron

#include "moc_feedbacksheetpresenter.cpp"
