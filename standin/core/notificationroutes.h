#pragma once

namespace tessaron {
class Clock;
}

namespace tessaron::standin {

class Server;
class TokenVerifier;

// "GET /api/notifications": the signed-in caller's inbox, a few seeded
// notifications (their times fixed when the routes are registered), paged
// by "limit" and "cursor".
void registerNotificationRoutes(Server &server, const TokenVerifier &verifier, const Clock &clock);

} // namespace tessaron::standin
