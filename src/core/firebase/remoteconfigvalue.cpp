#include "core/firebase/remoteconfigvalue.h"

#include "core/firebase/firebaseexception.h"

#include <QSet>

namespace tessaron {

namespace {

FirebaseException conversionError(const QString &text, const char *type)
{
    return FirebaseException(QStringLiteral("firebase_remote_config"), QStringLiteral("invalid-value"),
        QStringLiteral("\"%1\" is not a %2").arg(text, QLatin1String(type)));
}

} // namespace

bool RemoteConfigValue::asBool() const
{
    if (m_source == RemoteConfigSource::Static)
        return false;
    static const QSet<QString> truthy {QStringLiteral("1"), QStringLiteral("true"), QStringLiteral("t"),
        QStringLiteral("yes"), QStringLiteral("y"), QStringLiteral("on")};
    static const QSet<QString> falsy {QStringLiteral("0"), QStringLiteral("false"), QStringLiteral("f"),
        QStringLiteral("no"), QStringLiteral("n"), QStringLiteral("off"), QString()};
    const QString text = m_text.trimmed().toLower();
    if (truthy.contains(text))
        return true;
    if (falsy.contains(text))
        return false;
    throw conversionError(m_text, "boolean");
}

qint64 RemoteConfigValue::asInt() const
{
    if (m_source == RemoteConfigSource::Static)
        return 0;
    bool ok = false;
    const qint64 value = m_text.trimmed().toLongLong(&ok);
    if (!ok)
        throw conversionError(m_text, "whole number");
    return value;
}

double RemoteConfigValue::asDouble() const
{
    if (m_source == RemoteConfigSource::Static)
        return 0.0;
    bool ok = false;
    const double value = m_text.trimmed().toDouble(&ok);
    if (!ok)
        throw conversionError(m_text, "number");
    return value;
}

} // namespace tessaron
