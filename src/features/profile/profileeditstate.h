#pragma once

#include "core/di/providercontainer.h"
#include "features/auth/usermodel.h"
#include "features/profile/profilephotorepository.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

class AppSnackBar;
class UserNotifier;

// The profile edit sheet: the signed-in user's name, phone number, level and
// a newly picked photo, which reaches storage only on save. A pick or a save
// runs once at a time; a save blocks picking.
class ProfileEditState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from ProfileEditWatch")
    Q_PROPERTY(bool hasUser READ hasUser NOTIFY userChanged)
    Q_PROPERTY(QString name READ name NOTIFY userChanged)
    Q_PROPERTY(QString email READ email NOTIFY userChanged)
    Q_PROPERTY(QString phone READ phone NOTIFY userChanged)
    Q_PROPERTY(QString photoUrl READ photoUrl NOTIFY userChanged)
    // The chosen level's name ("beginner"), empty for none.
    Q_PROPERTY(QString level READ level NOTIFY levelChanged)
    // {name, label} of every level, in order.
    Q_PROPERTY(QVariantList levels READ levels CONSTANT)
    Q_PROPERTY(bool hasPickedPhoto READ hasPickedPhoto NOTIFY photoChanged)
    // Where the picked photo was read from, for its preview.
    Q_PROPERTY(QUrl pickedPreview READ pickedPreview NOTIFY photoChanged)
    Q_PROPERTY(bool picking READ picking NOTIFY busyChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY busyChanged)

public:
    ProfileEditState(
        UserNotifier &user, Lazy<ProfilePhotoRepository> photos, AppSnackBar &snackBar, QObject *parent = nullptr);
    ~ProfileEditState() override;

    // Field checks: the message under the field, empty when valid.
    Q_INVOKABLE static QString nameError(const QString &name);
    Q_INVOKABLE static QString phoneError(const QString &phone);

    bool hasUser() const { return m_user.has_value(); }
    QString name() const { return m_user ? m_user->fullName : QString(); }
    QString email() const { return m_user ? m_user->email : QString(); }
    QString phone() const { return m_user ? m_user->phoneNumber.value_or(QString()) : QString(); }
    QString photoUrl() const { return m_user ? m_user->photoUrl.value_or(QString()) : QString(); }
    QString level() const { return m_level ? userLevelName(*m_level) : QString(); }
    static QVariantList levels();
    bool hasPickedPhoto() const { return m_picked.has_value(); }
    QUrl pickedPreview() const { return m_pickedFrom; }
    bool picking() const { return m_picking; }
    bool saving() const { return m_saving; }
    const std::optional<PickedProfilePhoto> &pickedPhoto() const { return m_picked; }

    // Takes the signed-in user's current values and drops a picked photo;
    // the sheet calls it when it opens. Ignored while a save runs.
    Q_INVOKABLE void open();
    // Tapping the chosen level clears it; another selects that level.
    Q_INVOKABLE void toggleLevel(const QString &name);
    // Whether a pick may start (none running, no save); sets the picking flag.
    Q_INVOKABLE bool beginPick();
    // The file dialog's answer, an empty address when cancelled; a refused
    // file keeps the earlier photo and shows why.
    Q_INVOKABLE void finishPick(const QUrl &file);
    // Checks nothing: the sheet validates its fields first. True once the
    // profile is saved; a failure shows its message and gives false.
    Q_INVOKABLE QCoro::QmlTask save(const QString &name, const QString &phone);
    QCoro::Task<bool> saveProfile(QString name, QString phone);

Q_SIGNALS:
    void userChanged();
    void levelChanged();
    void photoChanged();
    void busyChanged();

private:
    void setBusy(bool &flag, bool on);
    void showError(const QString &message);

    UserNotifier &m_notifier;
    Lazy<ProfilePhotoRepository> m_photos;
    AppSnackBar &m_snackBar;
    std::optional<UserModel> m_user;
    std::optional<UserLevel> m_level;
    std::optional<PickedProfilePhoto> m_picked;
    QUrl m_pickedFrom;
    bool m_picking = false;
    bool m_saving = false;
};

} // namespace tessaron
