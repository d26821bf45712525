#include "core/storage/storagelog.h"

// Debug lines only where asked for (QT_LOGGING_RULES="tessaron.keyring.debug=true").
Q_LOGGING_CATEGORY(lcKeyring, "tessaron.keyring", QtInfoMsg)
