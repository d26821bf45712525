#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

namespace tessaron {

class ProviderContainer;
class Ref;

enum class ProviderLifetime {
    AutoDispose, // disposed once its last user has gone (at the next event-loop turn)
    KeepAlive, // kept until the container ends or it is invalidated
};

// Identifies one provider, or one member of a family (the family and its key).
struct ProviderKey {
    const void *id = nullptr;
    QString arg;
    bool operator==(const ProviderKey &) const = default;
    bool operator<(const ProviderKey &other) const
    {
        return id != other.id ? std::less<const void *>()(id, other.id) : arg < other.arg;
    }
};

using ErasedFactory = std::function<std::shared_ptr<void>(Ref &)>;

// What a provider made at run time owns (a family's member, a provider whose
// factory captures): its family key, name and factory.
struct ProviderRuntime {
    QString arg;
    QString name;
    ErasedFactory factory;
    std::shared_ptr<const void> familyArg;
};

// A provider declared in a header is an inline constant that every unit
// including the header holds. Made of plain data and constant-initialised, it
// costs a unit that never reads it no code at all: no initialiser, no
// destructor, no factory (a destructor to run at exit would make each unit
// emit the provider and everything its factory calls).
class ProviderBase {
public:
    // How a provider makes its value (from the addresses of its dependencies'
    // providers, or with its own function).
    using MakeFunction = std::shared_ptr<void> (*)(Ref &, const ProviderBase &self);
    static constexpr std::size_t maxDependencies = 16;

