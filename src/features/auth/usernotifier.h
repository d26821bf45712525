#pragma once

#include "core/di/providercontainer.h"
#include "core/state/statenotifier.h"
#include "features/auth/usermodel.h"

#include <optional>

namespace tessaron {

class AnalyticsService;
class AuthRepository;
class UserRepository;

// The signed-in user's document for the whole run: loading while a command
// works, the text of the last failure in error. refresh() is
// fetchCurrentUser(). The repositories are made when a command first needs
// them.
class UserNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from UserWatch")
    Q_PROPERTY(bool hasUser READ hasUser NOTIFY stateChanged)
public:
    UserNotifier(Lazy<AuthRepository> auth, Lazy<UserRepository> users, Lazy<AnalyticsService> analytics,
        QObject *parent = nullptr);
    ~UserNotifier() override;

    const std::optional<UserModel> &user() const { return m_user; }
    bool hasUser() const { return m_user.has_value(); }
    bool isEmpty() const override { return !m_user; }

    // Reloads the signed-in user's document; never fails (a failure drops the
    // user and shows in error). A signed-in account without a document is
    // signed out.
    QCoro::Task<> fetchCurrentUser();
    // Reads the loaded user's document again; never fails (a failure keeps
    // the user and shows in error, a vanished document drops the user).
    QCoro::Task<> refreshUserData();
    // Loads the user when nobody is loaded and nothing is loading.
    QCoro::Task<> ensureCurrentUserLoaded();
    // QML form of ensureCurrentUserLoaded.
    Q_INVOKABLE void ensureLoaded();
    void setUser(const UserModel &user);
    // Forgets the user (and the analytics user, after recording the sign-out).
    void clearUser();

    // These fail with "No signed-in user" without a user, and otherwise
    // raise the failure again after keeping its text in error.
    QCoro::Task<> sendEmailVerification();
    // Reloads the account and stores a changed verified flag in the document.
    QCoro::Task<> refreshEmailVerificationStatus();
    // Sends a verification link to the offered address for an account
    // without one; the document takes it once verified.
    QCoro::Task<> captureMissingEmail(QString email);
    // The phone number is always written (trimmed, possibly empty); a blank
    // name is left as it was; updateUserLevel writes the level (none clears
    // it) with the time of the choice.
    QCoro::Task<> updateUserProfile(QString phoneNumber, std::optional<QString> fullName = {},
        std::optional<QString> photoUrl = {}, bool updateUserLevel = false, std::optional<UserLevel> userLevel = {});

protected:
    QCoro::Task<> load() override;

private:
    void setState(std::optional<UserModel> user, bool loading, const QString &error);

    Lazy<AuthRepository> m_auth;
    Lazy<UserRepository> m_users;
    Lazy<AnalyticsService> m_analytics;
    std::optional<UserModel> m_user;
    LatestCall m_fetch;
    LatestCall m_command;
    LatestCall m_capture;
    LatestCall m_profile;
};

} // namespace tessaron
