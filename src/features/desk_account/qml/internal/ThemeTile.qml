import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskAccount

// A theme choice: a miniature desk window in the fixed light or dark colours
// (both halves for "system") with its label below.
DeskHover {
    id: tile

    property DeskAccountState account
    property int mode: 0 // 0 system, 1 light, 2 dark
    property bool chosen: false
    readonly property string label: ["System", "Light", "Dark"][mode]

    accessibleRole: Accessible.RadioButton
    accessibleName: label
    checkable: true
    checked: chosen

    radius: 8
    selected: chosen
    color: "transparent"
    hoverColor: "transparent"
    selectedColor: "transparent"

    Column {
        spacing: 5

        Rectangle {
            objectName: "themeTileFrame"
            width: 90
            height: 60
            radius: 9
            color: "transparent"
            border.width: 2
            border.color: tile.chosen ? DeskPalette.brandGreen : "transparent"
            Behavior on border.color { ColorAnimation { duration: 120 } }

            Item {
                anchors.fill: parent
                anchors.margins: 3
                clip: true

                Miniature {
                    visible: tile.mode !== 2
                    colours: tile.account.miniPalette(false)
                    width: tile.mode === 0 ? 84 : parent.width
                    height: parent.height
                }
                Item {
                    visible: tile.mode !== 1
                    x: tile.mode === 2 ? 0 : parent.width / 2
                    width: tile.mode === 2 ? parent.width : parent.width / 2
                    height: parent.height
                    clip: true
                    Miniature {
                        colours: tile.account.miniPalette(true)
                        x: tile.mode === 2 ? 0 : parent.width - 84
                        width: tile.mode === 2 ? parent.width : 84
                        height: parent.height
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: "transparent"
                    border.width: 1
                    border.color: DeskPalette.borderStrong
                }
            }
        }

        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: tile.label
            style: tile.chosen ? DeskText.label.weight(600) : DeskText.label.weight(500).color(DeskPalette.textSecondary)
        }
    }

    component Miniature: Rectangle {
        id: mini
        property var colours
        radius: 6
        color: colours.background

        Rectangle {
            width: 20
            height: parent.height
            color: mini.colours.sidebar
            Column {
                x: 4
                y: 7
                spacing: 4
                Repeater {
                    model: 3
                    Rectangle {
                        required property int index
                        width: 12
                        height: 3
                        radius: 2
                        color: index === 0 ? DeskPalette.brandGreen : mini.colours.border
                    }
                }
            }
        }

        Item {
            x: 25
            y: 5
            width: parent.width - 30
            height: parent.height - 10
            Block { colours: mini.colours; width: parent.width; height: 13 }
            Block { colours: mini.colours; y: 17; width: (parent.width - 4) / 2; height: parent.height - 17 }
            Block {
                colours: mini.colours
                x: (parent.width + 4) / 2
                y: 17
                width: (parent.width - 4) / 2
                height: parent.height - 17
            }
        }

    }

    component Block: Rectangle {
        property var colours
        radius: 2.5
        color: colours.surface
        border.width: 0.75
        border.color: colours.border
    }
}