    ProviderKey key() const { return m_runtime ? ProviderKey {m_id, m_runtime->arg} : ProviderKey {m_id, {}}; }
    QString name() const;
    ProviderLifetime lifetime() const { return m_lifetime; }
    // Makes the value with the provider's own factory.
    std::shared_ptr<void> make(Ref &ref) const;
    // The family argument of a family member, else null.
    const void *familyArg() const { return m_runtime ? m_runtime->familyArg.get() : nullptr; }
    const void *const *dependencies() const { return m_dependencies.data(); }

protected:
    constexpr ProviderBase(const void *id, const char *name, ProviderLifetime lifetime, MakeFunction make,
        std::initializer_list<const void *> dependencies)
        : m_id(id), m_name(name), m_lifetime(lifetime), m_make(make)
    {
        std::size_t i = 0;
        for (const void *dependency : dependencies)
            m_dependencies[i++] = dependency;
    }
    constexpr ProviderBase(const void *id, ProviderLifetime lifetime) : m_id(id), m_lifetime(lifetime) { }
    ProviderBase(const ProviderBase &) = default;
    ProviderBase &operator=(const ProviderBase &) = delete;
    void setRuntime(const ProviderRuntime *runtime) { m_runtime = runtime; }

private:
    const void *m_id;
    const char *m_name = nullptr;
    ProviderLifetime m_lifetime;
    MakeFunction m_make = nullptr;
    const ProviderRuntime *m_runtime = nullptr;
    std::array<const void *, maxDependencies> m_dependencies {};
};

// A provider of one shared value of type T, created on first use. Providers are
// declared once (usually as inline constants beside the class they provide)
// and identified by their address.
template <typename T> class Provider : public ProviderBase {
public:
    using Factory = std::function<std::shared_ptr<T>(Ref &)>;

    // A factory that captures nothing; one that does makes a DynamicProvider.
    template <typename F>
    requires std::is_empty_v<F> && std::is_default_constructible_v<F> && std::is_convertible_v<
        std::invoke_result_t<const F &, Ref &>, std::shared_ptr<T>>
    constexpr Provider(const char *name, F, ProviderLifetime lifetime = ProviderLifetime::AutoDispose)
        : ProviderBase(this, name, lifetime, &makeWith<F>, {})
    {
    }

    // A plain function of the Ref.
    constexpr Provider(const char *name, std::shared_ptr<T> (*factory)(Ref &),
        ProviderLifetime lifetime = ProviderLifetime::AutoDispose)
        : ProviderBase(this, name, lifetime, &makeWithFunction, {}), m_function(factory)
    {
    }

    // What construct() makes.
    constexpr Provider(const char *name, ProviderLifetime lifetime, MakeFunction make,
        std::initializer_list<const void *> dependencies)
        : ProviderBase(this, name, lifetime, make, dependencies)
    {
    }

    Provider(const Provider &) = delete;
    Provider &operator=(const Provider &) = delete;

protected:
    constexpr Provider(const void *id, ProviderLifetime lifetime) : ProviderBase(id, lifetime) { }
    // A DynamicProvider's move: the same identity and runtime data.
    Provider(const Provider &other, std::nullptr_t) : ProviderBase(other), m_function(other.m_function) { }

private:
    template <typename F> static std::shared_ptr<void> makeWith(Ref &ref, const ProviderBase &)
    {
        std::shared_ptr<T> value = F {}(ref);
        return value;
    }
    static std::shared_ptr<void> makeWithFunction(Ref &ref, const ProviderBase &self)
    {
        return static_cast<const Provider &>(self).m_function(ref);
    }

    std::shared_ptr<T> (*m_function)(Ref &) = nullptr;
};

// A provider made at run time, which owns its name and factory: a family's
// member, or a provider whose factory captures (a test's counter).
template <typename T> class DynamicProvider : public Provider<T> {
public:
    template <typename F>
    requires std::is_convertible_v<std::invoke_result_t<const F &, Ref &>, std::shared_ptr<T>> DynamicProvider(
        QString name, F factory, ProviderLifetime lifetime = ProviderLifetime::AutoDispose)
        : DynamicProvider(this, {}, std::move(name), std::move(factory), lifetime)
    {
    }

    // Family members and moved providers keep the identity they were made with.
    template <typename F>
    requires std::is_convertible_v<std::invoke_result_t<const F &, Ref &>, std::shared_ptr<T>> DynamicProvider(
        const void *id, QString arg, QString name, F factory, ProviderLifetime lifetime)
        : Provider<T>(id, lifetime),
          m_runtime(new ProviderRuntime {std::move(arg), std::move(name), erase(std::move(factory)), {}})
    {
        this->setRuntime(m_runtime.get());
    }

    DynamicProvider(DynamicProvider &&other) noexcept
        : Provider<T>(other, nullptr), m_runtime(std::move(other.m_runtime))
    {
    }
    DynamicProvider &operator=(DynamicProvider &&) = delete;

    void setFamilyArg(std::shared_ptr<const void> arg) { m_runtime->familyArg = std::move(arg); }

private:
    // One wrapper around the callable itself, not around a Factory made of it.
    template <typename F> static ErasedFactory erase(F factory)
    {
        return [f = std::move(factory)](Ref &ref) -> std::shared_ptr<void> {
            std::shared_ptr<T> value = f(ref);
            return value;
        };
    }

    std::unique_ptr<ProviderRuntime> m_runtime;
};

// The key text of a family argument.
inline QString providerKey(const QString &arg)
{
    return arg;
}
template <typename A>
requires std::is_arithmetic_v<A> QString providerKey(A arg)
{
    return QString::number(arg);
}

// Providers keyed by a value (a symbol, a query): each key has its own entry.
template <typename T, typename Arg> class ProviderFamily {
public:
    using Factory = std::function<std::shared_ptr<T>(Ref &, const Arg &)>;
    // How a member's value is made: from its key and the family's dependencies.
    using MakeFunction = std::shared_ptr<T> (*)(Ref &, const Arg &, const ProviderFamily &self);

    // Constant data, as a provider's: a header's family costs a unit that
    // never reads it nothing. The factory captures nothing.
    template <typename F>
    requires std::is_empty_v<F> && std::is_default_constructible_v<F> && std::is_convertible_v<
        std::invoke_result_t<const F &, Ref &, const Arg &>, std::shared_ptr<T>>
    constexpr ProviderFamily(const char *name, F, ProviderLifetime lifetime = ProviderLifetime::AutoDispose)
        : m_name(name), m_make(&makeWith<F>), m_lifetime(lifetime)
    {
    }
    // A plain function of the Ref and the key.
    constexpr ProviderFamily(const char *name, std::shared_ptr<T> (*factory)(Ref &, const Arg &),
        ProviderLifetime lifetime = ProviderLifetime::AutoDispose)
        : m_name(name), m_make(&makeWithFunction), m_lifetime(lifetime), m_function(factory)
    {
    }
    // What constructFamily() makes.
    constexpr ProviderFamily(const char *name, ProviderLifetime lifetime, MakeFunction make,
        std::initializer_list<const void *> dependencies)
        : m_name(name), m_make(make), m_lifetime(lifetime)
    {
        std::size_t i = 0;
        for (const void *dependency : dependencies)
            m_dependencies[i++] = dependency;
    }
    ProviderFamily(const ProviderFamily &) = delete;
    ProviderFamily &operator=(const ProviderFamily &) = delete;

    // A member made from the family, which must outlive it.
    DynamicProvider<T> operator()(const Arg &arg) const
    {
        const QString key = providerKey(arg);
        DynamicProvider<T> member(
            this, key, name() + QLatin1Char('(') + key + QLatin1Char(')'),
            [this, arg](Ref &ref) { return m_make(ref, arg, *this); }, m_lifetime);
        member.setFamilyArg(std::make_shared<const Arg>(arg));
        return member;
    }

    QString name() const { return QString::fromUtf8(m_name); }
    const void *const *dependencies() const { return m_dependencies.data(); }

private:
    template <typename F> static std::shared_ptr<T> makeWith(Ref &ref, const Arg &arg, const ProviderFamily &)
    {
        return F {}(ref, arg);
    }
    static std::shared_ptr<T> makeWithFunction(Ref &ref, const Arg &arg, const ProviderFamily &self)
    {
        return self.m_function(ref, arg);
    }

    const char *m_name;
    MakeFunction m_make;
    ProviderLifetime m_lifetime;
    std::shared_ptr<T> (*m_function)(Ref &, const Arg &) = nullptr;
    std::array<const void *, ProviderBase::maxDependencies> m_dependencies {};
};

// A user of a provider's value: while it lives the value is not auto-disposed.
// Moving it moves the use; destroying it ends the use.
template <typename T> class ProviderSubscription;
template <typename T> class Lazy;

// What a provider's factory sees: watch other providers (a dependency that
// keeps them alive and rebuilds this one when they are invalidated), read
// without depending, and register clean-up.
class Ref {
public:
    template <typename T> std::shared_ptr<T> watch(const Provider<T> &provider);
    template <typename T> std::shared_ptr<T> read(const Provider<T> &provider);
    // A dependency created on its first use rather than now. The graph records
    // it all the same: invalidating it rebuilds this provider.
    template <typename T> Lazy<T> lazy(const Provider<T> &provider);

