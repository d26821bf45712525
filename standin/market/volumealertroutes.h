#pragma once

namespace tessaron::standin {

class DataDir;
class MarketService;
class Server;
class TokenVerifier;

// "GET", "PUT", "DELETE /api/alerts/volume-spike" (the signed-in caller's one
// rule, kept under "alerts/volume-spike" in the data folder) and
// "GET /api/alerts/volume-spike/options" (the editor's choices). 401 without
// a valid token.
void registerVolumeAlertRoutes(
    Server &server, MarketService &market, const TokenVerifier &verifier, const DataDir &dataDir);

} // namespace tessaron::standin
