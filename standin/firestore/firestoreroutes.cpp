/*
 * Connects the HTTP server to the document database. Registration opens the store and adds one
 * route for any method; its handler turns a request into a FirestoreRequest, attaches the verified
 * caller and passes it to the service.
 */
#include "standin/firestore/firestoreroutes.h"

#include "standin/core/datadir.h"
#include "standin/core/server.h"
#include "standin/core/tokenverifier.h"
#include "standin/firestore/firestorelogging.h"
#include "standin/firestore/firestoreservice.h"

#include <memory>

namespace tessaron::standin {

namespace {

// The store and the service over it, shared by the route handlers.
struct FirestoreBackend {
    // The service is built over the store, so the store must stay declared before it: it is then
    // constructed first and destroyed last.
    FirestoreBackend(const QString &file, Clock &clock, const QString &projectId)
        : store(file, clock), service(store, clock, projectId)
    {
    }
    DocumentStore store;
    FirestoreService service;
    bool ready = false;
};

} // namespace

bool registerFirestoreRoutes(Server &server, const TokenVerifier &verifier, const DataDir &dataDir)
{
    return registerFirestoreRoutes(server, verifier, dataDir, nullptr);
}

bool registerFirestoreRoutes(
    Server &server, const TokenVerifier &verifier, const DataDir &dataDir, std::shared_ptr<DocumentStore> *store)
{
    auto backend
        = std::make_shared<FirestoreBackend>(dataDir.firestoreDatabase(), server.clock(), verifier.projectId());
    QString error;
    backend->ready = backend->store.open(&error);
    // The pointer handed out points at the store but shares ownership of the whole backend, so
    // either the route or its holder keeps both alive.
    if (!backend->ready)
        qCWarning(lcStandinFirestore) << "the document database is unavailable:" << error;
    else if (store)
        *store = std::shared_ptr<DocumentStore>(backend, &backend->store);

    // Added even when opening failed, so that clients get a proper error. The verifier is captured
    // by reference and must outlive the route.
    server.addRoute(QStringLiteral("*"), QStringLiteral("/v1/projects/{project}/databases/{database}/*"),
        [backend, &verifier](const Request &request) {
            if (!backend->ready) {
                const FirestoreError unavailable
                    = FirestoreError::internal(QStringLiteral("The database is unavailable."));
                return Response::json(unavailable.httpStatus(), unavailable.toJson());
            }
            FirestoreRequest call;
            call.method = request.method;
            call.project = request.param(QStringLiteral("project"));
            call.database = request.param(QStringLiteral("database"));
            call.rawRest = request.rawRest;
            call.query = request.query;
            call.body = request.body;
            // No token means an anonymous call, whereas a token that fails verification is
            // flagged, so the service can tell the two apart.
            if (!request.bearerToken.isEmpty()) {
                if (const auto claims = verifier.verify(request.bearerToken))
                    call.caller = Caller {claims->uid, claims->admin};
                else
                    call.badToken = true;
            }
            const FirestoreResponse answer = backend->service.handle(call);
            return answer.body.isArray() ? Response::json(answer.status, answer.body.array())
                                         : Response::json(answer.status, answer.body.object());
        });
    return backend->ready;
}

} // namespace tessaron::standin
