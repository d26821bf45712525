/*
 * Runs the device-session operations through callable functions and watches the matching Firestore
 * documents of the signed-in user. Calls take the device's metadata first, from a cache filled on
 * first use, add their own arguments and go through call(), which turns function errors into
 * DeviceSessionFailure. Clients, identity service and metadata sit in one shared State, which
 * coroutines hold on to across their suspensions. state() has to run before the identity service
 * is used, because it builds what is missing. Watches report failures through the error callback,
 * while the trust marker operations swallow theirs.
 */
#include "features/device_sessions/firebasedevicesessionrepository.h"

#include "core/base/applogger.h"
#include "core/base/detached.h"
#include "core/di/clockprovider.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/functionsexception.h"
#include "core/storage/storageproviders.h"

#include <QTimer>

#include <cmath>

namespace tessaron {

namespace {

const auto SessionCollection = QStringLiteral("device_sessions");
// The session document is watched by users waiting for a tap elsewhere.
constexpr std::chrono::seconds SessionPollInterval {3};

DeviceSessionFailure toFailure(const FunctionsException &error)
{
    const QString message = error.message().trimmed();
    std::optional<std::chrono::seconds> retry;
    if (error.details().typeId() == QMetaType::QVariantMap) {
        const QVariant value = error.details().toMap().value(QStringLiteral("retryAfterSeconds"));
        bool ok = false;
        const double seconds = value.toDouble(&ok);
        const bool number = value.typeId() != QMetaType::QString && value.typeId() != QMetaType::Bool;
        if (ok && number && std::isfinite(seconds))
            retry = std::chrono::seconds(qint64(std::trunc(seconds)));
    }
    return DeviceSessionFailure(
        message.isEmpty() ? QString::fromLatin1(DeviceSessionFailure::DefaultMessage) : message, retry, error.code());
}

// Tells a watcher its failure after the watch was handed back.
void failLater(DeviceSessionGateway::ErrorCallback onError, std::shared_ptr<bool> alive, std::exception_ptr error)
{
    // A zero timer fires from the event loop, so the caller already holds its registration when
    // onError runs. The flag is read at that moment, and a watch removed in between stays silent.
    QTimer::singleShot(0, [onError = std::move(onError), alive, error] {
        if (*alive && onError)
            onError(error);
    });
}

} // namespace

// Held by shared_ptr so that a coroutine with its own copy can still reach the identity service
// and the cache after the repository is destroyed. The metadata is written once and then only
// read.
struct FirebaseDeviceSessionRepository::State {
    std::optional<DeviceSessionClients> clients;
    std::optional<DeviceIdentityService> identity;
    std::optional<DeviceMetadata> metadata;
};

FirebaseDeviceSessionRepository::FirebaseDeviceSessionRepository(ProviderContainer &container)
    : m_container(&container), m_state(std::make_shared<State>())
{
}

FirebaseDeviceSessionRepository::FirebaseDeviceSessionRepository(DeviceSessionClients clients)
    : m_state(std::make_shared<State>())
{
    m_state->clients = std::move(clients);
}

FirebaseDeviceSessionRepository::~FirebaseDeviceSessionRepository() = default;

FirebaseDeviceSessionRepository::State &FirebaseDeviceSessionRepository::state()
{
    State &s = *m_state;
    if (!s.clients) {
        // m_container is a QPointer and turns null when the container is destroyed. Clients taken
        // before that are still used; only a first use after it fails here.
        if (!m_container)
            throw DeviceSessionFailure();
        // Filled as a local and moved in last: if one of the reads throws, s.clients stays empty
        // and the next operation tries them all again.
        DeviceSessionClients clients;
        clients.functions = m_container->read(firebaseFunctionsProvider);
        clients.firestore = m_container->read(firestoreProvider);
        clients.auth = m_container->read(firebaseAuthProvider);
        clients.settingsStore = m_container->read(settingsStoreProvider);
        clients.clock = m_container->read(clockProvider);
        clients.info = DeviceInfoSource::system();
        s.clients = std::move(clients);
    }
    // Built here for both constructors, since neither creates it. It gets the store and the clock
    // dereferenced, and the shared_ptrs in clients keep these objects alive.
    if (!s.identity)
        s.identity.emplace(*s.clients->settingsStore, s.clients->info, *s.clients->clock);
    return s;
}

// The result is empty for no user, an empty uid and one with a slash. The uid becomes one segment
// of a Firestore path, where a slash would split it and address something else.
std::optional<QString> FirebaseDeviceSessionRepository::signedInUid()
{
    const auto user = state().clients->auth->currentUser();
    if (!user || user->uid.isEmpty() || user->uid.contains(QLatin1Char('/')))
        return std::nullopt;
    return user->uid;
}

QString FirebaseDeviceSessionRepository::requireUid()
{
    if (auto uid = signedInUid())
        return *uid;
    throw DeviceSessionFailure(QStringLiteral("Please sign in again."));
}

// The first call reads from the identity service, later ones answer from the cache. Two first
// calls may overlap at the await; the one that finishes first fills the cache and the other drops
// its own read, so both return the same value.
QCoro::Task<DeviceMetadata> FirebaseDeviceSessionRepository::currentMetadata()
{
    auto keep = m_state;
    State &s = state();
    if (!s.metadata) {
        DeviceMetadata read = co_await s.identity->getMetadata();
        if (!keep->metadata)
            keep->metadata = read;
    }
    // A named copy: GCC 12 may move from the expression of a co_return, which would empty the cache.
    DeviceMetadata metadata = *keep->metadata;
    co_return metadata;
}

QCoro::Task<QVariantMap> FirebaseDeviceSessionRepository::payload()
{
    // Desktop hosts have no push messaging, so no "fcmToken" is added.
    const DeviceMetadata metadata = co_await currentMetadata();
    co_return metadata.toMap();
}

// The name and args are taken by value so that they live in the coroutine frame while the request
// is pending. Only FunctionsException is logged and translated; other exceptions reach the
// awaiting caller unchanged.
QCoro::Task<QVariant> FirebaseDeviceSessionRepository::call(QString name, QVariantMap args)
{
    auto keep = m_state;
    auto functions = state().clients->functions;
    try {
        co_return co_await functions->httpsCallable(name).call(args);
    } catch (const FunctionsException &error) {
        AppLogger::w(QStringLiteral("Device session call %1 failed (%2)").arg(name, error.code()), error.message());
        throw toFailure(error);
    }
}

QVariantMap FirebaseDeviceSessionRepository::resultMap(const QVariant &result)
{
    if (result.typeId() == QMetaType::QVariantMap)
        return result.toMap();
    if (result.typeId() == QMetaType::QVariantHash) {
        QVariantMap map;
        const QVariantHash hash = result.toHash();
        for (auto it = hash.begin(); it != hash.end(); ++it)
            map.insert(it.key(), it.value());
        return map;
    }
    throw DeviceSessionFailure();
}

QCoro::Task<QString> FirebaseDeviceSessionRepository::currentDeviceId()
{
    const DeviceMetadata metadata = co_await currentMetadata();
    co_return metadata.deviceId;
}

QCoro::Task<DeviceSessionResult> FirebaseDeviceSessionRepository::beginSession()
{
    auto keep = m_state;
    QVariantMap args = co_await payload();
    const QVariant answer = co_await call(QStringLiteral("begin_device_session"), args);
    co_return DeviceSessionResult::fromMap(resultMap(answer));
}

QCoro::Task<DeviceSessionResult> FirebaseDeviceSessionRepository::requestEmailCode()
{
    auto keep = m_state;
    QVariantMap args = co_await payload();
    args.insert(QStringLiteral("forceEmail"), true);
    const QVariant answer = co_await call(QStringLiteral("begin_device_session"), args);
    co_return DeviceSessionResult::fromMap(resultMap(answer));
}

QCoro::Task<DeviceSessionResult> FirebaseDeviceSessionRepository::verifyCode(QString code, QString releaseDeviceId)
{
    auto keep = m_state;
    QVariantMap args = co_await payload();
    args.insert(QStringLiteral("code"), code);
    // The key is left out for a blank id, so "  " sends no releaseDeviceId at all, and " abc " is
    // sent as "abc".
    if (!releaseDeviceId.trimmed().isEmpty())
        args.insert(QStringLiteral("releaseDeviceId"), releaseDeviceId.trimmed());
    const QVariant answer = co_await call(QStringLiteral("verify_device_otp"), args);
    co_return DeviceSessionResult::fromMap(resultMap(answer));
}

QCoro::Task<> FirebaseDeviceSessionRepository::releaseSession()
{
    auto keep = m_state;
    const QString id = co_await currentDeviceId();
    QVariantMap args;
    args.insert(QStringLiteral("deviceId"), id);
    // The answer is not read: returning without an exception is the sign of success.
    co_await call(QStringLiteral("release_device_session"), args);
}

QCoro::Task<> FirebaseDeviceSessionRepository::removeDevice(QString deviceId)
{
    auto keep = m_state;
    const QString caller = co_await currentDeviceId();
    QVariantMap args;
    args.insert(QStringLiteral("deviceId"), deviceId);
    args.insert(QStringLiteral("callerDeviceId"), caller);
    co_await call(QStringLiteral("remove_account_device"), args);
}

QCoro::Task<> FirebaseDeviceSessionRepository::respondToApproval(QString requestId, bool approve)
{
    auto keep = m_state;
    const DeviceMetadata metadata = co_await currentMetadata();
    QVariantMap args = metadata.toMap();
    args.insert(QStringLiteral("requestId"), requestId);
    args.insert(QStringLiteral("approve"), approve);
    co_await call(QStringLiteral("approve_device_request"), args);
}

// Failures before listening starts, such as no signed-in user, do not throw: they come through
// onError later, and the caller gets a registration as usual, whose removal cancels that report.
ListenerRegistration FirebaseDeviceSessionRepository::watchSession(SessionCallback onSnapshot, ErrorCallback onError)
{
    auto alive = std::make_shared<bool>(true);
    QString uid;
    std::shared_ptr<Firestore> firestore;
    try {
        uid = requireUid();
        firestore = state().clients->firestore;
    } catch (...) {
        failLater(std::move(onError), alive, std::current_exception());
        return ListenerRegistration([alive] { *alive = false; });
    }
    ListenOptions options;
    options.pollInterval = SessionPollInterval;
    auto inner = std::make_shared<ListenerRegistration>(
        firestore->doc(SessionCollection, uid)
            .listen(
                [onSnapshot, onError](const DocumentSnapshot &snapshot) {
                    const bool fromCache = snapshot.metadata().fromCache;
                    DeviceSessionSnapshot session;
                    try {
                        session = DeviceSessionSnapshot::fromDocument(snapshot.exists(), snapshot.data(), fromCache);
                    } catch (const std::exception &) {
                        // An unreadable open request is no request; the slots still count.
                        if (onError)
                            onError(std::current_exception());
                        // Parsed again without the request, so for one such document the watcher
                        // gets the error first and then a session.
                        QVariantMap data = snapshot.data();
                        data.remove(QStringLiteral("pendingRequest"));
                        session = DeviceSessionSnapshot::fromDocument(snapshot.exists(), data, fromCache);
                    }
                    onSnapshot(session);
                },
                [onError](const FirebaseException &error) {
                    if (onError)
                        onError(std::make_exception_ptr(error));
                },
                options));
    return ListenerRegistration([alive, inner, firestore] {
        *alive = false;
        inner->remove();
    });
}

ListenerRegistration FirebaseDeviceSessionRepository::watchDevices(DevicesCallback onDevices, ErrorCallback onError)
{
    struct Watch {
        ListenerRegistration inner;
    };
    // Its listener is set only once the device id is known, which can be after this function has
    // returned. The returned registration and the coroutine share it, so removal reaches a
    // listener that was attached later.
    auto watch = std::make_shared<Watch>();
    auto alive = std::make_shared<bool>(true);
    QString uid;
    std::shared_ptr<Firestore> firestore;
    try {
        uid = requireUid();
        firestore = state().clients->firestore;
    } catch (...) {
        failLater(std::move(onError), alive, std::current_exception());
        return ListenerRegistration([alive] { *alive = false; });
    }
    // The lambda takes all it needs as parameters, which are copied into the coroutine frame.
    // Captures would live in the closure, which is destroyed when watchDevices() returns while the
    // coroutine may still be suspended.
    auto start = [](std::shared_ptr<State> keep, std::shared_ptr<Watch> watch, std::shared_ptr<bool> alive,
                     std::shared_ptr<Firestore> firestore, QString uid, DevicesCallback onDevices,
                     ErrorCallback onError) -> QCoro::Task<> {
        QString deviceId;
        try {
            // The repository may be gone by the time the id is read; the state is kept.
            if (!keep->metadata) {
                DeviceMetadata read = co_await keep->identity->getMetadata();
                if (!keep->metadata)
                    keep->metadata = read;
            }
            deviceId = keep->metadata->deviceId;
        } catch (...) {
            if (*alive && onError)
                onError(std::current_exception());
            co_return;
        }
        // The watch may have been removed during the await. Attaching now would leave a listener
        // that the earlier removal can no longer reach.
        if (!*alive)
            co_return;
        watch->inner = firestore->collection(QStringLiteral("users/") + uid + QStringLiteral("/devices"))
                           .orderBy(QStringLiteral("lastSeenAt"), SortDirection::Descending)
                           .listen(
                               [onDevices, deviceId](const QuerySnapshot &snapshot) {
                                   QList<AccountDevice> devices;
                                   for (const DocumentSnapshot &document : snapshot.documents())
                                       devices.append(AccountDevice::fromMap(document.id(), document.data(), deviceId));
                                   onDevices(devices);
                               },
                               [onError](const FirebaseException &error) {
                                   if (onError)
                                       onError(std::make_exception_ptr(error));
                               });
    };
    state();
    startDetached(start(m_state, watch, alive, firestore, uid, std::move(onDevices), std::move(onError)));
    return ListenerRegistration([alive, watch, firestore] {
        *alive = false;
        watch->inner.remove();
    });
}

QCoro::Task<bool> FirebaseDeviceSessionRepository::wasRecentlyTrustedHere()
{
    auto keep = m_state;
    try {
        // signedInUid() goes through state(), which builds the identity service used below, so it
        // has to come first.
        const std::optional<QString> uid = signedInUid();
        if (!uid)
            co_return false;
        co_return co_await keep->identity->wasRecentlyTrusted(*uid);
    } catch (...) {
        // A failure counts as not trusted, so callers see false and no exception from this check.
        co_return false;
    }
}

// Best effort: with no user nothing is stored, and a failed write is dropped without a report.
QCoro::Task<> FirebaseDeviceSessionRepository::markTrustedHere()
{
    auto keep = m_state;
    try {
        const std::optional<QString> uid = signedInUid();
        if (uid)
            co_await keep->identity->markTrusted(*uid);
    } catch (...) {
    }
}

} // namespace tessaron