    void onDispose(std::function<void()> callback);
    // Keeps an auto-dispose entry alive from now on.
    void keepAlive();
    // Keeps an auto-dispose entry alive until the returned function runs
    // (a timed cache); after that it goes once nobody uses it. The function
    // must not run after the entry was disposed: cancel what would run it
    // in onDispose.
    std::function<void()> keepAliveUntilReleased();
    // The container itself, for work that later runs against it as a whole.
    ProviderContainer &container() const { return m_container; }

private:
    friend class ProviderContainer;
    // The graph's edges, kept out of line: the entry map is not instantiated
    // in every unit that declares a provider.
    void recordWatch(const ProviderKey &dependency);
    void recordLazy(const ProviderKey &dependency);
    Ref(ProviderContainer &container, ProviderKey self) : m_container(container), m_self(std::move(self)) { }
    ProviderContainer &m_container;
    ProviderKey m_self;
};

class ProviderContainer : public QObject {
    Q_OBJECT
public:
    explicit ProviderContainer(QObject *parent = nullptr);
    ~ProviderContainer() override;

    // The value, created on first use. An auto-dispose value read without a
    // user is disposed at the next event-loop turn.
    template <typename T> std::shared_ptr<T> read(const Provider<T> &provider)
    {
        auto value = readErased(provider);
        return std::static_pointer_cast<T>(value);
    }

    template <typename T> ProviderSubscription<T> subscribe(const Provider<T> &provider);

    bool exists(const ProviderBase &provider) const;
    template <typename T, typename Arg> bool exists(const ProviderFamily<T, Arg> &family, const Arg &arg) const
    {
        return exists(family(arg));
    }

    // Disposes the value now; the next read creates it anew. Providers that
    // watch it are invalidated too.
    void invalidate(const ProviderBase &provider);

