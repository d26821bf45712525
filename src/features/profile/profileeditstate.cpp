/*
 * Holds the edit sheet's working copy of the user and carries it through picking a photo and
 * saving. open() fills the copy, beginPick() and finishPick() bracket the file dialog, and
 * saveProfile() uploads a picked photo before it writes the profile. The picking and saving flags
 * share one signal and keep these steps from overlapping. Work after an await first checks that
 * the sheet's state still exists.
 */
#include "features/profile/profileeditstate.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
#include "features/auth/usernotifier.h"
#include "kits/snackbar/snackbarextension.h"

#include <QPointer>
#include <QRegularExpression>

namespace tessaron {

ProfileEditState::ProfileEditState(
    UserNotifier &user, Lazy<ProfilePhotoRepository> photos, AppSnackBar &snackBar, QObject *parent)
    : QObject(parent), m_notifier(user), m_photos(std::move(photos)), m_snackBar(snackBar)
{
    open();
}

ProfileEditState::~ProfileEditState() = default;

QString ProfileEditState::nameError(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("Enter your name");
    // The length is taken after trimming, so " A " counts as one character and is refused.
    if (trimmed.size() < 2)
        return QStringLiteral("Name is too short");
    return {};
}

QString ProfileEditState::phoneError(const QString &phone)
{
    if (phone.trimmed().isEmpty())
        return {}; // the phone number is optional
    static const QRegularExpression nonDigits(QStringLiteral("[^0-9]"));
    // Only digits count, and they are counted in a copy because remove() edits in place. "+1 (23)
    // 45-67" has seven and passes; "12-34-56" has six and fails.
    if (QString(phone).remove(nonDigits).size() < 7)
        return QStringLiteral("Enter a valid phone number");
    return {};
}

QVariantList ProfileEditState::levels()
{
    QVariantList levels;
    for (UserLevel level : {UserLevel::beginner, UserLevel::intermediate, UserLevel::pro})
        levels.append(QVariantMap {
            {QStringLiteral("name"), userLevelName(level)}, {QStringLiteral("label"), userLevelLabel(level)}});
    return levels;
}

void ProfileEditState::open()
{
    if (m_saving)
        return;
    // This is a copy, so later changes in the notifier do not show in the sheet until open() runs
    // again.
    m_user = m_notifier.user();
    m_level = m_user ? m_user->userLevel : std::nullopt;
    m_picked.reset();
    m_pickedFrom.clear();
    Q_EMIT userChanged();
    Q_EMIT levelChanged();
    Q_EMIT photoChanged();
}

void ProfileEditState::toggleLevel(const QString &name)
{
    const auto chosen = userLevelFromString(name);
    // With "pro" chosen, "pro" gives none and "beginner" gives beginner; a name that is not
    // recognised also clears the level.
    m_level = (!chosen || chosen == m_level) ? std::nullopt : chosen;
    Q_EMIT levelChanged();
}

bool ProfileEditState::beginPick()
{
    if (m_picking || m_saving)
        return false;
    // The flag stays set until finishPick() runs, so the caller must call that even when the
    // dialog is cancelled.
    setBusy(m_picking, true);
    return true;
}

void ProfileEditState::finishPick(const QUrl &file)
{
    try {
        if (auto photo = ProfilePhotoRepository::readPickedFile(file)) {
            // The photo and its address change together and only after a successful read, so the
            // preview matches the bytes that will be uploaded.
            m_picked = std::move(photo);
            m_pickedFrom = file;
            Q_EMIT photoChanged();
        }
    } catch (const ProfilePhotoException &error) {
        showError(error.message());
    } catch (const std::exception &error) {
        AppLogger::w(QStringLiteral("Could not open the picked photo"), QString::fromUtf8(error.what()));
        showError(QStringLiteral("Could not open that photo. Try again."));
    }
    setBusy(m_picking, false);
}

QCoro::QmlTask ProfileEditState::save(const QString &name, const QString &phone)
{
    return saveProfile(name, phone);
}

// The texts are taken by value because the coroutine goes on using them after the caller has
// returned.
QCoro::Task<bool> ProfileEditState::saveProfile(QString name, QString phone)
{
    if (m_saving)
        co_return false;
    setBusy(m_saving, true);
    QPointer<ProfileEditState> self(this);
    QPointer<UserNotifier> notifier(&m_notifier);
    // Copied before the first await: the level can still be toggled during a save, and that must
    // not change what is being written.
    const std::optional<UserModel> user = m_user;
    const std::optional<UserLevel> level = m_level;
    // Without a new photo the present address is sent again, which keeps the current picture.
    std::optional<QString> photoUrl = user ? user->photoUrl : std::nullopt;

    if (m_picked) {
        try {
            if (!user)
                throw std::logic_error("Bad state: No signed-in user");
            ProfilePhotoRepository *photos = m_photos.get();
            if (!photos)
                throw std::runtime_error("no photo store");
            // The upload comes first because its address is part of the profile. If it fails, the
            // save ends here with the profile unwritten and the picked photo kept for another try.
            photoUrl = co_await photos->uploadProfilePhoto(*m_picked, user->uid);
        } catch (const std::exception &) {
            AppLogger::e(QStringLiteral("Profile photo upload failed"), errorText(std::current_exception()));
            if (self) {
                showError(QStringLiteral("Could not upload your photo. Check your connection and try again."));
                setBusy(m_saving, false);
            }
            co_return false;
        }
        if (!self)
            co_return false;
    }

    bool saved = false;
    try {
        // The notifier is a separate object from the sheet's state, so it has its own guarded
        // pointer and is checked on its own.
        if (!notifier)
            throw std::logic_error("the account services are gone");
        // The phone number comes before the name here, the reverse of saveProfile()'s own order.
        co_await notifier->updateUserProfile(phone, name, photoUrl, true, level);
        saved = true;
    } catch (const std::exception &) {
        AppLogger::e(QStringLiteral("Error saving profile from edit sheet"), errorText(std::current_exception()));
    }
    if (!self)
        co_return false;
    if (!saved)
        showError(QStringLiteral("Could not save your profile. Try again."));
    setBusy(m_saving, false);
    co_return saved;
}

// Takes the flag by reference so that one function serves both m_picking and m_saving; setting the
// value already held emits nothing.
void ProfileEditState::setBusy(bool &flag, bool on)
{
    if (flag == on)
        return;
    flag = on;
    Q_EMIT busyChanged();
}

void ProfileEditState::showError(const QString &message)
{
    SnackBarExtension::showErrorSnackBar(&m_snackBar, message);
}

} // namespace tessaron

#include "moc_profileeditstate.cpp"
