import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A filled brand-green button with white text and an optional icon.
Rectangle {
    id: button

    property string label
    property string icon

    signal tapped()

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: tapped()

    implicitWidth: line.implicitWidth + 32
    implicitHeight: 42
    radius: 10
    color: hover.hovered ? Qt.darker(AppColors.brandGreen, 1.08) : AppColors.brandGreen
    Row {
        id: line
        anchors.centerIn: parent
        spacing: 6
        AppIcon { visible: button.icon !== ""; anchors.verticalCenter: parent.verticalCenter; name: button.icon; size: 16; color: "white" }
        AppText { anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text14SemiBold; color: "white"; text: button.label }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: button.tapped() }
}
