import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// The detail page's opening card: the kind's icon, heading and description,
// with a small spinner beside the heading while a reload runs over a shown result.
Rectangle {
    id: header
    objectName: "headerCard"

    property var kind: ({ icon: "", title: "", description: "" })
    property bool refreshing: false
    readonly property real pad: DesignMetrics.w(16)

    implicitHeight: Math.max(tile.height, texts.implicitHeight) + 2 * pad
    radius: DesignMetrics.w(18)
    border.width: 1
    border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.35)
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12) }
        GradientStop { position: 1; color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.03) }
    }

    Rectangle {
        id: tile
        x: header.pad
        y: header.pad
        width: DesignMetrics.w(44)
        height: width
        radius: DesignMetrics.w(12)
        color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.14)
        AppIcon { anchors.centerIn: parent; name: header.kind.icon; size: DesignMetrics.sp(22); color: AppColors.brandGreen }
    }
    Column {
        id: texts
        x: tile.x + tile.width + DesignMetrics.w(12)
        y: header.pad
        width: header.width - x - header.pad
        spacing: DesignMetrics.w(4)
        Row {
            spacing: DesignMetrics.w(8)
            AppText {
                objectName: "headerTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: header.kind.title
                style: AppTextStyle.text18Bold.poppins.textPrimary
            }
            BusyIndicator {
                objectName: "headerSpinner"
                anchors.verticalCenter: parent.verticalCenter
                width: DesignMetrics.w(16)
                height: width
                visible: header.refreshing
                running: visible
                palette.dark: AppColors.brandGreen
            }
        }
        AppText {
            objectName: "headerDescription"
            width: parent.width
            text: header.kind.description
            wrapMode: Text.WordWrap
            style: AppTextStyle.text12Regular.textSecondary
        }
    }
}
