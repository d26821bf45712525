#pragma once

namespace tessaron::standin {

class Server;
class StorageService;
class TokenVerifier;

// The storage REST routes under /v0/b/{bucket}/o: media upload, metadata
// read and update, download (alt=media) and delete. And of the buckets'
// public files, GET /{bucket}/downloads/version.json: the desktop update
// manifest, naming this build's version, so a development run is up to date.
void registerStorageRoutes(Server &server, const TokenVerifier &verifier, StorageService &storage);

} // namespace tessaron::standin
