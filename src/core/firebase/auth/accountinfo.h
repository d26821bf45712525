#pragma once

#include "core/firebase/firebaseuser.h"

#include <QJsonObject>

namespace tessaron {

// The account record of an "accounts:lookup" reply (one element of "users")
// as a user. Custom attributes are not read: claims come from ID tokens only.
FirebaseUser userFromAccountInfo(const QJsonObject &info);

} // namespace tessaron
