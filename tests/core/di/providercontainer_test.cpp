/*
 * Tests how the provider container makes values on request, shares them, disposes of unused ones,
 * rebuilds them after an invalidation, overrides them and assembles them from constructor
 * dependencies. File-scope providers describe how values are made, and each test makes its own
 * container, so no built value passes from one test to the next. Two global counters link the
 * provider lambdas to the assertions. Disposal of an unused value is deferred, so a test runs the
 * event loop or calls flushDisposals before it checks what is gone and what was kept.
 */
#include "core/di/providercontainer.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The pointer is optional: a Counter made without it dies uncounted, as those of derivedProvider
// and familyProvider do.
struct Counter {
    explicit Counter(int v, int *disposed = nullptr) : value(v), disposedCount(disposed) { }
    ~Counter()
    {
        if (disposedCount)
            ++*disposedCount;
    }
    int value;
    int *disposedCount;
};

// g_created counts builds of baseProvider alone, while g_disposed is shared by baseProvider,
// keptProvider and lateProvider.
int g_created = 0;
int g_disposed = 0;

// The value is the number of the build: the first in a test holds 1, the one made after an
// invalidation 2. Tests tell a rebuilt value from an old one by it.
const Provider<Counter> baseProvider("baseProvider", [](Ref &) {
    ++g_created;
    return std::make_shared<Counter>(g_created, &g_disposed);
});

const Provider<Counter> keptProvider(
    "keptProvider", [](Ref &) { return std::make_shared<Counter>(7, &g_disposed); }, ProviderLifetime::KeepAlive);

// watch records a dependency besides returning the value, so invalidating baseProvider drops this
// value too. Build 1 of the base gives 10 here, build 2 gives 20.
const Provider<Counter> derivedProvider("derivedProvider", [](Ref &ref) {
    auto base = ref.watch(baseProvider);
    return std::make_shared<Counter>(base->value * 10);
});

// The value is the length of the key, so "NABIL" gives 5.
const ProviderFamily<Counter, QString> familyProvider(
    "familyProvider", [](Ref &, const QString &symbol) { return std::make_shared<Counter>(int(symbol.size())); });

class ProviderContainerTest : public ::testing::Test {
protected:
    // The counters outlive each test, and the values expected from baseProvider count from zero.
    void SetUp() override { g_created = g_disposed = 0; }
};

} // namespace

TEST_F(ProviderContainerTest, Read_CreatesOnceAndSharesTheValue)
{
    ProviderContainer c;
    auto sub = c.subscribe(baseProvider);
    EXPECT_EQ(c.read(baseProvider).get(), sub.get());
    EXPECT_EQ(g_created, 1);
}

TEST_F(ProviderContainerTest, AutoDispose_LastUserGone_DisposedAtNextTurn)
{
    ProviderContainer c;
    {
        auto sub = c.subscribe(baseProvider);
        EXPECT_TRUE(c.exists(baseProvider));
    }
    EXPECT_TRUE(c.exists(baseProvider)) << "disposal waits for the event loop";
    // This goes through the event loop instead of flushDisposals, to show that the container
    // schedules the disposal by itself.
    QCoreApplication::processEvents();
    EXPECT_FALSE(c.exists(baseProvider));
    EXPECT_EQ(g_disposed, 1);
}

TEST_F(ProviderContainerTest, AutoDispose_NewUserBeforeTurn_KeepsTheValue)
{
    ProviderContainer c;
    auto first = c.subscribe(baseProvider);
    // A raw pointer adds no owner. The check on g_created backs up the comparison, since a new
    // Counter could land at the same address.
    Counter *value = first.get();
    first.reset();
    // The disposal is already pending here, so the flush has to notice that the value is in use
    // again.
    auto second = c.subscribe(baseProvider);
    c.flushDisposals();
    EXPECT_EQ(second.get(), value);
    EXPECT_EQ(g_created, 1);
}

TEST_F(ProviderContainerTest, KeepAlive_SurvivesWithoutUsers)
{
    ProviderContainer c;
    {
        auto sub = c.subscribe(keptProvider);
    }
    // Without the flush the check would pass for an auto-dispose value as well, because that one
    // also exists until its disposal is run.
    c.flushDisposals();
    EXPECT_TRUE(c.exists(keptProvider));
}

TEST_F(ProviderContainerTest, Exists_DoesNotCreate)
{
    ProviderContainer c;
    EXPECT_FALSE(c.exists(baseProvider));
    EXPECT_EQ(g_created, 0);
}

