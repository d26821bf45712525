/*
 * Gives sign-in providers and states their fixed text forms.
 */
#include "features/auth/authstate.h"

namespace tessaron {

QString socialAuthTypeName(SocialAuthType type)
{
    // Any value but Google gives "apple", a later enumerator included.
    return type == SocialAuthType::Google ? QStringLiteral("google") : QStringLiteral("apple");
}

QString AuthState::toString() const
{
    switch (m_kind) {
    case Kind::Initial: return QStringLiteral("AuthState.initial()");
    case Kind::Loading: return QStringLiteral("AuthState.loading()");
    case Kind::Authenticated: return QStringLiteral("AuthState.authenticated()");
    // Leaves the switch so the message is added below: "x" gives "AuthState.error(message: x)".
    case Kind::Error: break;
    }
    return QStringLiteral("AuthState.error(message: ") + m_message + QLatin1Char(')');
}

} // namespace tessaron

#include "moc_authstate.cpp"
