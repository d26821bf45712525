/*
 * Defines the logging category of the configuration code, filtered by the name "tessaron.config".
 */
#include "core/config/configlogging.h"

Q_LOGGING_CATEGORY(lcConfig, "tessaron.config")
