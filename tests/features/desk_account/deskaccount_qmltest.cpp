// The account window's QML tests run over held account calls and a user the
// test chooses:
//   import Tessaron.DeskAccountTesting
//   DeskAccountFixture.signIn(false)   // a held user, e-mail not verified
//   DeskAccountFixture.signOut(); DeskAccountFixture.loading()
//   DeskAccountFixture.signOutAndRebuild()   // the window's state is made anew
//   DeskAccountFixture.verificationEmails   // how many "Send link" sent
//   DeskAccountFixture.userReads; DeskAccountFixture.answerLatestUserRead(true)
#include "accounttesting.h"
#include "core/storage/preferences.h"
#include "features/desk_account/deskaccountproviders.h"
#include "qmltestoverrides.h"

#include <QTemporaryDir>
#include <QtQml/qqml.h>

namespace tessaron {

namespace {

class NoLauncher final : public UrlLauncher {
public:
    bool openUrl(const QUrl &, LaunchMode) override { return true; }
};

class DeskAccountFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(int verificationEmails READ verificationEmails)
    // Reads of the signed-in user asked for so far.
    Q_PROPERTY(int userReads READ userReads)
public:
    static DeskAccountFixture &instance()
    {
        static DeskAccountFixture fixture;
        return fixture;
    }

    void attach(ProviderContainer &container) { m_container = &container; }
    int verificationEmails() const { return auth->verificationEmails.count(); }
    int userReads() const { return auth->currentUsers.count(); }
    // The newest read of the user answers with a sample user.
    Q_INVOKABLE void answerLatestUserRead(bool verified)
    {
        auth->currentUsers.answer(auth->currentUsers.last(), std::optional<UserModel>(test::sampleUser(verified)));
    }

    Q_INVOKABLE void signIn(bool verified) { m_container->read(userProvider)->setUser(test::sampleUser(verified)); }
    Q_INVOKABLE void signOut() { m_container->read(userProvider)->clearUser(); }
    // As the application signs out: the user goes and what was built for
    // them (the window's state among it) is made anew.
    Q_INVOKABLE void signOutAndRebuild()
    {
        signOut();
        // Sign-out makes the portfolio store anew, and the window's state is
        // built on it through the classic holdings; the store cannot be made
        // here (no authentication client), so the holdings go instead.
        m_container->invalidate(classicHoldingsSourceProvider);
    }
    // A load that never answers: the window shows its placeholders.
    Q_INVOKABLE void loading()
    {
        signOut();
        m_container->read(userProvider)->refresh();
    }
    Q_INVOKABLE void answerVerificationEmails()
    {
        while (auth->verificationEmails.waiting() > 0)
            auth->verificationEmails.answer(auth->verificationEmails.count() - auth->verificationEmails.waiting());
    }

    std::shared_ptr<test::HeldAuthRepository> auth = std::make_shared<test::HeldAuthRepository>();

private:
    ProviderContainer *m_container = nullptr;
};

const test::QmlTestOverride deskAccount([](ProviderContainer &container) {
    static QTemporaryDir folder;
    DeskAccountFixture &fixture = DeskAccountFixture::instance();
    fixture.attach(container);
    container.overrideWithValue<AuthRepository>(authRepositoryProvider, fixture.auth);
    container.overrideWithValue<Preferences>(
        preferencesProvider, std::make_shared<Preferences>(folder.filePath(QStringLiteral("prefs.ini"))));
    // The toasts are the notifications fixture's recording fake.
    container.overrideWithValue<UrlLauncher>(urlLauncherProvider, std::make_shared<NoLauncher>());
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.DeskAccountTesting", 1, 0, "DeskAccountFixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "deskaccount_qmltest.moc"
