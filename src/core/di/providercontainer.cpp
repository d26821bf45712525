#include "core/di/providercontainer.h"

#include <QMetaObject>

#include <map>
#include <vector>

namespace tessaron {
namespace {

// The names an invalidation is dropping, per container, told only once the
// whole cascade has run: a user that takes a value anew on hearing of one
// would otherwise build it on a dependency that is about to go, and that
// value would outlive the invalidation.
struct InvalidationCascade {
    int depth = 0;
    std::vector<QString> names;
};

std::map<const ProviderContainer *, InvalidationCascade> &cascades()
{
    static std::map<const ProviderContainer *, InvalidationCascade> running;
    return running;
}

// Destroys the value, then the dependencies it was made from.
struct DependencyKeeper {
    void (*destroy)(void *);
    std::vector<std::shared_ptr<const void>> dependencies;
    void operator()(void *value)
    {
        destroy(value);
        dependencies.clear();
    }
};

} // namespace

QString ProviderBase::name() const
{
    return m_runtime ? m_runtime->name : QString::fromUtf8(m_name);
}

std::shared_ptr<void> ProviderBase::make(Ref &ref) const
{
    return m_make ? m_make(ref, *this) : m_runtime->factory(ref);
}

namespace detail {
std::shared_ptr<void> keepingDependencies(
    void *value, void (*destroy)(void *), std::vector<std::shared_ptr<const void>> dependencies)
{
    return std::shared_ptr<void>(value, DependencyKeeper {destroy, std::move(dependencies)});
}
} // namespace detail

void Ref::recordWatch(const ProviderKey &dependency)
{
    auto &self = m_container.m_entries[m_self];
    self.dependencies.push_back(dependency);
    m_container.addUser(dependency);
    m_container.m_entries[dependency].dependents.insert(m_self);
}

void Ref::recordLazy(const ProviderKey &dependency)
{
    m_container.m_entries[m_self].lazyDependencies.push_back(dependency);
    m_container.m_entries[dependency].dependents.insert(m_self);
}

void Ref::onDispose(std::function<void()> callback)
{
    m_container.m_entries[m_self].onDispose.push_back(std::move(callback));
}

void Ref::keepAlive()
{
    m_container.m_entries[m_self].keepAlive = true;
}

std::function<void()> Ref::keepAliveUntilReleased()
{
    keepAlive();
    return [container = QPointer<ProviderContainer>(&m_container), key = m_self] {
        if (container)
            container->releaseKeepAlive(key);
    };
}

ProviderContainer::ProviderContainer(QObject *parent) : QObject(parent) { }

void ProviderContainer::releaseKeepAlive(const ProviderKey &key)
{
    auto it = m_entries.find(key);
    if (it == m_entries.end() || !it->second.keepAlive)
        return;
    it->second.keepAlive = false;
    if (it->second.users == 0)
        scheduleDisposal(key);
}

ProviderContainer::~ProviderContainer()
{
    m_destroying = true;
    // Dependents first: dispose in reverse creation order is not tracked, so
    // repeatedly dispose entries that nobody else depends on.
    while (!m_entries.empty()) {
        auto it = std::find_if(
            m_entries.begin(), m_entries.end(), [](const auto &e) { return e.second.dependents.empty(); });
        if (it == m_entries.end())
            it = m_entries.begin();
        disposeValue(it->first, true);
    }
}

ProviderContainer::Entry &ProviderContainer::ensure(const ProviderBase &provider)
{
    const ProviderKey key = provider.key();
    auto found = m_entries.find(key);
    if (found != m_entries.end() && found->second.value)
        return found->second;
    if (m_creating.contains(key))
        qFatal("Provider cycle at %s", qUtf8Printable(provider.name()));

    m_creating.insert(key);
    Entry &entry = m_entries[key];
    entry.name = provider.name();
    entry.keepAlive = provider.lifetime() == ProviderLifetime::KeepAlive;
    Ref ref(*this, key);
    std::shared_ptr<void> value;
    try {
        if (auto o = m_overrides.find(key); o != m_overrides.end())
            value = o->second(ref);
        else if (auto f = m_familyOverrides.find(key.id); f != m_familyOverrides.end() && provider.familyArg())
            value = f->second(ref, provider.familyArg());
        else
            value = provider.make(ref);
    } catch (...) {
        m_creating.erase(key);
        forgetFailedCreation(key);
        throw;
    }
    m_creating.erase(key);
    Entry &created = m_entries[key];
    created.value = std::move(value);
    if (created.users == 0)
        scheduleDisposal(key);
    return created;
}

std::shared_ptr<void> ProviderContainer::readErased(const ProviderBase &provider)
{
    return ensure(provider).value;
}

bool ProviderContainer::exists(const ProviderBase &provider) const
{
    auto it = m_entries.find(provider.key());
    return it != m_entries.end() && it->second.value;
}

void ProviderContainer::addUser(const ProviderKey &key)
{
    ++m_entries[key].users;
    m_pendingDisposals.erase(key);
}

void ProviderContainer::removeUser(const ProviderKey &key)
{
    auto it = m_entries.find(key);
    if (it == m_entries.end())
        return;
    if (--it->second.users <= 0) {
        it->second.users = 0;
        scheduleDisposal(key);
    }
}

void ProviderContainer::scheduleDisposal(const ProviderKey &key)
{
    if (m_destroying)
        return;
    m_pendingDisposals.insert(key);
    if (m_disposalQueued)
        return;
    m_disposalQueued = true;
    QMetaObject::invokeMethod(
        this, [this] { flushDisposals(); }, Qt::QueuedConnection);
}

void ProviderContainer::flushDisposals()
{
    m_disposalQueued = false;
    while (!m_pendingDisposals.empty()) {
        const ProviderKey key = *m_pendingDisposals.begin();
        m_pendingDisposals.erase(m_pendingDisposals.begin());
        auto it = m_entries.find(key);
        if (it == m_entries.end() || it->second.users > 0 || it->second.keepAlive)
            continue;
        // Whatever still points here holds a lazy handle it has not used (a
        // use would be a user): nothing was built on this value, so those
        // dependents stay, and keep their edge for a later invalidation.
        auto dependents = std::exchange(it->second.dependents, {});
        disposeValue(key, true);
        if (!dependents.empty())
            m_entries[key].dependents = std::move(dependents);
    }
}

void ProviderContainer::forgetFailedCreation(const ProviderKey &key)
{
    // No value was made, so nothing built on it needs disposing: only the
    // edges its factory recorded before it failed are dropped. Providers that
    // hold an edge to it (lazy users, subscribers) keep the entry.
    auto it = m_entries.find(key);
    if (it == m_entries.end())
        return;
    auto dependencies = std::exchange(it->second.dependencies, {});
    auto lazyDependencies = std::exchange(it->second.lazyDependencies, {});
    auto callbacks = std::exchange(it->second.onDispose, {});
    if (it->second.users == 0 && it->second.dependents.empty())
        m_entries.erase(it);
    for (auto cb = callbacks.rbegin(); cb != callbacks.rend(); ++cb)
        (*cb)();
    releaseDependencies(key, dependencies, lazyDependencies);
}

void ProviderContainer::releaseDependencies(const ProviderKey &key, const std::vector<ProviderKey> &dependencies,
    const std::vector<ProviderKey> &lazyDependencies)
{
    for (const auto &dependency : dependencies) {
        if (auto dep = m_entries.find(dependency); dep != m_entries.end())
            dep->second.dependents.erase(key);
        removeUser(dependency);
    }
    for (const auto &dependency : lazyDependencies) {
        auto dep = m_entries.find(dependency);
        if (dep == m_entries.end())
            continue;
        dep->second.dependents.erase(key);
        // An edge to a dependency never made leaves an empty entry behind.
        if (!dep->second.value && dep->second.users == 0 && dep->second.dependents.empty())
            m_entries.erase(dep);
    }
}

void ProviderContainer::invalidate(const ProviderBase &provider)
{
    const ProviderKey key = provider.key();
    auto it = m_entries.find(key);
    if (it == m_entries.end() || !it->second.value)
        return;
    const QString name = it->second.name;
    ++cascades()[this].depth;
    disposeValue(key, false);
    InvalidationCascade &cascade = cascades()[this];
    cascade.names.push_back(name);
    if (--cascade.depth > 0)
        return;
    const std::vector<QString> names = std::move(cascade.names);
    cascades().erase(this);
    for (const QString &dropped : names)
        Q_EMIT invalidated(dropped);
}

void ProviderContainer::disposeValue(const ProviderKey &keyRef, bool erase)
{
    // The caller's key may live inside the entry that is erased below.
    const ProviderKey key = keyRef;
    auto it = m_entries.find(key);
    if (it == m_entries.end())
        return;

    // Providers that watch this one are built on the old value: drop them too.
    const auto dependents = std::exchange(it->second.dependents, {});
    for (const auto &dependent : dependents) {
        if (m_entries.contains(dependent) && m_entries[dependent].value) {
            const QString name = m_entries[dependent].name;
            disposeValue(dependent, false);
            if (m_destroying)
                continue;
            if (auto cascade = cascades().find(this); cascade != cascades().end() && cascade->second.depth > 0)
                cascade->second.names.push_back(name);
            else
                Q_EMIT invalidated(name);
        }
    }

    it = m_entries.find(key);
    if (it == m_entries.end())
        return;
    auto callbacks = std::exchange(it->second.onDispose, {});
    auto dependencies = std::exchange(it->second.dependencies, {});
    auto lazyDependencies = std::exchange(it->second.lazyDependencies, {});
    auto value = std::exchange(it->second.value, nullptr);
    const int users = it->second.users;
    if (erase || users == 0)
        m_entries.erase(it);

    for (auto cb = callbacks.rbegin(); cb != callbacks.rend(); ++cb)
        (*cb)();
    value.reset();
    releaseDependencies(key, dependencies, lazyDependencies);
}

} // namespace tessaron

#include "moc_providercontainer.cpp"
