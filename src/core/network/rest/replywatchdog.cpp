/*
 * Limits how long a reply may take to connect and then how long it may stay silent. The
 * constructor arms the connect timer; the first signal switches to receiving, and later ones only
 * move a time stamp that onTimer checks. The state is shared with the callbacks through weak
 * pointers, so they do nothing once the watchdog is gone.
 */
#include "core/network/rest/replywatchdog.h"

#include <QNetworkReply>
#include <QPointer>

namespace tessaron {

using std::chrono::milliseconds;

struct ReplyWatchdog::State : std::enable_shared_from_this<State> {
    State(QNetworkReply *r, Clock &c, milliseconds connect, milliseconds receive)
        : reply(r), clock(c), connectTimeout(connect), receiveTimeout(receive)
    {
    }

    QPointer<QNetworkReply> reply;
    Clock &clock;
    milliseconds connectTimeout;
    milliseconds receiveTimeout;
    // Goes from false to true at the first activity and never back; it also selects the error type
    // on expiry.
    bool receiving = false;
    QDateTime lastActivity;
    std::unique_ptr<ClockTimer> timer;
    std::optional<HttpErrorType> expired;

    void arm(milliseconds delay)
    {
        timer.reset();
        if (delay.count() <= 0)
            return;
        timer = clock.singleShot(delay, [weak = weak_from_this()] {
            if (auto self = weak.lock())
                self->onTimer();
        });
    }

    void onActivity()
    {
        lastActivity = clock.now();
        if (!receiving) {
            receiving = true;
            arm(receiveTimeout);
        }
    }

    void onTimer()
    {
        if (receiving) {
            // Data came meanwhile: wait out the rest of the quiet period.
            const milliseconds quiet(lastActivity.msecsTo(clock.now()));
            // With a limit of 15000 ms and data 4000 ms ago, the timer is armed for 11000 ms more,
            // so the abort follows a full quiet period.
            if (quiet < receiveTimeout) {
                arm(receiveTimeout - quiet);
                return;
            }
        }
        // Set before the abort, which finishes the reply and may run code that asks expired().
        expired = receiving ? HttpErrorType::receiveTimeout : HttpErrorType::connectionTimeout;
        timer.reset();
        if (reply)
            reply->abort();
    }
};

ReplyWatchdog::ReplyWatchdog(
    QNetworkReply *reply, Clock &clock, milliseconds connectTimeout, milliseconds receiveTimeout)
    : m_state(std::make_shared<State>(reply, clock, connectTimeout, receiveTimeout))
{
    // A zero connect time-out arms nothing here, but the first activity still starts the receive
    // time-out.
    m_state->arm(connectTimeout);
    const auto activity = [weak = std::weak_ptr<State>(m_state)] {
        if (auto state = weak.lock())
            state->onActivity();
    };
    m_connections << QObject::connect(reply, &QNetworkReply::requestSent, reply, activity)
                  << QObject::connect(reply, &QNetworkReply::uploadProgress, reply, activity)
                  << QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, activity)
                  << QObject::connect(reply, &QNetworkReply::readyRead, reply, activity)
                  << QObject::connect(reply, &QNetworkReply::downloadProgress, reply, activity);
}

ReplyWatchdog::~ReplyWatchdog()
{
    for (const auto &c : std::as_const(m_connections))
        QObject::disconnect(c);
}

std::optional<HttpErrorType> ReplyWatchdog::expired() const
{
    return m_state->expired;
}

} // namespace tessaron
