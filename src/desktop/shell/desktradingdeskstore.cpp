/*
 * Passes the shell's desk calls to the shared TradingDeskNotifier and forwards its titlesChanged
 * as itemsChanged. Without a notifier the calls do nothing and the item list is empty.
 */
#include "desktop/shell/desktradingdesk.h"

#include "core/base/detached.h"
#include "features/services/tradingdesk.h"

#include <QPointer>

namespace tessaron {

DeskTradingDeskStore::DeskTradingDeskStore(std::shared_ptr<TradingDeskNotifier> desk, QObject *parent)
    : DeskTradingDesk(parent), m_desk(std::move(desk))
{
    if (m_desk)
        connect(m_desk.get(), &TradingDeskNotifier::titlesChanged, this, &DeskTradingDesk::itemsChanged);
}

void DeskTradingDeskStore::init()
{
    if (m_desk)
        m_desk->init();
}

QList<DeskTool> DeskTradingDeskStore::items() const
{
    QList<DeskTool> tools;
    if (!m_desk)
        return tools;
    for (const ServiceItem &item : m_desk->getTradingDeskItems())
        tools.append(deskToolOf(item));
    return tools;
}

void DeskTradingDeskStore::togglePin(const QString &title)
{
    if (!m_desk)
        return;
    // The values are parameters, not captures, because the coroutine frame keeps its parameters
    // while the temporary lambda is gone after this statement. The shared pointer keeps the
    // notifier alive across the wait, and the guarded pointer shows whether this object still
    // exists.
    startDetached([](QPointer<DeskTradingDeskStore> self, std::shared_ptr<TradingDeskNotifier> desk,
                      QString title) -> QCoro::Task<> {
        const TradingDeskPinOutcome outcome = co_await toggleTradingDeskPin(*desk, title);
        if (self && !outcome.message.isEmpty())
            Q_EMIT self->told(outcome.message, outcome.error);
    }(this, m_desk, title));
}

} // namespace tessaron
