/*
 * Maps provider names to resolvers in one process-wide table and lets a QML item hold the value
 * that its name and arg select. Completion, a new name or arg, and the container's invalidated
 * signal all lead to resolve(). Neither add() nor setContainer() triggers it, so both belong
 * before the items complete.
 */
#include "core/di/qmlproviders.h"

#include <QHash>
#include <QQmlEngine>

namespace tessaron {

namespace {
QHash<QString, QmlProviderRegistry::Resolver> &resolvers()
{
    // Built on first call, so add() also works during static initialisation.
    static QHash<QString, QmlProviderRegistry::Resolver> r;
    return r;
}
constexpr auto ContainerProperty = "tessaronProviderContainer";
} // namespace

void QmlProviderRegistry::add(const QString &name, Resolver resolver)
{
    // A name added twice keeps the later resolver.
    resolvers().insert(name, std::move(resolver));
}

const QmlProviderRegistry::Resolver *QmlProviderRegistry::find(const QString &name)
{
    // The pointer returned leads into the hash, so a later add() may invalidate it.
    auto it = resolvers().constFind(name);
    return it == resolvers().cend() ? nullptr : &it.value();
}

void QmlProviderRegistry::setContainer(QQmlEngine &engine, ProviderContainer *container)
{
    engine.setProperty(ContainerProperty, QVariant::fromValue(static_cast<QObject *>(container)));
}

ProviderContainer *QmlProviderRegistry::container(const QQmlEngine *engine)
{
    if (!engine)
        return nullptr;
    return qobject_cast<ProviderContainer *>(engine->property(ContainerProperty).value<QObject *>());
}

ProviderWatch::ProviderWatch(QObject *parent) : QObject(parent) { }

ProviderWatch::~ProviderWatch() = default;

void ProviderWatch::setProvider(const QString &name)
{
    if (name == m_provider)
        return;
    m_provider = name;
    Q_EMIT providerChanged();
    resolve();
}

void ProviderWatch::setArg(const QVariant &arg)
{
    if (arg == m_arg)
        return;
    m_arg = arg;
    Q_EMIT argChanged();
    resolve();
}

void ProviderWatch::componentComplete()
{
    m_complete = true;
    resolve();
}

void ProviderWatch::resolve()
{
    // QML sets provider and arg one at a time; waiting avoids resolving a name with its arg still
    // unset.
    if (!m_complete)
        return;
    auto *container = QmlProviderRegistry::container(qmlEngine(this));
    const auto *resolver = QmlProviderRegistry::find(m_provider);
    QmlProviderUse next;
    if (container && resolver)
        next = (*resolver)(*container, m_arg);
    else
        qWarning("ProviderWatch: no provider named %s", qUtf8Printable(m_provider));
    const bool changed = next.object != m_use.object;
    m_use = std::move(next);
    // Connected once, even when the name is unknown, so repeated resolves don't stack connections.
    if (container && !m_invalidated)
        m_invalidated = connect(container, &ProviderContainer::invalidated, this, [this] { resolve(); });
    if (changed)
        Q_EMIT valueChanged();
}

} // namespace tessaron
