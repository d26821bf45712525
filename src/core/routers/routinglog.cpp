/*
 * Defines the category that filter rules address as tessaron.routing.
 */
#include "core/routers/routinglog.h"

Q_LOGGING_CATEGORY(lcRouting, "tessaron.routing")
