#include "core/firebase/firebaselogging.h"

Q_LOGGING_CATEGORY(lcFirebase, "tessaron.firebase")
