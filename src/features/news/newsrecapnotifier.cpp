/*
 * Runs the recap build for one request and lets QML choose that request through text and time.
 * Each change of either property makes the watch follow the provider member for the new request,
 * and the notifier there holds the built recap or, after a failure, none.
 */
#include "features/news/newsrecapnotifier.h"

namespace tessaron {

NewsRecapNotifier::NewsRecapNotifier(
    NewsRecapRequest request, NewsRepository &news, NotificationRepository &inbox, Clock &clock, QObject *parent)
    : StateNotifier(parent), m_request(std::move(request)), m_news(news), m_inbox(inbox), m_clock(clock)
{
    reload();
}

QCoro::Task<> NewsRecapNotifier::load()
{
    // The clock is read at each load, so a refresh after midnight picks the digests of the new
    // day. An empty result leaves the recap and state as they were.
    auto result = co_await m_call.run(this, buildNewsRecap(m_news, m_inbox, m_request, m_clock.now()));
    if (!result)
        co_return;
    // The recap is settled before finish(), so whoever reacts to it reads the new value.
    if (result->ok())
        m_recap = result->value();
    else
        m_recap.reset();
    finish(*result);
}

NewsRecapWatch::NewsRecapWatch(QObject *parent) : ProviderWatchOf(parent)
{
    watch(newsRecapProvider, m_request);
}

void NewsRecapWatch::setText(const QString &text)
{
    // Empty text means no text, which leads back to the inbox digests.
    const std::optional<QString> next = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    if (next == m_request.text)
        return;
    m_request.text = next;
    watch(newsRecapProvider, m_request);
    Q_EMIT requestChanged();
}

void NewsRecapWatch::setTime(const QDateTime &time)
{
    // An invalid time means none. A time without text still builds from the inbox, as the builder
    // looks at the text first.
    const std::optional<QDateTime> next = time.isValid() ? std::optional<QDateTime>(time) : std::nullopt;
    if (next == m_request.time)
        return;
    m_request.time = next;
    watch(newsRecapProvider, m_request);
    Q_EMIT requestChanged();
}

void NewsRecapWatch::invalidate()
{
    // "Try again": the member builds anew.
    if (NewsRecapNotifier *notifier = value())
        notifier->refresh();
}

} // namespace tessaron

#include "moc_newsrecapnotifier.cpp"
