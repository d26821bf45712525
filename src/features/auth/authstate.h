#pragma once

#include <QHashFunctions>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tessaron {

enum class AuthMode { Login, Signup };
enum class SocialAuthType { Google, Apple };

// "google" or "apple".
QString socialAuthTypeName(SocialAuthType type);

// The progress of one sign-in command. Two states are equal when they are the
// same variant and, for error, carry the same message.
class AuthState {
    Q_GADGET
    QML_VALUE_TYPE(authState)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading CONSTANT)
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated CONSTANT)
    Q_PROPERTY(bool isError READ isError CONSTANT)

public:
    enum class Kind { Initial, Loading, Authenticated, Error };

    AuthState() = default;
    static AuthState initial() { return AuthState(Kind::Initial, {}); }
    static AuthState loading() { return AuthState(Kind::Loading, {}); }
    static AuthState authenticated() { return AuthState(Kind::Authenticated, {}); }
    static AuthState error(QString message) { return AuthState(Kind::Error, std::move(message)); }

    Kind kind() const { return m_kind; }
    // The text shown for an error; empty for the other variants.
    const QString &message() const { return m_message; }
    bool isLoading() const { return m_kind == Kind::Loading; }
    bool isAuthenticated() const { return m_kind == Kind::Authenticated; }
    bool isError() const { return m_kind == Kind::Error; }

    // "AuthState.initial()", ..., "AuthState.error(message: <message>)".
    QString toString() const;

    bool operator==(const AuthState &other) const { return m_kind == other.m_kind && m_message == other.m_message; }

    // Handlers for maybeWhen; any may be left out.
    template <typename R> struct Handlers {
        std::function<R()> loading;
        std::function<R()> authenticated;
        std::function<R(const QString &)> error;
    };

    // Runs the handler of the current variant when one was given, else
    // orElse, and returns its result.
    template <typename R> R maybeWhen(const Handlers<R> &handlers, const std::function<R()> &orElse) const
    {
        switch (m_kind) {
        case Kind::Loading:
            if (handlers.loading)
                return handlers.loading();
            break;
        case Kind::Authenticated:
            if (handlers.authenticated)
                return handlers.authenticated();
            break;
        case Kind::Error:
            if (handlers.error)
                return handlers.error(m_message);
            break;
        case Kind::Initial: break;
        }
        return orElse();
    }

private:
    AuthState(Kind kind, QString message) : m_kind(kind), m_message(std::move(message)) { }

    Kind m_kind = Kind::Initial;
    QString m_message;
};

inline size_t qHash(const AuthState &state, size_t seed = 0)
{
    return qHashMulti(seed, int(state.kind()), state.message());
}

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::AuthState)
