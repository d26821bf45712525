import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A layer of the swing drawing to show or hide: its colour dots and name,
// struck through while hidden.
Rectangle {
    id: chip

    property string text
    property var dots: []
    property bool hollow: false
    property bool on: true

    signal toggled()

    implicitWidth: row.implicitWidth + DesignMetrics.w(20)
    implicitHeight: DesignMetrics.w(28)
    radius: height / 2
    color: on ? AppColors.surface : "transparent"
    border.width: 1
    border.color: on ? AppColors.border : AppColors.withOpacityFactor(AppColors.border, 0.5)
    Behavior on color { ColorAnimation { duration: 170 } }

    Accessible.role: Accessible.CheckBox
    Accessible.name: text + " layer"
    Accessible.checkable: true
    Accessible.checked: on

    Row {
        id: row
        anchors.centerIn: parent
        spacing: DesignMetrics.w(6)
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Repeater {
                model: chip.dots
                delegate: Rectangle {
                    required property color modelData
                    width: 8
                    height: 8
                    radius: 4
                    color: chip.hollow ? "transparent" : AppColors.withOpacityFactor(modelData, chip.on ? 1 : 0.35)
                    border.width: chip.hollow ? 1.5 : 0
                    border.color: AppColors.withOpacityFactor(modelData, chip.on ? 1 : 0.35)
                }
            }
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.text
            style: AppTextStyle.text11SemiBold.color(chip.on ? AppColors.textPrimary : AppColors.textTertiary)
            // Struck through while hidden.
            Rectangle {
                objectName: "strike"
                visible: !chip.on
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 1
                color: AppColors.textTertiary
            }
        }
    }
    TapHandler { onTapped: chip.toggled() }
}
