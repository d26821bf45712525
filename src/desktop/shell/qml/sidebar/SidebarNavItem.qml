import QtQuick
import Tessaron.Core
import Tessaron.Desk

// One sidebar entry: its icon (a tinted image, else the glyph) in brand green
// and, expanded, the label beside it; collapsed, the icon alone with the label
// as tooltip. A Trading Desk tool (`tool`) keeps the dimmer icon and the
// secondary label and is never shown selected.
Item {
    id: item

    property string label
    property string icon
    property bool heavy: false
    property string image // resource path of a black SVG; drawn instead of the icon
    property bool collapsed: false
    property bool active: false
    property bool tool: false
    property var tapAction: null
    property var secondaryTapAction: null

    readonly property bool shownActive: active && !tool
    readonly property alias surface: hover

    implicitWidth: hover.implicitWidth
    implicitHeight: hover.implicitHeight + 1

    DeskHover {
        id: hover
        width: item.width
        radius: 7
        leftPadding: item.collapsed ? 0 : 9
        rightPadding: item.collapsed ? 0 : 9
        topPadding: 6.5
        bottomPadding: 6.5
        selected: item.shownActive
        selectedColor: DeskControls.neutralHover
        tooltip: item.collapsed ? item.label : ""
        accessibleName: item.label
        tapAction: item.tapAction
        secondaryTapAction: item.secondaryTapAction

        Item {
            implicitWidth: item.collapsed ? 20 : 28 + labelText.implicitWidth
            implicitHeight: item.collapsed ? 20 : Math.max(17, labelText.implicitHeight)

            Item {
                id: iconCell
                width: item.collapsed ? parent.width : 18
                height: parent.height

                Image {
                    objectName: "navItemImage"
                    anchors.centerIn: parent
                    visible: item.image.length > 0
                    width: 17
                    height: 17
                    source: visible ? "image://tinted/" + String(DeskPalette.brandGreen).slice(1) + item.image : ""
                    sourceSize: Qt.size(34, 34)
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    mipmap: true
                    opacity: item.shownActive ? 1 : 0.85
                }

                AppIcon {
                    objectName: "navItemIcon"
                    anchors.centerIn: parent
                    visible: item.image.length === 0
                    name: item.icon
                    heavy: item.heavy
                    size: 17
                    color: Qt.rgba(DeskPalette.brandGreen.r, DeskPalette.brandGreen.g, DeskPalette.brandGreen.b,
                                   item.shownActive ? 1 : 0.85)
                }
            }

            AppText {
                id: labelText
                objectName: "navItemLabel"
                anchors.left: iconCell.right
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: !item.collapsed
                text: item.label
                style: item.shownActive ? DeskText.body.weight(600)
                                        : DeskText.body.weight(500).color(DeskPalette.textSecondary)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
