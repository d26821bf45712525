/*
 * Builds the error's text once, at construction, and keeps it as a QString and as the UTF-8 bytes
 * what() points into. The found value is reduced to its type, as in: Field "appName" should be a
 * text but is a number.
 */
#include "core/config/conversionerror.h"

#include "core/firebase/timestamp.h"

namespace tessaron {

// Relies on the members' order of declaration: m_message reads m_field, as the parameter is
// already moved from, and m_what encodes m_message.
ConversionError::ConversionError(QString field, QString expected, const QVariant &found)
    : m_field(std::move(field)),
      m_message(QStringLiteral("Field \"%1\" should be %2 but is %3").arg(m_field, expected, describeType(found))),
      m_what(m_message.toUtf8())
{
}

QString ConversionError::describeType(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("null");
    // Compared apart from the switch, since a custom type's id is not a constant that could be a
    // case label.
    if (value.metaType() == QMetaType::fromType<Timestamp>())
        return QStringLiteral("a timestamp");
    switch (value.metaType().id()) {
    case QMetaType::Bool: return QStringLiteral("a boolean");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double: return QStringLiteral("a number");
    case QMetaType::QString: return QStringLiteral("a text");
    case QMetaType::QDateTime: return QStringLiteral("a date-time");
    case QMetaType::QVariantList:
    case QMetaType::QStringList: return QStringLiteral("a list");
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: return QStringLiteral("a map");
    default: return QStringLiteral("a value of type ") + QString::fromLatin1(value.typeName());
    }
}

} // namespace tessaron
