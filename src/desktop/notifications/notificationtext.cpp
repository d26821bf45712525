/*
 * Flattens text onto one line, since simplified() counts line breaks and tabs as white space.
 */
#include "desktop/notifications/notificationtext.h"

namespace tessaron {

QString plainNotificationText(const QString &text)
{
    return text.simplified();
}

} // namespace tessaron
