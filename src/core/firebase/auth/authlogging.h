#pragma once

#include <QLoggingCategory>

// Authentication and desktop sign-in. Lines never carry passwords, tokens,
// codes or the API key.
Q_DECLARE_LOGGING_CATEGORY(lcAuth)
