#pragma once

#include <QLoggingCategory>

// The keyring and the stores beside it. Lines name keys, never values.
Q_DECLARE_LOGGING_CATEGORY(lcKeyring)
