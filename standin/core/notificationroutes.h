#pragma once

namespace tessaron::standin {

class InboxStore;
class Server;
class TokenVerifier;

// "GET /api/notifications": the signed-in caller's inbox, newest first,
// paged by "limit" and "cursor".
void registerNotificationRoutes(Server &server, const TokenVerifier &verifier, const InboxStore &inbox);

} // namespace tessaron::standin
