import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskAccount

// The profile: placeholders while the user loads, the signed-out hero, or the
// user's hero, the verification prompt and the details.
Column {
    id: section

    property DeskAccountState account
    signal signInRequested()
    signal editRequested()

    spacing: 24

    AccountHero {
        objectName: "profileSkeleton"
        visible: section.account.showsSkeleton
        width: section.width
        picture: DeskSkeleton { implicitWidth: 80; implicitHeight: 80; radius: 40 }
        subtitle: Column {
            spacing: 8
            DeskSkeleton { anchors.horizontalCenter: parent.horizontalCenter; width: 180; height: 16; radius: 6 }
            DeskSkeleton { anchors.horizontalCenter: parent.horizontalCenter; width: 220; height: 11; radius: 6 }
        }
    }

    AccountHero {
        objectName: "signedOutHero"
        visible: !section.account.showsSkeleton && !section.account.hasUser
        width: section.width
        picture: AccountAvatar { size: 80; backdrop: DeskPalette.background }
        title: "Not signed in"
        button: DeskButton {
            objectName: "heroSignIn"
            label: "Sign in"
            primary: true
            compact: true
            pressAction: () => section.signInRequested()
        }
    }

    AccountHero {
        objectName: "userHero"
        visible: section.account.hasUser
        width: section.width
        picture: AccountAvatar {
            size: 80
            signedIn: true
            initials: section.account.initials
            photoUrl: section.account.photoUrl
            backdrop: DeskPalette.background
        }
        title: section.account.displayName
        subtitle: Row {
            spacing: 6
            AppText {
                objectName: "heroEmail"
                anchors.verticalCenter: parent.verticalCenter
                text: section.account.email
                style: DeskText.bodyMuted
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppIcon {
                objectName: "verifiedMark"
                anchors.verticalCenter: parent.verticalCenter
                visible: section.account.emailVerified
                name: "badge-check"
                size: 14
                color: DeskPalette.gain
                HoverHandler { id: verifiedHover }
                ToolTip.visible: verifiedHover.hovered
                ToolTip.text: "Verified"
            }
        }
        button: DeskButton {
            objectName: "editProfile"
            label: "Edit profile"
            compact: true
            pressAction: () => section.editRequested()
        }
    }

    AccountGroup {
        objectName: "verifyGroup"
        visible: section.account.hasUser && !section.account.emailVerified
        width: section.width
        AccountRow {
            leading: AppIcon { name: "alert-triangle"; size: 16; color: DeskPalette.amber }
            label: "Email not verified"
            trailing: Row {
                spacing: 8
                DeskButton {
                    objectName: "checkVerified"
                    label: section.account.checkingVerification ? "Checking..." : "I've verified"
                    compact: true
                    pressAction: section.account.checkingVerification ? null : () => section.account.refreshVerification()
                }
                DeskButton {
                    objectName: "sendLink"
                    label: section.account.sendingVerification ? "Sending..." : "Send link"
                    primary: true
                    compact: true
                    pressAction: section.account.sendingVerification ? null : () => section.account.sendVerificationEmail()
                }
            }
        }
    }

    AccountGroup {
        objectName: "detailsGroup"
        visible: section.account.hasUser
        width: section.width
        title: "Details"
        AccountRow {
            objectName: "phoneRow"
            label: "Phone number"
            value: section.account.phoneText
            muted: section.account.phoneMissing
        }
        AccountRow {
            objectName: "levelRow"
            label: "Experience level"
            value: section.account.levelText
            muted: section.account.levelMissing
        }
        AccountRow {
            objectName: "memberSinceRow"
            visible: section.account.memberSince.length > 0
            label: "Member since"
            value: section.account.memberSince
        }
    }
}
