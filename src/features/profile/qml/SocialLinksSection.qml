import QtQuick
import Tessaron.Core
import Tessaron.Theme

// "FOLLOW US": one tile per social network, opening the maker's profile.
Rectangle {
    id: section

    property var links: [] // {name, icon, address}
    signal openRequested(string address)

    objectName: "socialLinksSection"
    implicitHeight: column.implicitHeight + 28
    radius: 16
    color: AppColors.card
    border.width: 1
    border.color: AppColors.withOpacityFactor(AppColors.border, 0.7)

    Column {
        id: column
        x: 16
        y: 14
        width: parent.width - 32
        spacing: 12

        Row {
            spacing: 8
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 3
                height: 14
                radius: 2
                color: AppColors.brandGreen
            }
            AppText {
                text: "FOLLOW US"
                style: AppTextStyle.base.text12.bold.textSecondary.poppins.letterSpacing(1.2)
            }
        }

        Row {
            id: tiles
            width: parent.width
            spacing: 10
            Repeater {
                model: section.links
                Rectangle {
                    id: tile
                    required property var modelData
                    objectName: "social_" + modelData.name
                    width: (tiles.width - 10 * (section.links.length - 1)) / Math.max(1, section.links.length)
                    height: 70
                    radius: 12
                    color: AppColors.withOpacityFactor(AppColors.textTertiary, 0.07)
                    scale: tap.pressed ? 0.93 : 1
                    Behavior on scale { NumberAnimation { duration: 130; easing.type: Easing.OutCubic } }
                    Accessible.role: Accessible.Link
                    Accessible.name: modelData.name

                    Column {
                        anchors.centerIn: parent
                        width: parent.width - 8
                        spacing: 6
                        Image {
                            anchors.horizontalCenter: parent.horizontalCenter
                            height: 26
                            width: 26
                            sourceSize.height: 52
                            fillMode: Image.PreserveAspectFit
                            source: tile.modelData.icon
                        }
                        AppText {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            text: tile.modelData.name
                            style: AppTextStyle.base.text11.medium.textSecondary.poppins
                        }
                    }
                    MouseArea {
                        id: tap
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: section.openRequested(tile.modelData.address)
                    }
                }
            }
        }
    }
}