TEST_F(ProviderContainerTest, Invalidate_RebuildsItAndItsWatchers)
{
    ProviderContainer c;
    auto derived = c.subscribe(derivedProvider);
    EXPECT_EQ(derived->value, 10);
    QStringList invalidated;
    QObject::connect(&c, &ProviderContainer::invalidated, [&](const QString &n) { invalidated << n; });

    c.invalidate(baseProvider);

    EXPECT_TRUE(invalidated.contains("derivedProvider"));
    EXPECT_EQ(derived->value, 10) << "a held value stays valid";
    // The read builds both anew: the base is now build 2, and 2 * 10 = 20.
    EXPECT_EQ(c.read(derivedProvider)->value, 20);
    EXPECT_EQ(g_created, 2);
}

// A user that takes the value anew whenever it hears of an invalidation (as
// a QML watch does) gets one built on the new dependency, and the next
// invalidation reaches that value too.
TEST_F(ProviderContainerTest, Invalidate_AUserResubscribingOnTheSignalGetsAValueBuiltAfresh)
{
    ProviderContainer c;
    auto use = c.subscribe(derivedProvider);
    // The lambda ignores the name the signal carries and resubscribes on each emission. Assigning
    // to use also drops the old subscription while invalidate is still running.
    QObject::connect(&c, &ProviderContainer::invalidated, [&] { use = c.subscribe(derivedProvider); });

    c.invalidate(baseProvider);
    EXPECT_EQ(use->value, 20);
    c.invalidate(baseProvider);
    EXPECT_EQ(use->value, 30) << "the value taken during the first invalidation went with the second";
    // One build at the start and one for each invalidation: the values go 10, 20, 30, and
    // resubscribing causes no extra build of the base.
    EXPECT_EQ(g_created, 3);
}

TEST_F(ProviderContainerTest, Watch_KeepsDependencyAliveUntilWatcherGoes)
{
    ProviderContainer c;
    {
        auto derived = c.subscribe(derivedProvider);
        // Nobody subscribes to the base directly, so only the watch made by the derived value can
        // save it from this flush.
        c.flushDisposals();
        EXPECT_TRUE(c.exists(baseProvider));
    }
    c.flushDisposals();
    // The base falls out of use only when the derived value goes, so a second flush allows for a
    // disposal queued during the first.
    c.flushDisposals();
    EXPECT_FALSE(c.exists(derivedProvider));
    EXPECT_FALSE(c.exists(baseProvider));
}

TEST_F(ProviderContainerTest, Family_OneEntryPerKey)
{
    ProviderContainer c;
    auto nabil = c.subscribe(familyProvider(QStringLiteral("NABIL")));
    auto nic = c.subscribe(familyProvider(QStringLiteral("NICA")));
    EXPECT_EQ(nabil->value, 5);
    EXPECT_EQ(nic->value, 4);
    EXPECT_EQ(c.read(familyProvider(QStringLiteral("NABIL"))).get(), nabil.get());
    EXPECT_TRUE(c.exists(familyProvider, QStringLiteral("NICA")));
    // "HIDCL" is as long as "NABIL" and would give the same value, so this shows that entries are
    // found by key.
    EXPECT_FALSE(c.exists(familyProvider, QStringLiteral("HIDCL")));
}

TEST_F(ProviderContainerTest, Overrides_ReplaceProviderAndFamily)
{
    ProviderContainer c;
    c.overrideWithValue(baseProvider, std::make_shared<Counter>(3));
    c.overrideFamily(
        familyProvider, [](Ref &, const QString &s) { return std::make_shared<Counter>(100 + int(s.size())); });

    // The derived provider is not overridden itself; it watches the replaced base, so 3 * 10 = 30.
    // The family gives 100 + 2 = 102 for "AB", and g_created stays 0 because the base's own lambda
    // is bypassed.
    EXPECT_EQ(c.read(derivedProvider)->value, 30);
    EXPECT_EQ(c.read(familyProvider(QStringLiteral("AB")))->value, 102);
    EXPECT_EQ(g_created, 0);
}

TEST_F(ProviderContainerTest, Dispose_RunsOnDisposeCallbacks)
{
    // Declared before the container because the callback writes to it by reference while the
    // container is being destroyed.
    bool cleaned = false;
    const DynamicProvider<Counter> withCleanup("withCleanup", [&](Ref &ref) {
        ref.onDispose([&] { cleaned = true; });
        return std::make_shared<Counter>(1);
    });
    {
        ProviderContainer c;
        (void)c.read(withCleanup);
        EXPECT_FALSE(cleaned);
    }
    EXPECT_TRUE(cleaned);
}

