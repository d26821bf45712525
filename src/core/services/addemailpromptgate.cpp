/*
 * Decides whether to prompt for an e-mail address from two texts in one box: the day of the last
 * skip and the uid last sent a link. shouldPrompt() reads them directly, while the coroutines
 * write or remove them. With the box closed, writes are skipped and a warning is logged.
 */
#include "core/services/addemailpromptgate.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/storage/boxstore.h"

namespace tessaron {

AddEmailPromptGate::AddEmailPromptGate(BoxStore &store, const Clock &clock) : m_store(store), m_clock(clock) { }

bool AddEmailPromptGate::boxAvailable() const
{
    const QString box = QString::fromLatin1(BoxName);
    if (m_store.isAvailable() && m_store.isBoxOpen(box))
        return true;
    AppLogger::w(QStringLiteral("AddEmailPromptGate: cache_metadata not available"),
        QStringLiteral("box \"%1\" is not open").arg(box));
    return false;
}

QString AddEmailPromptGate::today() const
{
    // The device's own day: the skip is about the user's evening, not market time.
    return m_clock.nowLocal().date().toString(Qt::ISODate);
}

bool AddEmailPromptGate::shouldPrompt(const std::optional<QString> &userEmail, const QString &uid) const
{
    // Nobody signed in, or any non-blank address, ends it here; "  " trims to nothing and counts
    // as no address.
    if (!userEmail || !userEmail->trimmed().isEmpty())
        return false;
    if (!boxAvailable())
        return true;
    const QString box = QString::fromLatin1(BoxName);
    const auto linkSent = m_store.get(box, QString::fromLatin1(LinkSentKey));
    // One uid is kept, so a link for another account replaces it.
    if (!uid.isEmpty() && linkSent && linkSent->isString() && linkSent->toString() == uid)
        return false;
    const auto stored = m_store.get(box, QString::fromLatin1(SkipKey));
    // Compares day texts for equality, so an old skip lapses without being removed.
    return !(stored && stored->isString() && stored->toString() == today());
}

QCoro::Task<> AddEmailPromptGate::recordSkip()
{
    if (!boxAvailable())
        co_return;
    co_await m_store.put(QString::fromLatin1(BoxName), QString::fromLatin1(SkipKey), today());
}

QCoro::Task<> AddEmailPromptGate::clearSkip()
{
    if (!boxAvailable())
        co_return;
    co_await m_store.remove(QString::fromLatin1(BoxName), QString::fromLatin1(SkipKey));
}

// Taken by value so the coroutine owns the text while it is suspended.
QCoro::Task<> AddEmailPromptGate::recordLinkSent(QString uid)
{
    if (!boxAvailable())
        co_return;
    co_await m_store.put(QString::fromLatin1(BoxName), QString::fromLatin1(LinkSentKey), uid);
}

} // namespace tessaron
