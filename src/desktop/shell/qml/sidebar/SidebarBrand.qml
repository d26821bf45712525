import QtQuick
import Tessaron.Core
import Tessaron.Config
import Tessaron.Desk
import Tessaron.Kit

// The sidebar's brand row, 52 high. Collapsed: the logo alone, a button that
// expands the sidebar. Expanded: the logo and the product name (the festive
// logo while the festive season is on) and the collapse button at the right.
Item {
    id: brand

    property bool collapsed: false
    property var toggleAction: null

    // Off while the switch is still loading.
    readonly property bool festive: season.value ? season.value.enabled : false

    implicitHeight: 52

    DashainSeasonWatch { id: season }

    DeskHover {
        objectName: "brandExpand"
        anchors.centerIn: parent
        visible: brand.collapsed
        padding: 5
        radius: 8
        tooltip: "Expand sidebar  (Ctrl/⌘ B)"
        tapAction: brand.toggleAction
        accessibleName: "Expand sidebar"

        Item {
            implicitWidth: 30
            implicitHeight: 30

            // The asset's own corners are rounded.
            Image {
                anchors.fill: parent
                source: "qrc:/qt/qml/Tessaron/Kit/assets/tessaron_logo.png"
                sourceSize: Qt.size(90, 90)
                fillMode: Image.PreserveAspectCrop
                smooth: true
                mipmap: true
            }
        }
    }

    Item {
        anchors.fill: parent
        anchors.leftMargin: 18
        anchors.rightMargin: 10
        visible: !brand.collapsed

        Loader {
            objectName: "brandFestiveLogo"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            active: brand.festive && !brand.collapsed
            sourceComponent: FestiveLogo {
                height: 40
                outlineColor: DeskPalette.chrome
            }
        }

        Row {
            anchors.left: parent.left
            anchors.right: collapseButton.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            visible: !brand.festive
            spacing: 10

            Image {
                id: logo
                width: 30
                height: 30
                source: "qrc:/qt/qml/Tessaron/Kit/assets/tessaron_logo.png"
                sourceSize: Qt.size(90, 90)
                fillMode: Image.PreserveAspectCrop
                smooth: true
                mipmap: true
            }

            AppText {
                objectName: "brandName"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - logo.width - parent.spacing
                text: "Tessaron"
                style: DeskText.h2.weight(700).size(16).letterSpacing(-0.2)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        DeskIconButton {
            id: collapseButton
            objectName: "brandCollapse"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            icon: "panel-left-close"
            tooltip: "Collapse sidebar  (Ctrl/⌘ B)"
            boxSize: 30
            iconSize: 16
            pressAction: brand.toggleAction
        }
    }
}
