#include "core/firebase/firebaseauth.h"

namespace tessaron {

QCoro::Task<QString> FirebaseAuth::idToken(bool forceRefresh)
{
    if (!hasCurrentUser())
        co_return QString();
    const IdTokenResult result = co_await idTokenResult(forceRefresh);
    co_return result.token;
}

} // namespace tessaron

#include "moc_firebaseauth.cpp"
