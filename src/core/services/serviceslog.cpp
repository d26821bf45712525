#include "core/services/serviceslog.h"

Q_LOGGING_CATEGORY(lcServices, "tessaron.services")
