#pragma once

#include <QString>

#include <optional>

#include <qcorotask.h>

namespace tessaron {

class BoxStore;
class Clock;

// Whether to ask a signed-in user without an e-mail address to add one. A
// skip lasts until the end of the device's local day; an address saved for
// an account waits for its link without being asked for again (the account
// has none on record until the link is followed). Without the box store it
// always asks.
class AddEmailPromptGate {
public:
    static constexpr auto BoxName = "cache_metadata";
    static constexpr auto SkipKey = "add_email_skip_date";
    static constexpr auto LinkSentKey = "add_email_link_sent_uid";

    AddEmailPromptGate(BoxStore &store, const Clock &clock);

    // userEmail: the signed-in user's address ("" when the user has none), or
    // none when nobody is signed in; uid: that user's.
    bool shouldPrompt(const std::optional<QString> &userEmail, const QString &uid = {}) const;
    QCoro::Task<> recordSkip();
    QCoro::Task<> clearSkip();
    // A verification link went to the address offered for this account.
    QCoro::Task<> recordLinkSent(QString uid);

private:
    bool boxAvailable() const;
    QString today() const;

    BoxStore &m_store;
    const Clock &m_clock;
};

} // namespace tessaron
