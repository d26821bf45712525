import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// The reader's flat bar: back, the title over its subtitle, share and
// "Open in browser", and a hairline under it.
Rectangle {
    id: bar
    objectName: "newsReaderAppBar"
    property string title
    property string subtitle
    signal back()
    signal shareClicked()
    signal openExternally()
    height: 56.6
    color: AppColors.surface

    component BarButton: Item {
        id: button
        property string icon
        property string tip
        property color tint: AppColors.textSecondary
        signal clicked()
        width: 44
        height: 44
        Accessible.role: Accessible.Button
        Accessible.name: tip
        Accessible.onPressAction: clicked()
        ToolTip.visible: hover.hovered && tip !== ""
        ToolTip.text: tip
        ToolTip.delay: 600
        AppIcon { anchors.centerIn: parent; name: button.icon; size: 20; color: button.tint }
        HoverHandler { id: hover }
        MouseArea { anchors.fill: parent; onClicked: button.clicked() }
    }

    Row {
        anchors.left: parent.left
        anchors.right: actions.left
        height: 56
        BarButton {
            objectName: "readerBack"
            anchors.verticalCenter: parent.verticalCenter
            icon: "arrow-left"
            tip: "Back"
            tint: AppColors.textPrimary
            onClicked: bar.back()
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 44
            AppText {
                width: parent.width
                text: bar.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                style: AppTextStyle.text14SemiBold.poppins
            }
            AppText {
                objectName: "readerSubtitle"
                visible: bar.subtitle !== ""
                width: parent.width
                text: bar.subtitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                style: AppTextStyle.text10Regular.textTertiary
            }
        }
    }
    Row {
        id: actions
        anchors.right: parent.right
        height: 56
        BarButton { objectName: "readerShare"; anchors.verticalCenter: parent.verticalCenter; icon: "share-2"; tip: "Share"; onClicked: bar.shareClicked() }
        BarButton { objectName: "readerOpen"; anchors.verticalCenter: parent.verticalCenter; icon: "external-link"; tip: "Open in browser"; onClicked: bar.openExternally() }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 0.6; color: AppColors.border }
}
