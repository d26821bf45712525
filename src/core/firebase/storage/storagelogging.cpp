#include "core/firebase/storage/storagelogging.h"

Q_LOGGING_CATEGORY(lcStorage, "tessaron.firebase.storage")