namespace {

// A value made from its constructor's dependencies: one by reference, one as
// a shared pointer, and one made on first use.
struct Assembled {
    Assembled(Counter &base, std::shared_ptr<Counter> kept, Lazy<Counter> later)
        : base(base), kept(std::move(kept)), later(std::move(later))
    {
    }
    // A reference owns nothing by itself; construct sees to it that this Counter lives as long as
    // the Assembled does.
    Counter &base;
    std::shared_ptr<Counter> kept;
    Lazy<Counter> later;
};

const Provider<Counter> lateProvider("lateProvider", [](Ref &) { return std::make_shared<Counter>(99, &g_disposed); });

// The providers stand in the order of the constructor's parameters.
const auto assembledProvider = construct<Assembled>(
    "assembledProvider", ProviderLifetime::AutoDispose, baseProvider, keptProvider, lazy(lateProvider));

struct Keyed {
    // The family's key comes first, then the dependencies in the order constructFamily lists them.
    Keyed(const QString &symbol, Counter &base) : symbol(symbol), base(base) { }
    QString symbol;
    Counter &base;
};

const auto keyedProvider
    = constructFamily<Keyed, QString>("keyedProvider", ProviderLifetime::AutoDispose, baseProvider);

} // namespace

TEST_F(ProviderContainerTest, Construct_WatchesItsDependenciesAndKeepsThemAlive)
{
    ProviderContainer c;
    {
        auto assembled = c.subscribe(assembledProvider);
        EXPECT_EQ(&assembled->base, c.read(baseProvider).get());
        EXPECT_EQ(assembled->kept.get(), c.read(keptProvider).get());
        c.flushDisposals();
        EXPECT_TRUE(c.exists(baseProvider)) << "a dependency lives while its dependent does";

        c.invalidate(baseProvider);
        // The old value is still held here, so the new one cannot reuse its address and the
        // comparison of pointers is sound.
        auto rebuilt = c.subscribe(assembledProvider);
        EXPECT_NE(rebuilt.get(), assembled.get()) << "invalidating a dependency rebuilds the value";
        EXPECT_EQ(rebuilt->base.value, 2);

        auto keyed = c.subscribe(keyedProvider(QStringLiteral("NABIL")));
        EXPECT_EQ(keyed->symbol, QStringLiteral("NABIL"));
        // The family member shares the base that was rebuilt for assembledProvider, not one of its
        // own.
        EXPECT_EQ(&keyed->base, c.read(baseProvider).get());
    }
    c.flushDisposals();
    EXPECT_FALSE(c.exists(baseProvider));
    EXPECT_TRUE(c.exists(keptProvider));
}

TEST_F(ProviderContainerTest, Lazy_MadeOnFirstUse_InvalidationRebuildsTheDependent_EmptyOnceContainerGone)
{
    auto c = std::make_unique<ProviderContainer>();
    auto assembled = c->subscribe(assembledProvider);
    EXPECT_FALSE(c->exists(lateProvider)) << "not made until used";
    // The first use through the handle builds the value and records the edge that the invalidation
    // below follows back to assembledProvider.
    EXPECT_EQ(assembled->later->value, 99);
    c->flushDisposals();
    EXPECT_TRUE(c->exists(lateProvider)) << "kept in use by the lazy handle";

    c->invalidate(lateProvider);
    EXPECT_FALSE(c->exists(assembledProvider)) << "the graph records the lazy edge";

    auto rebuilt = c->subscribe(assembledProvider);
    // The handle is moved out so that it outlives both its owner and the container. It gave 99
    // while the container lived, and gives null afterwards instead of the value it once reached.
    Lazy<Counter> handle = std::move(rebuilt->later);
    EXPECT_EQ(handle->value, 99);
    assembled.reset();
    rebuilt.reset();
    c.reset();
    EXPECT_EQ(handle.get(), nullptr);
}

namespace {

// A kept value with a lazy handle on an auto-dispose one, as the current
// user's notifier holds the repositories.
struct KeptWithLater {
    explicit KeptWithLater(Lazy<Counter> later) : later(std::move(later)) { }
    Lazy<Counter> later;
};

// KeepAlive lets the tests read this value without a subscription and still find the same object
// after a flush.
const auto keptWithLaterProvider
    = construct<KeptWithLater>("keptWithLaterProvider", ProviderLifetime::KeepAlive, lazy(lateProvider));

} // namespace

