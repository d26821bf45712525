#pragma once

#include "core/services/urllauncher.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace tessaron {

// Shows a failure message to the user (the error snack bar); empty when there
// is nowhere to show it.
using ShowLaunchError = std::function<void(const QString &message)>;

inline constexpr auto DefaultLaunchFailureMessage = "Could not open the link.";
inline constexpr auto DefaultWhatsAppChatBase = "https://wa.me/";

// Opens an address (a QUrl, or any value whose trimmed text parses as one)
// and answers whether it was opened. Only http, https, mailto and tel
// addresses are opened. Never raises; on failure the message is shown
// through showError when given.
bool safeLaunchUrl(UrlLauncher &launcher, const QVariant &target, const ShowLaunchError &showError = {},
    const QString &failureMessage = QString::fromLatin1(DefaultLaunchFailureMessage),
    LaunchMode mode = LaunchMode::platformDefault);

// Opens the messaging service's click-to-chat address for the number's
// digits in an external application.
bool openWhatsApp(UrlLauncher &launcher, const QString &phoneNumber, const ShowLaunchError &showError = {},
    const QString &chatBase = QString::fromLatin1(DefaultWhatsAppChatBase));

} // namespace tessaron