    // Replaces a provider's factory (tests, bootstrap). Must precede first use.
    template <typename T> void overrideProvider(const Provider<T> &provider, typename Provider<T>::Factory factory)
    {
        m_overrides[provider.key()]
            = [f = std::move(factory)](Ref &ref) { return std::static_pointer_cast<void>(f(ref)); };
    }
    template <typename T> void overrideWithValue(const Provider<T> &provider, std::shared_ptr<T> value)
    {
        overrideProvider<T>(provider, [value](Ref &) { return value; });
    }
    // Every member of a family.
    template <typename T, typename Arg>
    void overrideFamily(const ProviderFamily<T, Arg> &family, typename ProviderFamily<T, Arg>::Factory factory)
    {
        m_familyOverrides[&family] = [f = std::move(factory)](Ref &ref, const void *arg) {
            return std::static_pointer_cast<void>(f(ref, *static_cast<const Arg *>(arg)));
        };
    }

    // Disposes every auto-dispose value that has had no user since it was
    // scheduled (tests call this instead of spinning the event loop).
    void flushDisposals();

    // Number of live values (tests, diagnostics).
    int entryCount() const { return int(m_entries.size()); }

Q_SIGNALS:
    // A value was disposed by invalidate(); subscribers read it anew.
    void invalidated(const QString &providerName);

private:
    template <typename T> friend class ProviderSubscription;
    friend class Ref;

    struct Entry {
        std::shared_ptr<void> value;
        QString name;
        int users = 0;
        bool keepAlive = false;
        std::vector<std::function<void()>> onDispose;
        std::vector<ProviderKey> dependencies;
        std::vector<ProviderKey> lazyDependencies;
        std::set<ProviderKey> dependents;
    };

    template <typename T> friend class Lazy;

    std::shared_ptr<void> readErased(const ProviderBase &provider);
    Entry &ensure(const ProviderBase &provider);
    void addUser(const ProviderKey &key);
    void removeUser(const ProviderKey &key);
    void scheduleDisposal(const ProviderKey &key);
    void disposeValue(const ProviderKey &key, bool erase);
    void releaseKeepAlive(const ProviderKey &key);
    void forgetFailedCreation(const ProviderKey &key);
    // Drops the edges of one entry to what it was built from.
    void releaseDependencies(const ProviderKey &key, const std::vector<ProviderKey> &dependencies,
        const std::vector<ProviderKey> &lazyDependencies);

    std::map<ProviderKey, Entry> m_entries;
    std::map<ProviderKey, ErasedFactory> m_overrides;
    std::map<const void *, std::function<std::shared_ptr<void>(Ref &, const void *)>> m_familyOverrides;
    std::set<ProviderKey> m_pendingDisposals;
    std::set<ProviderKey> m_creating;
    bool m_disposalQueued = false;
    bool m_destroying = false;
};

template <typename T> class ProviderSubscription {
public:
    ProviderSubscription() = default;
    ProviderSubscription(ProviderContainer *container, ProviderKey key, std::shared_ptr<T> value)
        : m_container(container), m_key(std::move(key)), m_value(std::move(value))
    {
    }
    ProviderSubscription(const ProviderSubscription &) = delete;
    ProviderSubscription &operator=(const ProviderSubscription &) = delete;
    ProviderSubscription(ProviderSubscription &&other) noexcept { *this = std::move(other); }
    ProviderSubscription &operator=(ProviderSubscription &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_container = std::exchange(other.m_container, nullptr);
            m_key = other.m_key;
            m_value = std::move(other.m_value);
        }
        return *this;
    }
    ~ProviderSubscription() { reset(); }

    // The value held when subscribing (it stays valid while held, even if the
    // provider is invalidated meanwhile).
    T *get() const { return m_value.get(); }
    T *operator->() const { return m_value.get(); }
    const std::shared_ptr<T> &shared() const { return m_value; }
    explicit operator bool() const { return bool(m_value); }

    // Lets go of the value without telling a container that has gone.
    void abandon()
    {
        m_container = nullptr;
        m_value.reset();
    }

    void reset()
    {
        if (m_container)
            m_container->removeUser(m_key);
        m_container = nullptr;
        m_value.reset();
    }

private:
    ProviderContainer *m_container = nullptr;
    ProviderKey m_key;
    std::shared_ptr<T> m_value;
};

