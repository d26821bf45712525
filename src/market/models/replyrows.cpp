#include "market/models/replyrows.h"

namespace tessaron {

TooManyRowsError::TooManyRowsError(const QString &list)
    : m_message(QStringLiteral("the \"%1\" list holds more than %2 rows").arg(list).arg(MaxReplyRows)),
      m_what(m_message.toUtf8())
{
}

} // namespace tessaron
