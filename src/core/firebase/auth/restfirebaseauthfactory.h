#pragma once

#include "core/firebase/auth/restfirebaseauth.h"

#include <memory>

namespace tessaron {

class Clock;
class FirebaseApp;
class SecureStore;

// The authentication client of an initialised app (its API key and service
// addresses), keeping the clock alive as long as the client. It has already
// started restoring the saved session; restoreSession() waits for that.
std::shared_ptr<RestFirebaseAuth> makeRestFirebaseAuth(
    const FirebaseApp &app, std::shared_ptr<Clock> clock, std::shared_ptr<SecureStore> store);

} // namespace tessaron
