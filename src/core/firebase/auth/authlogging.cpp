#include "core/firebase/auth/authlogging.h"

Q_LOGGING_CATEGORY(lcAuth, "tessaron.auth")
