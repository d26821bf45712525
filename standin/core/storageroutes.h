#pragma once

namespace tessaron::standin {

class Server;
class StorageService;
class TokenVerifier;

// The storage REST routes under /v0/b/{bucket}/o: media upload, metadata
// read and update, download (alt=media) and delete.
void registerStorageRoutes(Server &server, const TokenVerifier &verifier, StorageService &storage);

} // namespace tessaron::standin
