/*
 * Builds the client from the app's options and endpoints and starts the session restore before
 * handing it out.
 */
#include "core/firebase/auth/restfirebaseauthfactory.h"

#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/firebase/firebaseapp.h"

namespace tessaron {

std::shared_ptr<RestFirebaseAuth> makeRestFirebaseAuth(
    const FirebaseApp &app, std::shared_ptr<Clock> clock, std::shared_ptr<SecureStore> store)
{
    RestFirebaseAuth::Settings settings;
    settings.apiKey = app.options().apiKey;
    settings.accountsRoot = app.endpoints().auth;
    settings.tokenRoot = app.endpoints().secureToken;
    auto *auth = new RestFirebaseAuth(std::move(settings), *clock, std::move(store));
    // The client is given *clock, not the shared pointer, so the deleter destroys the client first
    // and lets go of the clock after it.
    std::shared_ptr<RestFirebaseAuth> shared(auth, [clock](RestFirebaseAuth *client) mutable {
        delete client;
        clock.reset();
    });
    startDetached(shared->restoreSession());
    return shared;
}

} // namespace tessaron
