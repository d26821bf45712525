import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.Profile

// "About Us": the application's name and version, the about text and the
// contacts, from the app configuration document.
Rectangle {
    id: page
    objectName: "aboutUsScreen"

    property Router router
    readonly property AboutUsState about: aboutWatch.value

    color: AppColors.background

    AboutUsWatch { id: aboutWatch }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "About Us"
        backgroundColor: AppColors.background
        Component.onCompleted: if (page.router) router = page.router
    }

    ProgressRing {
        objectName: "aboutLoading"
        anchors.centerIn: parent
        visible: page.about !== null && page.about.loading
        width: 28
        height: 28
        color: AppColors.brandGreen
    }

    ErrorStateWidget {
        objectName: "aboutError"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: page.about !== null && page.about.failed
        message: "Could not load the app information."
        retryable: true
        onRetry: page.about.retry()
    }

    Flickable {
        id: scroller
        objectName: "aboutContent"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: page.about !== null && !page.about.loading && !page.about.failed
        contentHeight: column.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.DragAndOvershootBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            x: 16
            y: 20
            width: scroller.width - 32
            spacing: 12

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 80
                height: 80
                radius: 20
                color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12)
                Image {
                    anchors.centerIn: parent
                    width: 52
                    height: 52
                    sourceSize.width: 104
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/qt/qml/Tessaron/Kit/assets/tessaron_logo.png"
                }
            }
            AppText {
                objectName: "aboutAppName"
                anchors.horizontalCenter: parent.horizontalCenter
                text: page.about ? page.about.appName : ""
                style: AppTextStyle.base.text22.bold.textPrimary.spaceGrotesk
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: versionText.implicitWidth + 20
                height: versionText.implicitHeight + 8
                radius: 10
                color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12)
                AppText {
                    id: versionText
                    objectName: "aboutVersion"
                    anchors.centerIn: parent
                    text: page.about ? page.about.versionText : ""
                    style: AppTextStyle.base.text12.semiBold.poppins.color(AppColors.brandGreen)
                }
            }

            Item { width: 1; height: 8 }

            SectionHeader {
                visible: page.about !== null && page.about.showsAbout
                icon: "info"
                text: "About"
            }
            Rectangle {
                objectName: "aboutCard"
                visible: page.about !== null && page.about.showsAbout
                width: parent.width
                height: aboutText.implicitHeight + 32
                radius: 16
                color: AppColors.card
                border.width: 1
                border.color: AppColors.withOpacityFactor(AppColors.border, 0.7)
                AppText {
                    id: aboutText
                    x: 16
                    y: 16
                    width: parent.width - 32
                    wrapMode: Text.Wrap
                    text: page.about ? page.about.aboutContent : ""
                    style: AppTextStyle.base.text14.regular.textSecondary.poppins.height(1.5)
                }
            }

            SectionHeader {
                icon: "phone"
                text: "Contact Us"
            }
            Rectangle {
                objectName: "contactCard"
                width: parent.width
                height: contacts.implicitHeight + 16
                radius: 16
                color: AppColors.card
                border.width: 1
                border.color: AppColors.withOpacityFactor(AppColors.border, 0.7)

                Column {
                    id: contacts
                    // The rows' hover tint reaches past their content.
                    x: 10
                    y: 8
                    width: parent.width - 20

                    AppText {
                        objectName: "noContacts"
                        visible: page.about !== null && page.about.contacts.length === 0
                        width: parent.width
                        topPadding: 12
                        bottomPadding: 12
                        horizontalAlignment: Text.AlignHCenter
                        text: "No contact information available"
                        style: AppTextStyle.base.text13.regular.textTertiary.poppins
                    }

                    Repeater {
                        model: page.about ? page.about.contacts : []
                        Column {
                            id: contact
                            required property var modelData
                            required property int index
                            objectName: "contact_" + modelData.kind
                            width: contacts.width

                            Rectangle {
                                objectName: "contactDivider"
                                visible: contact.index > 0
                                width: parent.width
                                height: 1
                                color: AppColors.withOpacityFactor(AppColors.divider, 0.5)
                            }
                            // A Tab stop that opens the contact, named by what it holds.
                            DeskHover {
                                objectName: "contactRow"
                                width: parent.width
                                height: 64
                                radius: 10
                                leftPadding: 6
                                rightPadding: 6
                                accessibleName: contact.modelData.label + ": " + contact.modelData.value
                                tapAction: () => page.about.openContact(contact.modelData.kind)
                                Item {
                                    Rectangle {
                                        id: contactIcon
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 40
                                        height: 40
                                        radius: 11
                                        color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12)
                                        AppIcon {
                                            anchors.centerIn: parent
                                            name: contact.modelData.kind === "email" ? "mail"
                                                : contact.modelData.kind === "phone" ? "phone" : "message-circle"
                                            size: 19
                                            color: AppColors.brandGreen
                                        }
                                    }
                                    Column {
                                        anchors.left: contactIcon.right
                                        anchors.leftMargin: 12
                                        anchors.right: chevron.left
                                        anchors.rightMargin: 8
                                        anchors.verticalCenter: parent.verticalCenter
                                        spacing: 2
                                        AppText {
                                            text: contact.modelData.label
                                            style: AppTextStyle.base.text12.regular.textTertiary.poppins
                                        }
                                        AppText {
                                            width: parent.width
                                            elide: Text.ElideRight
                                            text: contact.modelData.value
                                            style: AppTextStyle.base.text14.semiBold.textPrimary.poppins
                                        }
                                    }
                                    AppIcon {
                                        id: chevron
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        name: "chevron-right"
                                        size: 16
                                        color: AppColors.textTertiary
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    component SectionHeader: Row {
        property string icon
        property string text
        spacing: 8
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: parent.icon
            size: 16
            color: AppColors.brandGreen
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: parent.text
            style: AppTextStyle.base.text16.bold.textPrimary.spaceGrotesk
        }
    }
}
