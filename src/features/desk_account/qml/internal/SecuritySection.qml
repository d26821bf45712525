import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskAccount

// Sign-in methods, the password reset, the devices and account deletion.
Column {
    id: section

    property DeskAccountState account
    signal changePasswordRequested()
    signal devicesRequested()
    signal deleteRequested()

    spacing: 24

    AccountGroup {
        width: section.width
        title: "Sign-in"
        AccountRow {
            objectName: "methodRow"
            visible: section.account.signInMethods.length > 0
            label: "Sign-in method"
            value: section.account.signInMethods
        }
        AccountRow {
            objectName: "passwordRow"
            visible: section.account.showsPasswordRow
            label: "Password"
            trailing: DeskButton {
                label: "Send reset link"
                compact: true
                pressAction: () => section.changePasswordRequested()
            }
        }
        AccountRow {
            objectName: "devicesRow"
            label: "Your devices"
            tapAction: () => section.devicesRequested()
        }
    }

    AccountGroup {
        width: section.width
        AccountRow {
            label: "Delete account"
            trailing: DeskButton {
                objectName: "deleteAccount"
                label: "Delete"
                primary: true
                compact: true
                accent: DeskPalette.loss
                pressAction: () => section.deleteRequested()
            }
        }
    }
}
