import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The hub's banner: the smart-money picture on an accent tile, a title and
// one line on what the tabs are for, on a faint accent gradient running
// from the top left to the bottom right.
Item {
    id: banner

    readonly property real radius: DesignMetrics.w(16)
    readonly property color gradientStart: AppColors.withOpacityFactor(AppColors.brandGreen, 0.16)
    readonly property color gradientEnd: AppColors.withOpacityFactor(AppColors.brandGreen, 0.04)

    implicitHeight: content.implicitHeight + 2 * DesignMetrics.w(14)

    // A rectangle's own gradient runs only along one axis.
    Canvas {
        id: ground
        objectName: "heroGround"
        anchors.fill: parent
        readonly property var look: [banner.gradientStart, banner.gradientEnd, width, height]
        onLookChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.beginPath()
            ctx.roundedRect(0, 0, width, height, banner.radius, banner.radius)
            const gradient = ctx.createLinearGradient(0, 0, width, height)
            gradient.addColorStop(0, banner.gradientStart)
            gradient.addColorStop(1, banner.gradientEnd)
            ctx.fillStyle = gradient
            ctx.fill()
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: banner.radius
        color: "transparent"
        border.width: 1
        border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.25)
    }

    Row {
        id: content
        x: DesignMetrics.w(14)
        y: DesignMetrics.w(14)
        width: banner.width - 2 * DesignMetrics.w(14)
        spacing: DesignMetrics.w(12)
        Rectangle {
            id: tile
            anchors.verticalCenter: parent.verticalCenter
            width: DesignMetrics.w(40)
            height: width
            radius: DesignMetrics.w(11)
            color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.18)
            Image {
                anchors.centerIn: parent
                width: DesignMetrics.w(22)
                height: width
                sourceSize: Qt.size(width * 2, height * 2)
                source: "qrc:/qt/qml/Tessaron/Smc/assets/svg/smart_money.svg"
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - tile.width - parent.spacing
            spacing: DesignMetrics.w(3)
            AppText {
                width: parent.width
                text: "Follow the smart money"
                style: AppTextStyle.base.size(14).weight(600).textPrimary
            }
            AppText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: "Seven ways to read what big players leave behind, from market structure to liquidity and order blocks. New to a tab? Tap Learn."
                style: AppTextStyle.base.size(11).textSecondary.height(1.4)
            }
        }
    }
}
