import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// Shares the nearest enclosing BrandedShareScope; outside any scope it shows
// nothing and takes no space. Compact: an icon with the tooltip "Share";
// otherwise a pill with the icon and "Share". A spinner stands in for the
// icon, and taps do nothing, while the scope is sharing.
AbstractButton {
    id: button

    property bool compact: true
    // The scope this button shares, found up the parents.
    property BrandedShareController scope: null

    readonly property color brandGreen: AppColors.brandGreen
    readonly property bool sharing: scope !== null && scope.busy
    readonly property real iconSize: DesignMetrics.sp(15)

    function findScope() {
        scope = BrandedShare.maybeOf(button)
    }

    Component.onCompleted: findScope()
    onParentChanged: findScope()

    visible: scope !== null
    enabled: scope !== null && !scope.busy
    hoverEnabled: true
    padding: compact ? 8 : 0
    leftPadding: compact ? 8 : DesignMetrics.w(10)
    rightPadding: leftPadding
    topPadding: compact ? 8 : DesignMetrics.w(5)
    bottomPadding: topPadding
    implicitWidth: scope === null ? 0 : contentItem.implicitWidth + leftPadding + rightPadding
    implicitHeight: scope === null ? 0 : contentItem.implicitHeight + topPadding + bottomPadding

    Accessible.name: "Share"
    ToolTip.visible: compact && hovered
    ToolTip.text: "Share"
    ToolTip.delay: 500

    contentItem: Row {
        spacing: DesignMetrics.w(6)

        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: button.iconSize
            height: button.iconSize

            AppIcon {
                anchors.centerIn: parent
                visible: !button.sharing
                name: "share-2"
                size: button.iconSize
                color: button.brandGreen
            }
            ProgressRing {
                anchors.centerIn: parent
                visible: button.sharing
                width: DesignMetrics.sp(14)
                height: width
                color: button.brandGreen
                strokeWidth: 2
            }
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            visible: !button.compact
            text: "Share"
            style: AppTextStyle.text11SemiBold.color(button.brandGreen)
        }
    }

    background: Rectangle {
        radius: button.compact ? width / 2 : DesignMetrics.w(20)
        color: button.compact
            ? AppColors.withOpacityFactor(button.brandGreen, button.pressed ? 0.16 : button.hovered ? 0.08 : 0)
            : AppColors.withOpacityFactor(button.brandGreen, button.pressed ? 0.2 : 0.12)
        border.width: button.compact ? 0 : 1
        border.color: AppColors.withOpacityFactor(button.brandGreen, 0.35)
    }

    onClicked: {
        const corner = button.mapToGlobal(0, 0)
        const origin = button.width > 0 ? Qt.rect(corner.x, corner.y, button.width, button.height)
                                        : Qt.rect(0, 0, 0, 0)
        scope.shareFromQml(origin)
    }
}