template <typename T> ProviderSubscription<T> ProviderContainer::subscribe(const Provider<T> &provider)
{
    auto value = std::static_pointer_cast<T>(readErased(provider));
    addUser(provider.key());
    return ProviderSubscription<T>(this, provider.key(), std::move(value));
}

template <typename T> std::shared_ptr<T> Ref::watch(const Provider<T> &provider)
{
    auto value = m_container.read(provider);
    recordWatch(provider.key());
    return value;
}

template <typename T> std::shared_ptr<T> Ref::read(const Provider<T> &provider)
{
    return m_container.read(provider);
}

// A dependency that is created on first use. Once used it stays in use while
// this object lives; it is empty once its container has gone.
template <typename T> class Lazy {
public:
    Lazy(ProviderContainer &container, const Provider<T> &provider) : m_container(&container), m_provider(&provider) { }

    Lazy(Lazy &&) noexcept = default;
    Lazy &operator=(Lazy &&) noexcept = default;
    ~Lazy()
    {
        if (!m_container)
            m_use.abandon();
    }

    T *get() const
    {
        if (!m_use && m_container)
            m_use = m_container->subscribe(*m_provider);
        return m_container ? m_use.get() : nullptr;
    }
    T *operator->() const { return get(); }
    T &operator*() const { return *get(); }

private:
    QPointer<ProviderContainer> m_container;
    const Provider<T> *m_provider;
    mutable ProviderSubscription<T> m_use;
};

template <typename T> Lazy<T> Ref::lazy(const Provider<T> &provider)
{
    recordLazy(provider.key());
    return Lazy<T>(m_container, provider);
}

// A dependency handed to a constructor, as a reference or a shared pointer.
template <typename T> class Injected {
public:
    explicit Injected(std::shared_ptr<T> value) : m_value(std::move(value)) { }
    operator T &() const { return *m_value; }
    template <typename U>
    requires std::is_convertible_v<std::shared_ptr<T>, std::shared_ptr<U>>
    operator std::shared_ptr<U>() const { return m_value; }

private:
    std::shared_ptr<T> m_value;
};

// Marks a dependency of construct() as lazy: the constructor takes a Lazy<T>.
template <typename T> struct LazyDependency {
    const Provider<T> *provider;
};
template <typename T> constexpr LazyDependency<T> lazy(const Provider<T> &provider)
{
    return {&provider};
}

namespace detail {
template <typename T> constexpr const Provider<T> *dependencyHandle(const Provider<T> &provider)
{
    return &provider;
}
template <typename T> constexpr LazyDependency<T> dependencyHandle(const LazyDependency<T> &dependency)
{
    return dependency;
}
template <typename T> Injected<T> resolveDependency(Ref &ref, const Provider<T> *provider)
{
    return Injected<T>(ref.watch(*provider));
}
template <typename T> Lazy<T> resolveDependency(Ref &ref, const LazyDependency<T> &dependency)
{
    return ref.lazy(*dependency.provider);
}

// A dependency of construct() as the address of its provider, and back.
template <typename Handle> struct ErasedDependency;
template <typename T> struct ErasedDependency<const Provider<T> *> {
    static constexpr const void *erase(const Provider<T> *provider) { return provider; }
    static Injected<T> resolve(Ref &ref, const void *provider)
    {
        return resolveDependency(ref, static_cast<const Provider<T> *>(provider));
    }
};
template <typename T> struct ErasedDependency<LazyDependency<T>> {
    static constexpr const void *erase(const LazyDependency<T> &dependency) { return dependency.provider; }
    static Lazy<T> resolve(Ref &ref, const void *provider)
    {
        return resolveDependency(ref, LazyDependency<T> {static_cast<const Provider<T> *>(provider)});
    }
};
template <typename Dependency>
using ErasedDependencyOf = ErasedDependency<decltype(dependencyHandle(std::declval<const Dependency &>()))>;

// What a made value holds on to: an injected dependency; not a lazy one (it
// holds its own use) or a family key.
template <typename T> std::shared_ptr<const void> keptDependency(const Injected<T> &dependency)
{
    return std::shared_ptr<T>(dependency);
}
template <typename A> std::shared_ptr<const void> keptDependency(const A &)
{
    return nullptr;
}

// A value that holds the dependencies it was made from (destroyed after it):
// whoever holds the value (a task still running after its container has gone)
// holds them too. Out of line, so that its shared pointer's control block is
// made once rather than for every type in every unit.
std::shared_ptr<void> keepingDependencies(
    void *value, void (*destroy)(void *), std::vector<std::shared_ptr<const void>> dependencies);
template <typename T> void destroyValue(void *value)
{
    delete static_cast<T *>(value);
}

template <typename T, typename... Args> std::shared_ptr<T> makeKeeping(Args &&...args)
{
    if constexpr (requires(T & value) { value.weak_from_this(); }) {
        return std::make_shared<T>(std::forward<Args>(args)...);
    } else {
        std::vector<std::shared_ptr<const void>> dependencies;
        dependencies.reserve(sizeof...(Args));
        (dependencies.push_back(keptDependency(args)), ...);
        T *value = new T(std::forward<Args>(args)...);
        return std::static_pointer_cast<T>(keepingDependencies(value, &destroyValue<T>, std::move(dependencies)));
    }
}

template <typename T, typename... Erased, std::size_t... I>
std::shared_ptr<void> makeFromDependencies(Ref &ref, const void *const *dependencies, std::index_sequence<I...>)
{
    return makeKeeping<T>(Erased::resolve(ref, dependencies[I])...);
}
template <typename T, typename... Erased> std::shared_ptr<void> makeDeclared(Ref &ref, const ProviderBase &self)
{
    return makeFromDependencies<T, Erased...>(ref, self.dependencies(), std::index_sequence_for<Erased...> {});
}
} // namespace detail

