/*
 * Builds the states behind the about page, the edit sheet and the data deletion sheet with
 * auto-disposed providers, and gives QML a small watch type for each, which binds to the provider
 * and exposes the state as value. One further watch works the other way round: it follows the desk
 * account flows and hands them the addresses of this feature's two sheets and the name of its
 * devices page.
 */
#pragma once

#include "core/config/configproviders.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/firebase/storage/firebasestorageproviders.h"
#include "core/services/serviceproviders.h"
#include "features/auth/authproviders.h"
#include "features/desk_account/deskaccountproviders.h"
#include "features/profile/aboutusstate.h"
#include "features/profile/datadeletionstate.h"
#include "features/profile/profileeditstate.h"
#include "features/profile/profilephotorepository.h"
#include "kits/snackbar/snackbarproviders.h"

namespace tessaron {

inline const auto aboutUsStateProvider = construct<AboutUsState>("aboutUsStateProvider", ProviderLifetime::AutoDispose,
    lazy(appConfigProvider), urlLauncherProvider, appSnackBarProvider);

// Made for the edit sheet and gone with it.
inline const auto profilePhotoRepositoryProvider = construct<ProfilePhotoRepository>(
    "profilePhotoRepositoryProvider", ProviderLifetime::AutoDispose, firebaseStorageProvider);

// The photo repository is named through lazy, while the user and the snack bar are passed as they
// are. Its provider has to stay declared above this line.
inline const auto profileEditStateProvider = construct<ProfileEditState>("profileEditStateProvider",
    ProviderLifetime::AutoDispose, userProvider, lazy(profilePhotoRepositoryProvider), appSnackBarProvider);

inline const auto dataDeletionStateProvider = construct<DataDeletionState>(
    "dataDeletionStateProvider", ProviderLifetime::AutoDispose, lazy(authRepositoryProvider));

// QML: AboutUsWatch { id: about } gives about.value, the about page's state.
class AboutUsWatch : public ProviderWatchOf<AboutUsState> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::AboutUsState *value READ value NOTIFY valueChanged)
public:
    explicit AboutUsWatch(QObject *parent = nullptr) : ProviderWatchOf(aboutUsStateProvider, parent) { }
};

// QML: ProfileEditWatch { id: edit } gives edit.value, the edit sheet's state.
class ProfileEditWatch : public ProviderWatchOf<ProfileEditState> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ProfileEditState *value READ value NOTIFY valueChanged)
public:
    explicit ProfileEditWatch(QObject *parent = nullptr) : ProviderWatchOf(profileEditStateProvider, parent) { }
};

// QML: DataDeletionWatch { id: deletion } gives deletion.value, the sheet's state.
class DataDeletionWatch : public ProviderWatchOf<DataDeletionState> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DataDeletionState *value READ value NOTIFY valueChanged)
public:
    explicit DataDeletionWatch(QObject *parent = nullptr) : ProviderWatchOf(dataDeletionStateProvider, parent) { }
};

// Lends the desktop account window this feature's two sheets and the devices
// page. Declared beside the window: ProfileAccountFlows {}.
class ProfileAccountFlows : public ProviderWatchOf<DeskAccountFlows> {
    Q_OBJECT
    QML_ELEMENT
public:
    // The compiler does not check these texts against the QML module, so moving or renaming a
    // sheet's file means changing its address here too.
    static constexpr auto ProfileEditSheet = "qrc:/qt/qml/Tessaron/Profile/qml/ProfileEditSheet.qml";
    static constexpr auto DataDeletionSheet = "qrc:/qt/qml/Tessaron/Profile/qml/DataDeletionRequestSheet.qml";
    // A plain page name, unlike the two addresses above: lend() passes it on as a string and wraps
    // no QUrl around it.
    static constexpr auto DevicesPage = "AccountDevicesPage";

    explicit ProfileAccountFlows(QObject *parent = nullptr) : ProviderWatchOf(deskAccountFlowsProvider, parent)
    {
        // value() can be null when the signal fires, so the pointer is tested first. The texts are
        // set on the flows object itself, so a new object has to be lent them again.
        connect(this, &ProviderWatchBase::valueChanged, this, [this] {
            if (DeskAccountFlows *flows = value())
                lend(*flows);
        });
    }

    // Uses nothing of the watch, so it works on any flows object, and a repeated call just sets
    // the same constants again.
    static void lend(DeskAccountFlows &flows)
    {
        flows.setProfileEditSheet(QUrl(QString::fromLatin1(ProfileEditSheet)));
        flows.setDataDeletionSheet(QUrl(QString::fromLatin1(DataDeletionSheet)));
        flows.setDevicesPage(QString::fromLatin1(DevicesPage));
    }
};

} // namespace tessaron
