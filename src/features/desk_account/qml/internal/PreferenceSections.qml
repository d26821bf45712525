import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskAccount

// Appearance, portfolio and notifications: the section given by `section`.
Column {
    id: root

    property DeskAccountState account
    property int section: DeskAccountSection.Appearance
    signal locationRequested(string location)

    spacing: 24

    ThemeWatch { id: theme }

    AccountGroup {
        objectName: "appearanceGroup"
        visible: root.section === DeskAccountSection.Appearance
        width: root.width
        AccountRow {
            label: "Appearance"
            leftInset: 16
            topInset: 14
            rightInset: 12
            bottomInset: 12
            // One choice of three: Left and Right move it as in a group of
            // radio buttons, the focus with it.
            trailing: Row {
                objectName: "themeTiles"
                Accessible.role: Accessible.Grouping
                Accessible.name: "Appearance"
                Keys.onPressed: event => {
                    const step = event.key === Qt.Key_Left || event.key === Qt.Key_Up ? -1
                               : event.key === Qt.Key_Right || event.key === Qt.Key_Down ? 1 : 0
                    if (step === 0 || theme.value === null)
                        return
                    event.accepted = true
                    const next = Math.max(0, Math.min(2, theme.value.mode + step))
                    if (next !== theme.value.mode)
                        theme.value.setThemeMode(next)
                    themeTiles.itemAt(next).tile.forceActiveFocus(Qt.TabFocusReason)
                }
                Repeater {
                    id: themeTiles
                    model: 3
                    Row {
                        required property int index
                        readonly property Item tile: themeTile
                        Item { width: 6; height: 1 }
                        ThemeTile {
                            id: themeTile
                            objectName: "themeTile" + index
                            account: root.account
                            mode: index
                            chosen: theme.value !== null && theme.value.mode === index
                            tapAction: () => theme.value.setThemeMode(index)
                        }
                    }
                }
            }
        }
    }

    AccountGroup {
        objectName: "portfolioGroup"
        visible: root.section === DeskAccountSection.Portfolio
        width: root.width
        AccountRow {
            label: "Portfolio style"
            trailing: Row {
                spacing: 0
                BusyIndicator {
                    objectName: "styleSpinner"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.account.switchingStyle
                    running: visible
                    width: 13
                    height: 13
                    padding: 0
                }
                Item { width: root.account.switchingStyle ? 10 : 0; height: 1 }
                DeskSegmented {
                    objectName: "styleSwitch"
                    anchors.verticalCenter: parent.verticalCenter
                    dense: true
                    values: ["fresh", "classic"]
                    selected: root.account.portfolioStyle
                    labelOf: (value) => value === "fresh" ? "New" : "Classic"
                    changeAction: (value) => root.account.switchPortfolioStyle(value)
                }
            }
        }
        AccountRow {
            objectName: "openPortfolio"
            label: "Open portfolio"
            tapAction: () => root.locationRequested(root.account.portfolioPath)
        }
    }

    AccountGroup {
        visible: root.section === DeskAccountSection.Notifications
        width: root.width
        AccountRow {
            label: "Notification history"
            tapAction: () => root.locationRequested("/notifications")
        }
        AccountRow {
            label: "Price alerts"
            tapAction: () => root.locationRequested("/target-alerts")
        }
    }

    AccountGroup {
        visible: root.section === DeskAccountSection.Notifications
        width: root.width
        AccountRow {
            label: "Desktop banners"
            trailing: DeskSwitch {
                objectName: "bannersSwitch"
                value: root.account.bannersOn
                changeAction: (on) => root.account.setBanners(on)
            }
        }
        AccountRow {
            visible: root.account.toastsSupported
            label: AppPlatform.name + " notifications"
            trailing: DeskSwitch {
                objectName: "systemSwitch"
                value: root.account.systemOn
                changeAction: (on) => root.account.setSystem(on)
            }
        }
    }
}
