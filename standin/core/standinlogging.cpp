#include "standin/core/standinlogging.h"

Q_LOGGING_CATEGORY(lcStandin, "standin")
Q_LOGGING_CATEGORY(lcStandinHttp, "standin.http")
Q_LOGGING_CATEGORY(lcStandinAuth, "standin.auth")
