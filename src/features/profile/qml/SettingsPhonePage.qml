import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.SnackBar
import Tessaron.DeskAccount
import Tessaron.Profile
import Tessaron.PortfolioSwitch
import Tessaron.PushPermission

// The settings page of the phone layout: preferences, account and about.
Rectangle {
    id: page
    objectName: "settingsPhonePage"

    property Router router
    readonly property DeskAccountState account: accountWatch.value
    readonly property int themeMode: theme.value ? theme.value.mode : 0
    readonly property string signInMethods: account ? account.signInMethods : ""

    color: AppColors.background

    DeskAccountWatch {
        id: accountWatch
        onValueChanged: if (value) value.loadUserIfNeeded()
    }
    ThemeWatch { id: theme }
    PortfolioStyleOpener { id: styles; context: page; router: page.router }
    NotificationPermissionGuardWatch {
        id: permission
        onValueChanged: if (value && !page.permissionCheck) page.checkPermission()
    }

    // The system's answer for notifications: a promise of its name, and the
    // name once it has come ("" until then).
    property var permissionCheck: null
    property string permissionState: ""

    function checkPermission() {
        if (!permission.value)
            return
        const check = Tasks.promise(permission.value.permissionState())
        permissionCheck = check
        permissionState = ""
        check.then(name => {
            if (page.permissionCheck === check)
                page.permissionState = name
        })
    }

    function openNotificationPermission() {
        if (!permissionCheck)
            return
        permissionCheck.then(name => {
            if (name === "granted" || name === "provisional") {
                if (page.visible)
                    page.push("/notification-settings")
                return
            }
            Tasks.promise(permission.value.openSystemSettings()).then(() => {
                if (page.visible)
                    page.checkPermission()
            })
        })
    }

    Component { id: sheetHost; AppBottomSheet { destroyOnClose: true } }
    Component { id: deletionSheet; DataDeletionRequestSheet {} }
    Component {
        id: themeSheet
        ChoiceSheet {
            heading: "Choose theme"
            current: page.themeMode
            options: [
                { value: 0, label: "System default", subtitle: "Follow your phone appearance.", icon: "sun-moon" },
                { value: 1, label: "Light", subtitle: "Keep Tessaron bright.", icon: "sun" },
                { value: 2, label: "Dark", subtitle: "Keep Tessaron dark.", icon: "moon" }
            ]
            onChosen: (mode) => theme.value.setThemeMode(mode).then(() => { if (dialog) dialog.closeWith(mode) })
        }
    }
    function push(location) {
        if (router)
            router.pushLocation(location)
    }

    function openSheet(component) {
        return sheetHost.createObject(page).presentWith(component)
    }

    function openDevices() {
        if (router)
            router.pushPlainPage("AccountDevicesPage")
    }

    function confirmPasswordReset() {
        const email = account.email
        AppDialogs.show(page, { title: "Change password?",
                                message: "We'll email a secure reset link to " + email + ". Open it to set a new password.",
                                type: DialogType.Info, surface: AppColors.card, radius: 20, icon: false,
                                primaryText: "Send link", onPrimary: d => d.closeWith(true),
                                secondaryText: "Cancel", onSecondary: d => d.closeWith(false) }).then(confirmed => {
            if (confirmed === true && page.account)
                page.account.sendPasswordReset(email)
        })
    }

    function requestDeletion() {
        openSheet(deletionSheet).then(sent => {
            if (sent === true && page.visible)
                SnackBar.showSuccessSnackBar(page, "Account deletion request submitted")
        })
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Settings"
        backgroundColor: AppColors.background
        Component.onCompleted: if (page.router) router = page.router
    }

    Flickable {
        id: scroller
        objectName: "settingsContent"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: blocks.implicitHeight + 14 + 28
        clip: true
        boundsBehavior: Flickable.DragAndOvershootBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: blocks
            x: 16
            y: 14
            width: scroller.width - 32
            spacing: 16

            ProfileFadeIn {
                width: parent.width
                ProfileMenuSection {
                    width: parent.width
                    title: "Preferences"
                    entries: [
                        ProfileMenuAction {
                            key: "theme"
                            title: "Theme"
                            subtitle: "Use system appearance or choose your own"
                            icon: "palette"
                            trailing: Component { ValuePill { text: ["System", "Light", "Dark"][page.themeMode] ?? "System" } }
                            action: () => page.openSheet(themeSheet)
                        },
                        ProfileMenuAction {
                            key: "portfolioStyle"
                            title: "Portfolio style"
                            subtitle: "Choose the new or classic look"
                            icon: "briefcase"
                            trailing: Component {
                                ValuePillSwap {
                                    text: page.account && page.account.portfolioStyle === "classic" ? "Classic" : "New"
                                }
                            }
                            action: () => styles.showPortfolioStyleSheet("settings", false)
                        },
                        ProfileMenuAction {
                            key: "notifications"
                            title: "Notifications"
                            subtitle: "Choose what you want to be notified about"
                            icon: "bell"
                            action: () => page.push("/notification-settings")
                        },
                        ProfileMenuAction {
                            key: "notificationPermission"
                            title: "Notification permission"
                            subtitle: "System-level permission for this app"
                            icon: "bell-ring"
                            trailing: Component {
                                ValuePill {
                                    readonly property string state: page.permissionState
                                    text: state === "" ? "\u2026"
                                        : state === "granted" || state === "provisional" ? "Enabled"
                                        : state === "notAsked" ? "Not set" : "Blocked"
                                    tint: state === "" ? AppColors.brandGreen
                                        : state === "granted" || state === "provisional" ? AppColors.gain
                                        : state === "notAsked" ? "#C98F0A" : AppColors.loss
                                }
                            }
                            action: () => page.openNotificationPermission()
                        }
                    ]
                }
            }

            ProfileFadeIn {
                width: parent.width
                delay: 70
                ProfileMenuSection {
                    width: parent.width
                    title: "Account"
                    entries: {
                        const shown = []
                        if (page.signInMethods.length > 0)
                            shown.push(signInEntry)
                        shown.push(devicesEntry)
                        if (page.account && page.account.showsPasswordRow)
                            shown.push(passwordEntry)
                        shown.push(deleteEntry)
                        return shown
                    }
                }
            }

            ProfileFadeIn {
                width: parent.width
                delay: 140
                ProfileMenuSection {
                    width: parent.width
                    title: "About"
                    entries: [
                        ProfileMenuAction {
                            key: "version"
                            title: "App version"
                            subtitle: "Tessaron for " + AppPlatform.name
                            icon: "info"
                            trailing: Component {
                                ValuePill {
                                    text: page.account ? page.account.versionLine.replace(/^Version /, "v") : "\u2014"
                                }
                            }
                        },
                        ProfileMenuAction {
                            key: "terms"
                            title: "Terms and conditions"
                            subtitle: "Read service terms"
                            icon: "file-text"
                            action: () => page.account.openTerms()
                        },
                        ProfileMenuAction {
                            key: "privacy"
                            title: "Privacy policy"
                            subtitle: "How your data is handled"
                            icon: "shield"
                            action: () => page.account.openPrivacy()
                        },
                        ProfileMenuAction {
                            key: "about"
                            title: "About us"
                            subtitle: "App information and company details"
                            icon: "building-2"
                            action: () => page.push("/about-us")
                        }
                    ]
                }
            }
        }
    }

    ProfileMenuAction {
        id: signInEntry
        key: "signInMethod"
        title: "Sign-in method"
        subtitle: "How you sign in to Tessaron"
        icon: "key-round"
        trailing: Component { ValuePill { text: page.signInMethods } }
    }
    ProfileMenuAction {
        id: devicesEntry
        key: "devices"
        title: "Your devices"
        subtitle: "See where your account has been used"
        icon: "smartphone"
        action: () => page.openDevices()
    }
    ProfileMenuAction {
        id: passwordEntry
        key: "changePassword"
        title: "Change password"
        subtitle: "Get a reset link by email"
        icon: "lock"
        action: () => page.confirmPasswordReset()
    }
    ProfileMenuAction {
        id: deleteEntry
        key: "deleteAccount"
        title: "Delete account"
        subtitle: "Permanently delete your account and data"
        icon: "trash-2"
        accent: AppColors.loss
        action: () => page.requestDeletion()
    }
}