TEST_F(ProviderContainerTest, Lazy_UnusedDependencyDisposedForWantOfUsers_LeavesTheDependentStanding)
{
    ProviderContainer c;
    // Holding the first object keeps its address taken, so a rebuilt one is certain to compare
    // unequal.
    const std::shared_ptr<KeptWithLater> kept = c.read(keptWithLaterProvider);
    (void)c.read(lateProvider); // read by someone else, with no user
    c.flushDisposals();
    EXPECT_FALSE(c.exists(lateProvider));
    EXPECT_EQ(c.read(keptWithLaterProvider), kept) << "nothing of it was built on the disposed value";

    // Only this use ties the kept value to lateProvider, which is why the flush above left it
    // alone and the invalidation below does not.
    EXPECT_EQ(kept->later->value, 99);
    c.invalidate(lateProvider);
    EXPECT_NE(c.read(keptWithLaterProvider), kept) << "the edge still rebuilds it once used";
}

namespace {

// The return type is spelled out because a lambda that only throws would otherwise return void.
const Provider<Counter> failingProvider(
    "failingProvider", [](Ref &) -> std::shared_ptr<Counter> { throw std::runtime_error("no client"); });

struct NeedsLater {
    explicit NeedsLater(Lazy<Counter> later) : later(std::move(later)) { }
    Lazy<Counter> later;
};

// Building this one succeeds, since lazy puts off failingProvider until the handle is used.
const auto needsFailingProvider
    = construct<NeedsLater>("needsFailingProvider", ProviderLifetime::AutoDispose, lazy(failingProvider));

} // namespace

TEST_F(ProviderContainerTest, Lazy_DependencyThatFailsToBuild_FailsTheUseAndLeavesTheDependentStanding)
{
    ProviderContainer c;
    auto dependent = c.subscribe(needsFailingProvider);
    EXPECT_THROW(dependent->later.get(), std::runtime_error);
    EXPECT_TRUE(c.exists(needsFailingProvider)) << "a failed creation disposes nothing that exists";
    EXPECT_THROW(dependent->later.get(), std::runtime_error) << "each use tries again";

    // failingProvider has never given a value, so nothing was built on it that would need a
    // rebuild.
    c.invalidate(failingProvider);
    EXPECT_TRUE(c.exists(needsFailingProvider));
}

TEST_F(ProviderContainerTest, ConstructedValues_HoldTheirDependenciesPastTheContainer)
{
    std::shared_ptr<Assembled> assembled;
    std::shared_ptr<Keyed> keyed;
    {
        ProviderContainer c;
        assembled = c.read(assembledProvider);
        keyed = c.read(keyedProvider(QStringLiteral("NABIL")));
    }
    EXPECT_EQ(g_disposed, 0) << "every dependency lives while a value made from it does";
    EXPECT_EQ(assembled->base.value, 1);
    EXPECT_EQ(keyed->base.value, 1);
    // Both values share one base Counter, so this reset frees only the kept one and the count is
    // 1; the base goes with keyed and makes it 2. The lazy dependency was not used, so it adds
    // nothing.
    assembled.reset();
    EXPECT_EQ(g_disposed, 1) << "the kept provider's value went with its only holder";
    EXPECT_EQ(keyed->base.value, 1) << "a family member holds its dependency too";
    keyed.reset();
    EXPECT_EQ(g_disposed, 2) << "the dependency goes with its last holder";
}

namespace {

// Reads its dependency as it goes: the dependency must still be there.
struct ReadsOnDestruction {
    explicit ReadsOnDestruction(Counter &base) : base(base) { }
    ~ReadsOnDestruction() { disposedWhenDestroyed = g_disposed; }
    Counter &base;
    // Static because it is read after the object is gone; -1 means that no destructor has run yet.
    static inline int disposedWhenDestroyed = -1;
};

const auto readsOnDestructionProvider
    = construct<ReadsOnDestruction>("readsOnDestructionProvider", ProviderLifetime::AutoDispose, baseProvider);

} // namespace

TEST_F(ProviderContainerTest, ConstructedValues_GoBeforeTheDependenciesTheyHold)
{
    // Declared outside the block so that the container goes first and the reset below destroys the
    // value. A 0 recorded by its destructor means that the base had not been destroyed by then.
    std::shared_ptr<ReadsOnDestruction> value;
    {
        ProviderContainer c;
        value = c.read(readsOnDestructionProvider);
    }
    value.reset();
    EXPECT_EQ(ReadsOnDestruction::disposedWhenDestroyed, 0) << "the value went while its dependency lived";
    EXPECT_EQ(g_disposed, 1) << "and the dependency went right after it";
}
