import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One entry of a dropdown's pop-up list: the label of `value`, 48 high.
// The entry of the current value is `selected`.
Item {
    id: entry

    property var value
    property string label
    property bool selected: false
    property bool ringShown: false // the keyboard's current entry
    property appTextStyle textStyle: AppTextStyle.text14Regular.poppins.textPrimary

    signal tap()

    implicitWidth: text.implicitWidth + 24
    implicitHeight: 48

    Accessible.role: Accessible.MenuItem
    Accessible.name: label
    Accessible.selected: selected
    Accessible.onPressAction: entry.tap()

    Rectangle {
        anchors.fill: parent
        color: AppColors.textPrimary
        opacity: entry.selected ? 0.12 : mouse.containsMouse ? 0.06 : 0
    }

    Rectangle {
        objectName: "entryRing"
        anchors.fill: parent
        visible: entry.ringShown
        color: "transparent"
        border.width: 1
        border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.6)
    }

    AppText {
        id: text
        anchors {
            left: parent.left
            right: parent.right
            leftMargin: 12
            rightMargin: 12
            verticalCenter: parent.verticalCenter
        }
        text: entry.label
        style: entry.textStyle
        elide: Text.ElideRight
        maximumLineCount: 1
        Accessible.ignored: true
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: entry.tap()
    }
}
