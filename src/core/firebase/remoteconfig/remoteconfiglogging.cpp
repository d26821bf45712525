#include "core/firebase/remoteconfig/remoteconfiglogging.h"

Q_LOGGING_CATEGORY(lcRemoteConfig, "tessaron.firebase.remoteconfig")
