#pragma once

#include <memory>

namespace tessaron::standin {

class DataDir;
class DocumentStore;
class Server;
class TokenVerifier;

// The document database's REST routes under
// /v1/projects/{project}/databases/{database}/ for the verifier's project
// (another answers 403), over the store in
// {data}/firestore.sqlite, which lives as long as the routes. False (with a
// warning logged) when the store cannot be opened; the routes then answer
// 500 INTERNAL.
bool registerFirestoreRoutes(Server &server, const TokenVerifier &verifier, const DataDir &dataDir);
// The same, handing back the store for the callables that keep documents
// (it stays empty when the store cannot be opened).
bool registerFirestoreRoutes(
    Server &server, const TokenVerifier &verifier, const DataDir &dataDir, std::shared_ptr<DocumentStore> *store);

} // namespace tessaron::standin
