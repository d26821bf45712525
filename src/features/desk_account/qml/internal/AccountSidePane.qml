import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskAccount

// The window's side pane: the user card, the sections in three groups, the
// admin entry for administrators and, at the foot, sign in or sign out.
Item {
    id: pane

    property DeskAccountState account
    signal adminRequested()
    signal signInRequested()
    signal signOutRequested()

    readonly property var groups: [
        [DeskAccountSection.Appearance, DeskAccountSection.Portfolio, DeskAccountSection.Notifications],
        [DeskAccountSection.Security],
        [DeskAccountSection.Support, DeskAccountSection.About]
    ]

    Flickable {
        id: list
        anchors.top: parent.top
        anchors.bottom: divider.top
        width: parent.width
        contentHeight: entries.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: entries
            x: 10
            y: 12
            width: list.width - 20
            spacing: 0

            DeskHover {
                objectName: "userCard"
                width: parent.width
                radius: 8
                padding: 8
                selected: pane.account.section === DeskAccountSection.Profile
                selectedColor: DeskControls.neutralHover
                accessibleName: pane.account.paneName
                tapAction: () => pane.account.select(DeskAccountSection.Profile)

                Row {
                    spacing: 10
                    AccountAvatar {
                        anchors.verticalCenter: parent.verticalCenter
                        size: 36
                        signedIn: pane.account.hasUser
                        initials: pane.account.initials
                        photoUrl: pane.account.photoUrl
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: entries.width - 16 - 46
                        AppText {
                            objectName: "userCardName"
                            width: parent.width
                            text: pane.account.paneName
                            style: DeskText.title
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        AppText {
                            objectName: "userCardCaption"
                            visible: !pane.account.hasUser
                            text: "Not signed in"
                            style: DeskText.caption.size(11.5)
                        }
                    }
                }
            }

            Repeater {
                model: pane.groups
                DeskPaneList {
                    id: group
                    required property var modelData
                    required property int index
                    objectName: "sectionGroup" + index
                    width: entries.width
                    topPadding: 12
                    // The groups show no heading: each is heard by its entries.
                    accessibleName: modelData.map(s => pane.account.sectionLabel(s)).join(", ")
                    count: modelData.length
                    chosenIndex: modelData.indexOf(pane.account.section)
                    chooseAction: at => pane.account.select(modelData[at])
                    Repeater {
                        model: group.modelData
                        DeskPaneItem {
                            required property int modelData
                            required property int index
                            objectName: "sectionItem" + modelData
                            width: entries.width
                            listed: true
                            ringShown: group.ringed(index)
                            label: pane.account.sectionLabel(modelData)
                            icon: pane.account.sectionIcon(modelData)
                            selected: pane.account.section === modelData
                            tapAction: () => pane.account.select(modelData)
                        }
                    }
                }
            }

            Column {
                visible: pane.account.isAdmin
                width: entries.width
                topPadding: 12
                DeskPaneItem {
                    objectName: "adminItem"
                    width: entries.width
                    label: "Admin panel"
                    icon: "layout-dashboard"
                    tapAction: () => pane.adminRequested()
                }
            }
        }
    }

    Rectangle {
        id: divider
        anchors.bottom: foot.top
        width: parent.width
        height: 1
        color: DeskPalette.border
    }

    Item {
        id: foot
        anchors.bottom: parent.bottom
        width: parent.width
        height: 8 + footItem.height + 10

        Item {
            id: footItem
            x: 10
            y: 8
            width: parent.width - 20
            height: pane.account.hasUser ? signOut.implicitHeight : signIn.implicitHeight

            DeskPaneItem {
                id: signIn
                objectName: "signInItem"
                visible: !pane.account.hasUser
                width: parent.width
                label: "Sign in"
                icon: "log-in"
                tint: DeskControls.brandText
                tapAction: () => pane.signInRequested()
            }

            DeskHover {
                id: signOut
                objectName: "signOutItem"
                visible: pane.account.hasUser
                width: parent.width
                radius: 7
                leftPadding: 10
                rightPadding: 10
                topPadding: 7
                bottomPadding: 7
                accessibleName: "Sign out"
                tapAction: () => pane.signOutRequested()

                Row {
                    spacing: 10
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "log-out"
                        size: 16
                        color: DeskPalette.loss
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Sign out"
                        style: DeskText.body.weight(500).color(DeskPalette.loss)
                    }
                }
            }
        }
    }
}
