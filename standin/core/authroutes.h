#pragma once

namespace tessaron::standin {

class ActionCodeService;
class AuthService;
class GoogleIdp;
class Outbox;
class Server;

// The account API (accounts:*), token refresh, the fake Google endpoints and
// the authentication test hooks under /__standin/.
void registerAuthRoutes(Server &server, AuthService &auth, ActionCodeService &codes, GoogleIdp &google, Outbox &outbox);

} // namespace tessaron::standin
