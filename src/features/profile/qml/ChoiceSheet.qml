import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A sheet of a few choices with a heading: the chosen one tinted brand green
// with a check. A tap marks the option at once and reports it; the opener
// closes the sheet once the choice is applied.
//   ChoiceSheet { heading: "Choose theme"; options: [{value, label, subtitle, icon}]; current: 2 }
Item {
    id: sheet

    property var dialog
    property string heading
    property var options: []
    property var current
    signal chosen(var value)

    implicitWidth: 400
    implicitHeight: column.implicitHeight + 6 + 20

    Column {
        id: column
        y: 6
        width: parent.width

        AppText {
            x: 20
            topPadding: 14
            bottomPadding: 8
            text: sheet.heading
            style: AppTextStyle.base.text18.bold.textPrimary.spaceGrotesk
        }

        Repeater {
            model: sheet.options
            Item {
                id: option
                required property var modelData
                readonly property bool selected: sheet.current === modelData.value
                objectName: "choice_" + modelData.label
                width: column.width
                height: tile.height + 8

                Rectangle {
                    id: tile
                    objectName: "choiceTile"
                    x: 16
                    y: 4
                    width: parent.width - 32
                    height: texts.implicitHeight + 24
                    radius: 12
                    color: option.selected ? AppColors.withOpacityFactor(AppColors.brandGreen, 0.12) : AppColors.surface
                    Behavior on color { ColorAnimation { duration: 200 } }

                    AppIcon {
                        id: leading
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                        name: option.modelData.icon
                        size: 20
                        color: AppColors.brandGreen
                    }
                    Column {
                        id: texts
                        anchors.left: leading.right
                        anchors.leftMargin: 12
                        anchors.right: check.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        AppText {
                            text: option.modelData.label
                            style: AppTextStyle.base.text14.semiBold.textPrimary.poppins
                        }
                        AppText {
                            width: parent.width
                            elide: Text.ElideRight
                            text: option.modelData.subtitle
                            style: AppTextStyle.base.text12.regular.textSecondary.poppins
                        }
                    }
                    AppIcon {
                        id: check
                        anchors.right: parent.right
                        anchors.rightMargin: 14
                        anchors.verticalCenter: parent.verticalCenter
                        visible: option.selected
                        name: "check-circle"
                        size: 20
                        color: AppColors.brandGreen
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            sheet.current = option.modelData.value
                            sheet.chosen(option.modelData.value)
                        }
                    }
                }
            }
        }
    }
}
