#pragma once

#include <QString>

#include <optional>

#include <qcorotask.h>

namespace tessaron {

class BoxStore;
class Clock;

// Whether to ask a signed-in user without an e-mail address to add one. A
// skip lasts until the end of the device's local day. Without the box store
// it always asks.
class AddEmailPromptGate {
public:
    static constexpr auto BoxName = "cache_metadata";
    static constexpr auto SkipKey = "add_email_skip_date";

    AddEmailPromptGate(BoxStore &store, const Clock &clock);

    // userEmail: the signed-in user's address ("" when the user has none), or
    // none when nobody is signed in.
    bool shouldPrompt(const std::optional<QString> &userEmail) const;
    QCoro::Task<> recordSkip();
    QCoro::Task<> clearSkip();

private:
    bool boxAvailable() const;
    QString today() const;

    BoxStore &m_store;
    const Clock &m_clock;
};

} // namespace tessaron
