#pragma once

#include <QLoggingCategory>

// Request lines, service events and warnings of the stand-in. Bodies, headers,
// query strings and secrets never reach these.
Q_DECLARE_LOGGING_CATEGORY(lcStandin)
Q_DECLARE_LOGGING_CATEGORY(lcStandinHttp)
Q_DECLARE_LOGGING_CATEGORY(lcStandinAuth)
