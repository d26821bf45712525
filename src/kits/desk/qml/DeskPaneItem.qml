import QtQuick
import Tessaron.Core
import Tessaron.Desk

// One entry of a side pane: an optional icon, the label over an optional
// caption and an optional view at the right, on a DeskHover; selected items
// use the neutral hover tint and a semi-bold label.
//   DeskPaneItem { label: "Profile"; icon: "user"; selected: page.section === 0; tapAction: () => page.section = 0 }
// Inside a DeskPaneList (listed: true) it takes no focus of its own: the list
// is the Tab stop and rings its current entry (ringShown).
Item {
    id: item

    property string label
    property string icon
    property color tint: "transparent" // the icon's colour when not selected
    property string caption
    property bool selected: false
    property var tapAction: null
    property Item trailing: null
    property bool listed: false
    property bool ringShown: false

    implicitWidth: hover.implicitWidth
    implicitHeight: hover.implicitHeight + 2

    DeskHover {
        id: hover
        objectName: "paneItemHover"
        width: item.width
        radius: 7
        leftPadding: 10
        rightPadding: 10
        topPadding: 7
        bottomPadding: 7
        selected: item.selected
        selectedColor: DeskControls.neutralHover
        tapAction: item.tapAction
        accessibleName: item.label
        accessibleRole: item.listed ? Accessible.ListItem : Accessible.Button
        focusPolicy: !activeFocus && (item.listed || !interactive) ? Qt.NoFocus : Qt.TabFocus
        ringShown: item.ringShown

        Row {
            spacing: 0

            AppIcon {
                objectName: "paneItemIcon"
                anchors.verticalCenter: parent.verticalCenter
                visible: item.icon.length > 0
                name: item.icon || "circle"
                size: 16
                color: item.selected ? DeskPalette.brandGreen
                                     : item.tint.a > 0 ? item.tint : DeskPalette.textSecondary
            }

            Item {
                width: item.icon.length > 0 ? 10 : 0
                height: 1
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: hover.availableWidth - (item.icon.length > 0 ? 26 : 0) - trailingHolder.width

                AppText {
                    objectName: "paneItemLabel"
                    width: parent.width
                    text: item.label
                    textFormat: Text.PlainText // labels may be server texts
                    style: item.selected ? DeskText.body.weight(600)
                                         : DeskText.body.weight(500).color(DeskPalette.textSecondary)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }

                AppText {
                    width: parent.width
                    visible: item.caption.length > 0
                    text: item.caption
                    textFormat: Text.PlainText
                    style: DeskText.caption
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }

            Item {
                id: trailingHolder
                anchors.verticalCenter: parent.verticalCenter
                width: item.trailing ? item.trailing.implicitWidth : 0
                height: item.trailing ? item.trailing.implicitHeight : 0
                children: item.trailing ? [item.trailing] : []
            }
        }
    }
}
