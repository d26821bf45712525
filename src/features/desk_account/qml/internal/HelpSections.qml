import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskAccount

// Support and about: the section given by `section`.
Column {
    id: root

    property DeskAccountState account
    property int section: DeskAccountSection.Support
    signal locationRequested(string location)

    spacing: 24

    AccountGroup {
        visible: root.section === DeskAccountSection.Support
        width: root.width
        AccountRow {
            objectName: "contactRow"
            label: "Contact us"
            value: "WhatsApp"
            icon: "external-link"
            tapAction: () => root.account.openContact()
        }
        AccountRow {
            label: "Share feedback"
            tapAction: () => root.locationRequested("/feedback")
        }
    }

    AccountGroup {
        visible: root.section === DeskAccountSection.Support
        width: root.width
        title: "Follow Tessaron"
        Repeater {
            model: [
                { name: "YouTube", picture: "youtube" },
                { name: "Instagram", picture: "instagram" },
                { name: "TikTok", picture: "tiktok" },
                { name: "Facebook", picture: "facebook" }
            ]
            AccountRow {
                required property var modelData
                leading: Image {
                    source: "qrc:/qt/qml/Tessaron/DeskAccount/assets/svg/" + modelData.picture + ".svg"
                    sourceSize: Qt.size(18, 18)
                    width: 18
                    height: 18
                }
                label: modelData.name
                icon: "external-link"
                tapAction: () => root.account.openExternal(root.account.socialAddress(modelData.name))
            }
        }
    }

    AccountHero {
        objectName: "aboutHero"
        visible: root.section === DeskAccountSection.About
        width: root.width
        picture: Rectangle {
            implicitWidth: 76
            implicitHeight: 76
            radius: 18
            color: "transparent"
            clip: true
            Image {
                anchors.fill: parent
                source: "qrc:/qt/qml/Tessaron/Kit/assets/tessaron_logo.png"
                fillMode: Image.PreserveAspectFit
                mipmap: true
            }
        }
        title: "Tessaron"
        subtitle: AppText {
            objectName: "versionLine"
            text: root.account.versionLine
            style: DeskText.bodyMuted
        }
    }

    AccountGroup {
        visible: root.section === DeskAccountSection.About
        width: root.width
        AccountRow {
            label: "Terms and conditions"
            icon: "external-link"
            tapAction: () => root.account.openTerms()
        }
        AccountRow {
            label: "Privacy policy"
            icon: "external-link"
            tapAction: () => root.account.openPrivacy()
        }
        AccountRow {
            label: "About us"
            tapAction: () => root.locationRequested("/about-us")
        }
    }
}
