#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "kits/snackbar/appsnackbar.h"

namespace tessaron {

// The one overlay snack bar of the application; pages show messages through it.
inline const auto appSnackBarProvider
    = construct<AppSnackBar>("appSnackBarProvider", ProviderLifetime::KeepAlive, clockProvider);

} // namespace tessaron
