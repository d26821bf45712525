#include "core/di/providerwatch.h"

#include "core/base/errortext.h"

#include <QQmlEngine>
#include <QQmlInfo>

#include <exception>
#include <utility>

namespace tessaron {

namespace {
const char *const ContainerProperty = "tessaronProviderContainer";
} // namespace

void ProviderWatchBase::setContainer(QQmlEngine &engine, ProviderContainer *container)
{
    engine.setProperty(ContainerProperty, QVariant::fromValue(static_cast<QObject *>(container)));
}

ProviderContainer *ProviderWatchBase::container(const QQmlEngine *engine)
{
    return engine ? qobject_cast<ProviderContainer *>(engine->property(ContainerProperty).value<QObject *>()) : nullptr;
}

ProviderWatchBase::ProviderWatchBase(QObject *parent) : QObject(parent) { }

ProviderWatchBase::~ProviderWatchBase() = default;

void ProviderWatchBase::componentComplete()
{
    m_complete = true;
    resolve();
}

void ProviderWatchBase::setSubscriber(Subscriber subscriber)
{
    m_subscriber = std::move(subscriber);
    resolve();
}

void ProviderWatchBase::unwatch(const QString &reason)
{
    m_subscriber = {};
    qmlWarning(this) << reason;
    resolve();
}

void ProviderWatchBase::resolve()
{
    if (!m_complete)
        return;
    auto *container = ProviderWatchBase::container(qmlEngine(this));
    if (!container) {
        qmlWarning(this) << "no provider container is set for this engine";
        return;
    }
    if (!m_invalidated)
        m_invalidated = connect(container, &ProviderContainer::invalidated, this, [this] { resolve(); });
    // The new use first, so a value used by both is never disposed between.
    // A provider that fails to build leaves the watch empty: the error must
    // not unwind through the QML engine, which is creating the component.
    Use next;
    try {
        if (m_subscriber)
            next = m_subscriber(*container);
    } catch (...) {
        qmlWarning(this) << "the watched value could not be made: " << errorText(std::current_exception());
    }
    const bool changed = next.object != m_object;
    m_object = next.object;
    // The old use goes only once the change is announced: QML that holds the
    // old value in a typed property would otherwise see it deleted first,
    // turn it to null and print a TypeError for every binding through it.
    const std::shared_ptr<void> previous = std::exchange(m_subscription, std::move(next.subscription));
    if (changed)
        Q_EMIT valueChanged();
}

void SymbolWatchBase::setSymbol(const QString &symbol)
{
    if (m_symbol == symbol)
        return;
    m_symbol = symbol;
    if (symbol.isEmpty())
        unwatch(familyName() + QStringLiteral(": no symbol (an empty symbol names no member)"));
    else
        watchSymbol(symbol);
    Q_EMIT symbolChanged();
}

} // namespace tessaron

#include "moc_providerwatch.cpp"
