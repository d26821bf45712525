#include "core/firebase/auth/authlogging.h"

// Debug lines only where asked for (QT_LOGGING_RULES="tessaron.auth.debug=true").
Q_LOGGING_CATEGORY(lcAuth, "tessaron.auth", QtInfoMsg)
