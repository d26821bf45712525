#pragma once

#include "core/di/providercontainer.h"
#include "core/routers/globalredirect.h"
#include "core/routers/pageregistry.h"
#include "core/routers/router.h"
#include "core/routers/routetable.h"

namespace tessaron {

// Whether somebody is signed in, asked by the redirect at every navigation.
// Start-up overrides it (before the router is made) with the authentication
// client's current user; until then nobody is signed in.
inline const Provider<SignedInCheck> signedInCheckProvider {"signedInCheckProvider",
    [](Ref &) { return std::make_shared<SignedInCheck>([] { return false; }); }, ProviderLifetime::KeepAlive};

// The QML pages of the route table; features add theirs at start-up.
inline const Provider<PageRegistry> pageRegistryProvider {
    "pageRegistryProvider", [](Ref &) { return std::make_shared<PageRegistry>(); }, ProviderLifetime::KeepAlive};

// The application's route table, built once from its route classes.
std::shared_ptr<RouteTable> makeAppRouteTable(Ref &ref);
inline const Provider<RouteTable> appRouteTableProvider {
    "appRouteTableProvider", makeAppRouteTable, ProviderLifetime::KeepAlive};

std::shared_ptr<Router> makeAppRouter(Ref &ref);

// The application's router, made once and kept for the whole run.
inline const Provider<Router> appRouterProvider {"appRouterProvider", makeAppRouter, ProviderLifetime::KeepAlive};

} // namespace tessaron
