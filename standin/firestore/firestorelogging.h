#pragma once

#include <QLoggingCategory>

// Store and commit failures of the document database; never document contents or tokens.
Q_DECLARE_LOGGING_CATEGORY(lcStandinFirestore)
