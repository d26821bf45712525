import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Shell

// The sidebar's bottom block: "Settings" and the signed-in account (avatar,
// name, e-mail), or icons only when collapsed. It marks itself active for
// the ids "settings" and "profile" and leaves navigating to its actions.
Item {
    id: footer

    property bool collapsed: false
    property string activeId: ""
    property var settingsAction: null
    property var accountAction: null

    readonly property var account: accountWatch.value
    readonly property string name: account ? account.name : "Your account"
    readonly property string email: account ? account.email : ""
    readonly property string photoUrl: account ? account.photoUrl : ""
    readonly property string initials: account ? account.initials : "YA"
    readonly property bool settingsActive: activeId === "settings"
    readonly property bool profileActive: activeId === "profile"

    implicitHeight: collapsed ? narrow.implicitHeight + 20 : wide.implicitHeight + 22

    DeskSidebarAccountWatch { id: accountWatch }

    Column {
        id: wide
        x: 12
        y: 10
        width: parent.width - 24
        visible: !footer.collapsed
        spacing: 6

        DeskHover {
            objectName: "footerSettings"
            width: parent.width
            radius: 7
            leftPadding: 9
            rightPadding: 9
            topPadding: 6.5
            bottomPadding: 6.5
            selected: footer.settingsActive
            selectedColor: DeskControls.neutralHover
            tapAction: footer.settingsAction
            accessibleName: "Settings"

            Item {
                implicitHeight: Math.max(17, settingsLabel.implicitHeight)

                AppIcon {
                    id: settingsIcon
                    width: 18
                    anchors.verticalCenter: parent.verticalCenter
                    name: "settings"
                    size: 17
                    color: Qt.rgba(DeskPalette.brandGreen.r, DeskPalette.brandGreen.g, DeskPalette.brandGreen.b, 0.85)
                }

                AppText {
                    id: settingsLabel
                    objectName: "footerSettingsLabel"
                    anchors.left: settingsIcon.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Settings"
                    style: footer.settingsActive ? DeskText.body.weight(600)
                                                 : DeskText.body.weight(500).color(DeskPalette.textSecondary)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }

        DeskHover {
            objectName: "footerAccount"
            width: parent.width
            radius: 9
            padding: 7
            selected: footer.profileActive
            selectedColor: DeskControls.neutralHover
            tapAction: footer.accountAction
            accessibleName: footer.name

            Item {
                implicitHeight: Math.max(wideAvatar.height, texts.implicitHeight)

                SidebarAvatar {
                    id: wideAvatar
                    objectName: "footerAvatar"
                    anchors.verticalCenter: parent.verticalCenter
                    photoUrl: footer.photoUrl
                    initials: footer.initials
                }

                Column {
                    id: texts
                    anchors.left: wideAvatar.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    AppText {
                        objectName: "footerName"
                        width: parent.width
                        text: footer.name
                        style: DeskText.title.size(13)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }

                    AppText {
                        objectName: "footerEmail"
                        width: parent.width
                        visible: footer.email.length > 0
                        text: footer.email
                        style: DeskText.caption
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }
    }

    Column {
        id: narrow
        y: 10
        anchors.horizontalCenter: parent.horizontalCenter
        visible: footer.collapsed
        spacing: 6

        DeskIconButton {
            objectName: "footerSettingsButton"
            anchors.horizontalCenter: parent.horizontalCenter
            icon: "settings"
            tooltip: "Settings"
            boxSize: 36
            iconSize: 17
            active: footer.settingsActive
            pressAction: footer.settingsAction
        }

        DeskHover {
            objectName: "footerAccountButton"
            anchors.horizontalCenter: parent.horizontalCenter
            radius: 999
            padding: 3
            selected: footer.profileActive
            tooltip: footer.name
            tapAction: footer.accountAction
            accessibleName: footer.name

            SidebarAvatar {
                photoUrl: footer.photoUrl
                initials: footer.initials
            }
        }
    }
}
