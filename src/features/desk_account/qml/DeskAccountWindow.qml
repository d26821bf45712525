import QtQuick
import QtQuick.Controls
import Tessaron.Auth
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.DeskAccount
import "internal"

// The account window of the desktop layout: the side pane with the user card
// and the sections, and the selected section under its header.
//   DeskAccountWindow { initialSection: DeskAccountSection.Appearance; router: page.router }
Rectangle {
    id: window
    objectName: "deskAccountWindow"

    property int initialSection: DeskAccountSection.Profile
    property Router router
    readonly property DeskAccountState account: watch.value

    color: DeskPalette.background

    DeskAccountWatch {
        id: watch
        onValueChanged: if (value) {
            value.select(window.initialSection)
            value.loadUserIfNeeded()
        }
    }

    function openLocation(location) {
        if (window.router)
            window.router.pushLocation(location)
    }

    function signIn() {
        if (window.router)
            window.router.go("/login")
    }

    // The application's one sign-out: its question, its cover, then "/splash".
    function confirmSignOut() {
        SignOutFlow.confirmAndLogout(true, window)
    }

    function editProfile() {
        const sheet = window.account.flows.profileEditSheet
        if (sheet.toString().length === 0) {
            window.account.showInfo("Editing your profile is not available yet.")
            return
        }
        const component = Qt.createComponent(sheet)
        DeskDialogs.showDeskSheetDialog(window, component, { maxWidth: 520 }).then(saved => {
            if (saved === true && window.account)
                window.account.showSuccess("Profile updated")
        })
    }

    function changePassword() {
        const email = window.account.email
        DeskDialogs.showDeskConfirm(window, "Send link", "We'll email a reset link to " + email + ".",
                                    "Reset password?").then(confirmed => {
            if (confirmed && window.account)
                window.account.sendPasswordReset(email)
        })
    }

    function deleteAccount() {
        const sheet = window.account.flows.dataDeletionSheet
        if (sheet.toString().length === 0) {
            window.account.showInfo("Account deletion requests are not available yet.")
            return
        }
        const component = Qt.createComponent(sheet)
        DeskDialogs.showDeskSheetDialog(window, component, { maxWidth: 520 }).then(sent => {
            if (sent === true && window.account)
                window.account.showSuccess("Account deletion request submitted")
        })
    }

    function openDevices() {
        const devicesPage = window.account.flows.devicesPage
        if (devicesPage.length === 0)
            window.account.showInfo("Your devices are not available yet.")
        else if (window.router)
            window.router.pushPlainPage(devicesPage)
    }

    Loader {
        anchors.fill: parent
        active: window.account !== null
        sourceComponent: split
    }

    Component {
        id: split
        DeskSplitView {
            initialSideWidth: 264
            minSideWidth: 220
            maxSideWidth: 320
            sideMinTotalWidth: 640

            side: AccountSidePane {
                account: window.account
                onAdminRequested: window.openLocation("/admin")
                onSignInRequested: window.signIn()
                onSignOutRequested: window.confirmSignOut()
            }

            main: Item {
                DeskToolHeader {
                    id: header
                    objectName: "accountHeader"
                    width: parent.width
                    title: window.account ? window.account.sectionTitle : ""
                    actions: [
                        DeskIconButton {
                            objectName: "refreshProfile"
                            visible: window.account && window.account.section === DeskAccountSection.Profile
                                     && window.account.hasUser
                            icon: "refresh-cw"
                            tooltip: "Refresh"
                            boxSize: 32
                            iconSize: 17
                            pressAction: window.account && !window.account.refreshingProfile
                                         ? () => window.account.refreshProfile() : null
                        }
                    ]
                }

                Flickable {
                    id: scroller
                    objectName: "accountContent"
                    anchors.top: header.bottom
                    anchors.bottom: parent.bottom
                    width: parent.width
                    contentHeight: content.implicitHeight + 28 + 48
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}

                    Connections {
                        target: window.account
                        function onScrollToTop() { scroller.contentY = 0 }
                        function onSectionChanged() { fade.restart() }
                    }

                    Item {
                        id: content
                        objectName: "sectionContent"
                        x: 28 + Math.max(0, (scroller.width - 56 - width) / 2)
                        y: 28
                        width: Math.min(620, scroller.width - 56)
                        implicitHeight: shown.implicitHeight

                        NumberAnimation {
                            id: fade
                            target: content
                            property: "opacity"
                            from: 0
                            to: 1
                            duration: 120
                        }

                        Loader {
                            id: shown
                            width: parent.width
                            sourceComponent: {
                                if (!window.account)
                                    return null
                                switch (window.account.section) {
                                case DeskAccountSection.Profile: return profile
                                case DeskAccountSection.Security: return security
                                case DeskAccountSection.Support:
                                case DeskAccountSection.About: return help
                                default: return preferences
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: profile
        ProfileSection {
            account: window.account
            onSignInRequested: window.signIn()
            onEditRequested: window.editProfile()
        }
    }

    Component {
        id: security
        SecuritySection {
            account: window.account
            onChangePasswordRequested: window.changePassword()
            onDevicesRequested: window.openDevices()
            onDeleteRequested: window.deleteAccount()
        }
    }

    Component {
        id: preferences
        PreferenceSections {
            account: window.account
            section: window.account ? window.account.section : DeskAccountSection.Appearance
            onLocationRequested: (location) => window.openLocation(location)
        }
    }

    Component {
        id: help
        HelpSections {
            account: window.account
            section: window.account ? window.account.section : DeskAccountSection.Support
            onLocationRequested: (location) => window.openLocation(location)
        }
    }
}
