import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme

// The sheet that explains every line of the chart for the page's indicator.
Drawer {
    id: sheet

    property string title
    property var entries: []
    // Role names of the entries' colours.
    function roleColor(role) {
        switch (role) {
        case "brand": return AppColors.brandGreen
        case "amber": return "#C98F0A"
        case "info": return AppColors.info
        case "gain": return AppColors.gain
        case "loss": return AppColors.loss
        default: return AppColors.textSecondary
        }
    }

    edge: Qt.BottomEdge
    width: parent ? parent.width : 0
    height: Math.min(parent ? parent.height * 0.9 : 0, content.implicitHeight + 40)
    modal: true
    background: Rectangle {
        color: AppColors.card
        radius: 16
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 16; color: AppColors.card }
    }

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: 12
        contentHeight: content.implicitHeight
        clip: true

        ColumnLayout {
            id: content
            objectName: "glossaryContent"
            width: Math.min(parent.width, 720)
            x: (parent.width - width) / 2
            spacing: 0

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 10
                width: 40
                height: 4
                radius: 2
                color: AppColors.border
            }
            AppText {
                objectName: "glossaryTitle"
                Layout.topMargin: 14
                Layout.leftMargin: 20
                text: sheet.title
                style: AppTextStyle.text18Bold
            }
            AppText {
                Layout.leftMargin: 20
                Layout.bottomMargin: 16
                text: "How to read this chart"
                style: AppTextStyle.text13Regular.textSecondary
            }
            Repeater {
                objectName: "glossaryEntries"
                model: sheet.entries
                delegate: RowLayout {
                    id: entry
                    required property var modelData
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    Layout.bottomMargin: 14
                    Layout.fillWidth: true
                    spacing: 12

                    Rectangle {
                        Layout.alignment: Qt.AlignTop
                        width: 32
                        height: 32
                        radius: 8
                        color: { const c = sheet.roleColor(entry.modelData.color); return Qt.rgba(c.r, c.g, c.b, 0.12) }
                        AppIcon {
                            anchors.centerIn: parent
                            name: entry.modelData.icon
                            size: 16
                            color: sheet.roleColor(entry.modelData.color)
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        AppText {
                            Layout.fillWidth: true
                            text: entry.modelData.title
                            style: AppTextStyle.text14SemiBold
                            wrapMode: Text.WordWrap
                        }
                        AppText {
                            Layout.fillWidth: true
                            text: entry.modelData.body
                            style: AppTextStyle.text13Regular.textSecondary.height(1.4)
                            wrapMode: Text.WordWrap
                        }
                    }
                }
            }
        }
    }
}
