import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.SnackBar
import Tessaron.DeskAccount
import Tessaron.Profile
import Tessaron.Auth

// The profile page of the phone layout: the verification banner, the summary
// card, the admin entry for staff, the account, support, social and session
// sections.
Rectangle {
    id: page
    objectName: "profilePhonePage"

    property Router router
    readonly property DeskAccountState account: accountWatch.value
    readonly property bool hasUser: account !== null && account.hasUser
    readonly property bool showsBanner: hasUser && !account.emailVerified

    color: AppColors.background

    signal mediumImpact()
    signal lightImpact()

    DeskAccountWatch {
        id: accountWatch
        onValueChanged: if (value) value.loadUserIfNeeded()
    }
    AboutUsWatch { id: about }
    UserWatch { id: user }

    Component { id: sheetHost; AppBottomSheet { destroyOnClose: true } }
    Component { id: editSheet; ProfileEditSheet {} }

    function push(location) {
        if (router)
            router.pushLocation(location)
    }

    function editProfile() {
        if (!hasUser) {
            if (router)
                router.go("/login")
            return
        }
        sheetHost.createObject(page).presentWith(editSheet).then(saved => {
            if (saved === true && page.visible)
                SnackBar.showSuccessSnackBar(page, "Profile updated")
        })
    }

    function signOut() {
        SignOutFlow.confirmAndLogout(true, page)
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Profile"
        backgroundColor: AppColors.background
        Component.onCompleted: if (page.router) router = page.router
    }

    // Pulling reloads the signed-in user; the indicator stays until it has.
    AppRefreshIndicator {
        id: refresher
        objectName: "profileRefresh"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        refreshAction: () => page.account ? page.account.refreshProfile() : undefined
        onMediumImpact: page.mediumImpact()
        onLightImpact: page.lightImpact()

        Flickable {
            id: scroller
            objectName: "profileContent"
            anchors.fill: parent
            contentHeight: blocks.implicitHeight + 14 + 28
            clip: true
            boundsBehavior: Flickable.DragAndOvershootBounds
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: blocks
                x: 16
                y: 14
                width: scroller.width - 32

                ProfileFadeIn {
                    width: parent.width
                    visible: page.showsBanner
                    EmailVerificationBanner {
                        width: parent.width
                        sending: page.account !== null && page.account.sendingVerification
                        checking: page.account !== null && page.account.checkingVerification
                        onSendRequested: page.account.sendVerificationEmail()
                        onCheckRequested: page.account.refreshVerification()
                    }
                }
                Item { width: 1; height: 12; visible: page.showsBanner }

                ProfileFadeIn {
                    width: parent.width
                    delay: page.showsBanner ? 60 : 0
                    ProfileSummaryCard {
                        width: parent.width
                        account: page.account
                        loading: user.value !== null && user.value.loading
                        onEditRequested: page.editProfile()
                    }
                }
                Item { width: 1; height: 16 }

                Item {
                    width: parent.width
                    visible: page.account !== null && page.account.isAdmin
                    height: visible ? admin.implicitHeight + 14 : 0
                    ProfileMenuSection {
                        id: admin
                        width: parent.width
                        title: "Admin"
                        entries: [
                            ProfileMenuAction {
                                key: "admin"
                                title: "Admin Panel"
                                subtitle: "Manage app content and users"
                                icon: "shield-check"
                                accent: "#C98F0A"
                                trailing: adminBadge
                                action: () => page.push("/admin")
                            }
                        ]
                    }
                }

                ProfileFadeIn {
                    width: parent.width
                    delay: 210
                    ProfileMenuSection {
                        width: parent.width
                        title: "Account"
                        entries: [
                            ProfileMenuAction {
                                key: "settings"
                                title: "Settings"
                                subtitle: "Theme, notifications, and privacy"
                                icon: "settings"
                                action: () => page.push("/settings")
                            }
                        ]
                    }
                }
                Item { width: 1; height: 16 }

                ProfileFadeIn {
                    width: parent.width
                    delay: 280
                    ProfileMenuSection {
                        width: parent.width
                        title: "Support"
                        entries: [
                            ProfileMenuAction {
                                key: "contact"
                                title: "Contact Us"
                                subtitle: "Get help on WhatsApp"
                                icon: "message-circle"
                                action: () => page.account.openContact()
                            },
                            ProfileMenuAction {
                                key: "feedback"
                                title: "Share Feedback"
                                subtitle: "Tell us what to fix or add"
                                icon: "message-square"
                                action: () => page.push("/feedback")
                            },
                            ProfileMenuAction {
                                key: "terms"
                                title: "Terms And Conditions"
                                subtitle: "Read service terms"
                                icon: "file-text"
                                action: () => page.account.openTerms()
                            },
                            ProfileMenuAction {
                                key: "privacy"
                                title: "Privacy Policy"
                                subtitle: "How your data is handled"
                                icon: "shield"
                                action: () => page.account.openPrivacy()
                            },
                            ProfileMenuAction {
                                key: "about"
                                title: "About Us"
                                subtitle: "App information and company details"
                                icon: "info"
                                action: () => page.push("/about-us")
                            }
                        ]
                    }
                }
                Item { width: 1; height: 16 }

                ProfileFadeIn {
                    width: parent.width
                    delay: 350
                    SocialLinksSection {
                        width: parent.width
                        links: about.value ? about.value.socialLinks : []
                        onOpenRequested: (address) => about.value.openSocial(address)
                    }
                }

                Item { width: 1; height: 16; visible: page.hasUser }
                ProfileFadeIn {
                    width: parent.width
                    delay: 420
                    visible: page.hasUser
                    ProfileMenuSection {
                        width: parent.width
                        title: "Session"
                        entries: [
                            ProfileMenuAction {
                                key: "signOut"
                                title: "Sign out"
                                subtitle: "Leave this device signed out"
                                icon: "log-out"
                                accent: AppColors.loss
                                action: () => page.signOut()
                            }
                        ]
                    }
                }
            }
        }
    }

    Component {
        id: adminBadge
        Rectangle {
            width: badgeText.implicitWidth + 12
            height: 20
            radius: 5
            color: AppColors.withOpacityFactor("#C98F0A", 0.15)
            AppText {
                id: badgeText
                anchors.centerIn: parent
                text: "ADMIN"
                style: AppTextStyle.base.text10.bold.poppins.color("#C98F0A")
            }
        }
    }
}
