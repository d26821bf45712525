/*
 * Settles the row limit for reply lists from the environment and words the error for a list beyond
 * it.
 */
#include "market/models/replyrows.h"

#include <QDebug>
#include <QtGlobal>

namespace tessaron {

namespace {

qsizetype readMaxReplyRows()
{
    const QByteArray setting = qgetenv("TESSARON_MAX_REPLY_ROWS").trimmed();
    if (setting.isEmpty())
        return DefaultMaxReplyRows;
    bool ok = false;
    const qlonglong rows = setting.toLongLong(&ok);
    // Text such as "10k" fails the parse and falls back to the default, as do 0 and negative
    // numbers.
    if (!ok || rows <= 0) {
        qWarning("Ignoring TESSARON_MAX_REPLY_ROWS: not a positive whole number");
        return DefaultMaxReplyRows;
    }
    return static_cast<qsizetype>(rows);
}

} // namespace

qsizetype maxReplyRows()
{
    static const qsizetype rows = readMaxReplyRows();
    return rows;
}

// m_what is built from m_message, so the members must stay declared in that order.
TooManyRowsError::TooManyRowsError(const QString &list)
    : m_message(QStringLiteral("the \"%1\" list holds more than %2 rows").arg(list).arg(maxReplyRows())),
      m_what(m_message.toUtf8())
{
}

} // namespace tessaron
