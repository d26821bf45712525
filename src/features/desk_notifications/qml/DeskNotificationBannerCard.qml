import QtQuick
import Tessaron.Core
import Tessaron.Desk

// One banner's card: the logo, the title with its time and the body, each on
// one line. The texts come already in their plain form.
Item {
    id: card

    property string title
    property string body
    property string time

    readonly property bool dark: DeskPalette.isDark

    implicitWidth: 356
    implicitHeight: 12 + Math.max(logo.height, texts.implicitHeight) + 12

    // Two shadows: a soft one far below and a tight one at the edge.
    BoxShadow {
        anchors.fill: surface
        radius: surface.radius
        color: Qt.rgba(0, 0, 0, card.dark ? 0.45 : 0.13)
        offsetY: 8
        blur: 24
    }
    BoxShadow {
        anchors.fill: surface
        radius: surface.radius
        color: Qt.rgba(0, 0, 0, card.dark ? 0.30 : 0.05)
        offsetY: 1
        blur: 2
    }

    DeskSurface {
        id: surface
        anchors.fill: parent
        radius: 18
        color: card.dark ? "#1C2738" : "white"
        borderWidth: 1
        borderColor: card.dark ? "#1FFFFFFF" : DeskPalette.border

        // The asset's own corners are rounded.
        Image {
            id: logo
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            source: "qrc:/qt/qml/Tessaron/Kit/assets/tessaron_logo.png"
            sourceSize: Qt.size(width * 3, height * 3)
            fillMode: Image.PreserveAspectCrop
            smooth: true
            mipmap: true
        }

        Column {
            id: texts
            anchors.left: logo.right
            anchors.leftMargin: 11
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Item {
                width: parent.width
                height: Math.max(titleText.implicitHeight, timeText.implicitHeight)

                AppText {
                    id: titleText
                    anchors.left: parent.left
                    anchors.right: timeText.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.title
                    style: DeskText.title.weight(600)
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                AppText {
                    id: timeText
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.time
                    style: DeskText.caption.color(DeskPalette.textMuted)
                }
            }

            AppText {
                width: parent.width
                text: card.body
                style: DeskText.body.size(12.5).color(DeskPalette.textSecondary)
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
    }
}
