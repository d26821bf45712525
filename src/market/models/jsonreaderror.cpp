/*
 * Builds the error text from a path and a reason, and lets an enclosing record put its key in
 * front.
 */
#include "market/models/jsonreaderror.h"

namespace tessaron {

namespace {

QString describe(const QString &path, const QString &reason)
{
    return QStringLiteral("Invalid value for \"%1\": %2").arg(path, reason);
}

} // namespace

// The base class is initialised first, so describe reads both texts before they are moved into the
// members.
JsonReadError::JsonReadError(QString path, QString reason)
    : std::runtime_error(describe(path, reason).toStdString()), m_path(std::move(path)), m_reason(std::move(reason))
{
}

QString JsonReadError::message() const
{
    return describe(m_path, m_reason);
}

JsonReadError JsonReadError::within(const QString &outerKey) const
{
    // An index joins without a dot: "rows" and "[2].rate" give "rows[2].rate".
    const bool index = m_path.startsWith(QLatin1Char('['));
    return JsonReadError(outerKey + (index ? QString() : QStringLiteral(".")) + m_path, m_reason);
}

} // namespace tessaron
