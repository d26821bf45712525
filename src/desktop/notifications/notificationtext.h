#pragma once

#include <QString>

namespace tessaron {

// The display form of a notification's title or body as banners and toasts
// show it: every run of white space becomes one space, the ends trimmed.
QString plainNotificationText(const QString &text);

} // namespace tessaron
