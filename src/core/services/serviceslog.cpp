#include "core/services/serviceslog.h"

// Debug lines only where asked for (QT_LOGGING_RULES="tessaron.services.debug=true").
Q_LOGGING_CATEGORY(lcServices, "tessaron.services", QtInfoMsg)