// The one way to declare a provider: its value is made from its constructor's
// dependencies, which the container watches (rebuilding this value when one
// is invalidated); the value holds them, so they live as long as it does. A dependency is
// another provider, or lazy(provider) for one made on first use.
//   inline const auto rsiFilterProvider = construct<RsiFilterNotifier>(
//       "rsiFilterProvider", ProviderLifetime::AutoDispose, rsiFilterRepositoryProvider, clockProvider);
template <typename T, typename... Deps>
constexpr Provider<T> construct(const char *name, ProviderLifetime lifetime, const Deps &...dependencies)
{
    static_assert(sizeof...(Deps) <= ProviderBase::maxDependencies, "raise ProviderBase::maxDependencies");
    return Provider<T>(name, lifetime, &detail::makeDeclared<T, detail::ErasedDependencyOf<Deps>...>,
        {detail::ErasedDependencyOf<Deps>::erase(detail::dependencyHandle(dependencies))...});
}

namespace detail {
template <typename T, typename Arg, typename... Erased, std::size_t... I>
std::shared_ptr<T> makeMemberFromDependencies(
    Ref &ref, const Arg &key, const void *const *dependencies, std::index_sequence<I...>)
{
    return makeKeeping<T>(key, Erased::resolve(ref, dependencies[I])...);
}
template <typename T, typename Arg, typename... Erased>
std::shared_ptr<T> makeDeclaredMember(Ref &ref, const Arg &key, const ProviderFamily<T, Arg> &family)
{
    return makeMemberFromDependencies<T, Arg, Erased...>(
        ref, key, family.dependencies(), std::index_sequence_for<Erased...> {});
}
} // namespace detail

// The same for a family: the constructor takes the key first.
template <typename T, typename Arg, typename... Deps>
constexpr ProviderFamily<T, Arg> constructFamily(
    const char *name, ProviderLifetime lifetime, const Deps &...dependencies)
{
    static_assert(sizeof...(Deps) <= ProviderBase::maxDependencies, "raise ProviderBase::maxDependencies");
    return ProviderFamily<T, Arg>(name, lifetime,
        &detail::makeDeclaredMember<T, Arg, detail::ErasedDependencyOf<Deps>...>,
        {detail::ErasedDependencyOf<Deps>::erase(detail::dependencyHandle(dependencies))...});
}

static_assert(
    std::is_trivially_destructible_v<Provider<int>> && std::is_trivially_destructible_v<ProviderFamily<int, int>>,
    "a header's provider must cost a unit nothing");

} // namespace tessaron
