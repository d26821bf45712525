/*
 * Wires the services to one server and owns them all through Parts. The constructor makes only the
 * server; open() then prepares the data folder, loads the signing key, opens the two databases,
 * builds the services on top and registers their routes. Call open() and have it succeed before
 * listen() and before using most accessors, which dereference parts that stay null until then. The
 * services share the key, the clock and the server by reference, so declaration order in Parts
 * decides what outlives what.
 */
#include "standin/core/backend.h"

#include "standin/core/accountstore.h"
#include "standin/core/actioncodeservice.h"
#include "standin/core/authroutes.h"
#include "standin/core/authservice.h"
#include "standin/core/functionregistry.h"
#include "standin/core/googleidp.h"
#include "standin/core/inboxstore.h"
#include "standin/core/notificationroutes.h"
#include "standin/core/outbox.h"
#include "standin/core/passwordhasher.h"
#include "standin/core/remoteconfigroutes.h"
#include "standin/core/server.h"
#include "standin/core/signingkey.h"
#include "standin/core/ssebroadcaster.h"
#include "standin/core/storageroutes.h"
#include "standin/core/storageservice.h"
#include "standin/core/tokensigner.h"
#include "standin/core/tokenverifier.h"

#ifndef TESSARON_STANDIN_DEFAULT_PROJECT
#define TESSARON_STANDIN_DEFAULT_PROJECT "tessaron-app"
#endif

namespace tessaron::standin {

// Built in dependency order; destroyed in reverse, the server last.
struct Backend::Parts {
    std::unique_ptr<Server> server;
    // Empty until open() loads it. AuthService keeps a reference to this object, so it must not be
    // reset or replaced while the service lives.
    std::optional<SigningKey> key;
    std::unique_ptr<TokenVerifier> verifier;
    std::unique_ptr<TokenSigner> signer;
    std::unique_ptr<PasswordHasher> hasher;
    AccountStore accounts;
    std::unique_ptr<Outbox> outbox;
    std::unique_ptr<AuthService> auth;
    std::unique_ptr<ActionCodeService> codes;
    std::unique_ptr<GoogleIdp> google;
    std::unique_ptr<StorageService> storage;
    std::unique_ptr<InboxStore> inbox;
    FunctionRegistry functions;
    std::unique_ptr<SseBroadcaster> market;
};

QString BackendOptions::defaultProjectId()
{
    return QStringLiteral(TESSARON_STANDIN_DEFAULT_PROJECT);
}

Backend::Backend(BackendOptions options, Clock &clock)
    : m_options(std::move(options)), m_clock(clock), m_dataDir(m_options.dataDir), m_parts(std::make_unique<Parts>())
{
    // Made here and not in open(), so server() is valid straight after construction.
    m_parts->server = std::make_unique<Server>(m_clock);
}

Backend::~Backend()
{
    // market is the last part open() builds, so it is still null when open() failed or never ran.
    // Its streams are closed while the server they run on still exists.
    if (m_parts && m_parts->market)
        m_parts->market->closeAll();
}

// Stops at the first failure and leaves the parts built so far in place; those after it stay null,
// so a backend whose open() returned false must not be served from.
bool Backend::open(QString *error)
{
    Parts &parts = *m_parts;
    if (!m_dataDir.ensure(error))
        return false;
    parts.key = SigningKey::loadOrCreate(m_dataDir.signingKeyFile(), error);
    if (!parts.key)
        return false;
    parts.verifier = std::make_unique<TokenVerifier>(*parts.key, m_options.projectId, m_clock);
    parts.signer = std::make_unique<TokenSigner>(*parts.key, m_options.projectId, m_clock);
    // Zero or a negative count selects the default.
    parts.hasher = std::make_unique<PasswordHasher>(
        m_options.passwordIterations > 0 ? m_options.passwordIterations : PasswordHasher::DefaultIterations);
    if (!parts.accounts.open(m_dataDir.authDatabase(), error))
        return false;
    parts.outbox = std::make_unique<Outbox>(m_dataDir.outbox());
    parts.auth = std::make_unique<AuthService>(
        parts.accounts, *parts.key, *parts.signer, *parts.verifier, *parts.hasher, m_clock);
    // The callback asks for the base URL each time it is called, because listen() has not run yet
    // and port 0 is only resolved there. The raw pointer stays good since server is declared
    // before codes.
    Server *server = parts.server.get();
    parts.codes
        = std::make_unique<ActionCodeService>(*parts.auth, *parts.outbox, [server] { return server->baseUrl(); });
    parts.google = std::make_unique<GoogleIdp>(*parts.auth, *parts.key, m_clock);
    parts.storage = std::make_unique<StorageService>(m_dataDir.storageRoot(), m_clock);
    if (!parts.storage->open(m_dataDir.storageDatabase(), error))
        return false;
    // Taken from the storage service only once its database has opened.
    server->setUploadFolder(parts.storage->incomingFolder());

    registerAuthRoutes(*server, *parts.auth, *parts.codes, *parts.google, *parts.outbox);
    registerStorageRoutes(*server, *parts.verifier, *parts.storage);
    registerRemoteConfigRoutes(*server, m_dataDir.remoteConfigFile());
    parts.inbox = std::make_unique<InboxStore>(m_dataDir.inboxFolder(), m_clock);
    registerNotificationRoutes(*server, *parts.verifier, *parts.inbox);
    addPingFunction(parts.functions);
    registerFunctionRoutes(*server, *parts.verifier, parts.functions);
    parts.market
        = std::make_unique<SseBroadcaster>(*server, m_clock, QStringLiteral("/sse/market"), m_options.heartbeat);
    return true;
}

bool Backend::listen(quint16 port, QString *error)
{
    if (m_parts->server->listen(port))
        return true;
    *error = QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(port).arg(m_parts->server->errorString());
    return false;
}

Server &Backend::server()
{
    return *m_parts->server;
}

const TokenVerifier &Backend::verifier() const
{
    return *m_parts->verifier;
}

AuthService &Backend::auth()
{
    return *m_parts->auth;
}

// The registry is a plain member of Parts, so it exists before open(), which adds the ping
// function to it.
FunctionRegistry &Backend::functions()
{
    return m_parts->functions;
}

SseBroadcaster &Backend::market()
{
    return *m_parts->market;
}

StorageService &Backend::storage()
{
    return *m_parts->storage;
}

InboxStore &Backend::inbox()
{
    return *m_parts->inbox;
}

Outbox &Backend::outbox()
{
    return *m_parts->outbox;
}

} // namespace tessaron::standin
