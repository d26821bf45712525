import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The stock's logo, or its first two letters when there is none or it fails.
Rectangle {
    id: avatar

    property string symbol
    property string imageUrl
    property real size: 46

    readonly property bool showsImage: imageUrl.trim().length > 0 && logo.status !== Image.Error

    width: DesignMetrics.w(size)
    height: width
    color: AppColors.surface
    border.color: AppColors.border
    border.width: 1
    radius: DesignMetrics.w(12)
    clip: true

    Image {
        id: logo
        anchors.fill: parent
        anchors.margins: 1
        visible: avatar.showsImage && status === Image.Ready
        source: avatar.imageUrl.trim()
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }
    AppText {
        objectName: "avatarMonogram"
        anchors.centerIn: parent
        visible: !logo.visible
        text: (avatar.symbol.length > 0 ? avatar.symbol : "?").slice(0, 2).toUpperCase()
        font.letterSpacing: 0.5
        style: AppTextStyle.base.size(15).weight(700).textPrimary
    }
}
