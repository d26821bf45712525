import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit

// The page's header: back, the portfolio as the switcher, "Sync", share and
// the menu.
Item {
    id: header
    property var portfolio: ({})
    property color accent: AppColors.brandGreen
    property var back: null
    property var switcher: null
    property var sync: null
    property var share: null
    property var menu: null

    implicitHeight: DesignMetrics.w(36) + DesignMetrics.w(20)

    Row {
        id: row
        x: DesignMetrics.w(16)
        y: DesignMetrics.w(8)
        width: header.width - DesignMetrics.w(28)
        height: DesignMetrics.w(36)
        spacing: DesignMetrics.w(8)

        Pv3Pressable {
            objectName: "headerBack"
            accessibleName: "Back"
            width: DesignMetrics.w(36); height: width
            tapAction: header.back
            Rectangle {
                width: DesignMetrics.w(36); height: width; radius: width / 2
                color: "transparent"; border.width: 1; border.color: AppColors.border
                AppIcon { anchors.centerIn: parent; name: "arrow-left"; size: DesignMetrics.w(18); color: AppColors.textPrimary }
            }
        }
        Pv3Pressable {
            objectName: "headerSwitcher"
            width: row.width - DesignMetrics.w(36) * 3 - syncPill.width - row.spacing * 4
            height: DesignMetrics.w(36)
            tapAction: header.switcher
            Row {
                height: DesignMetrics.w(36)
                width: parent ? parent.width : 0
                spacing: DesignMetrics.w(6)
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: DesignMetrics.w(9); height: width; radius: width / 2; color: header.accent
                }
                AppText {
                    objectName: "headerName"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.width - DesignMetrics.w(50))
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    style: AppTextStyle.text18Bold.poppins
                    color: AppColors.textPrimary
                    text: header.portfolio.title || ""
                }
                // The icon set's star is an outline: the default mark is filled.
                Canvas {
                    id: defaultStar
                    objectName: "headerDefaultStar"
                    visible: !!header.portfolio.isDefault
                    anchors.verticalCenter: parent.verticalCenter
                    width: DesignMetrics.w(14); height: width
                    readonly property color tint: header.accent
                    onTintChanged: requestPaint()
                    onWidthChanged: requestPaint()
                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        const c = width / 2, outer = width / 2, inner = outer * 0.45
                        ctx.beginPath()
                        for (let i = 0; i < 10; ++i) {
                            const r = i % 2 === 0 ? outer : inner
                            const a = -Math.PI / 2 + i * Math.PI / 5
                            const x = c + r * Math.cos(a), y = c + 0.05 * width + r * Math.sin(a)
                            if (i === 0)
                                ctx.moveTo(x, y)
                            else
                                ctx.lineTo(x, y)
                        }
                        ctx.closePath()
                        ctx.fillStyle = tint
                        ctx.fill()
                    }
                }
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "chevron-down"; size: DesignMetrics.w(16); color: AppColors.textSecondary }
            }
        }
        Pv3Pressable {
            id: syncPill
            objectName: "headerSync"
            width: syncRow.implicitWidth + DesignMetrics.w(20)
            height: DesignMetrics.w(32)
            anchors.verticalCenter: parent.verticalCenter
            tapAction: header.sync
            Rectangle {
                width: syncPill.width; height: syncPill.height; radius: height / 2
                color: Qt.rgba(header.accent.r, header.accent.g, header.accent.b, 0.13)
                border.width: 1
                border.color: Qt.rgba(header.accent.r, header.accent.g, header.accent.b, 0.30)
                Row {
                    id: syncRow
                    anchors.centerIn: parent
                    spacing: DesignMetrics.w(4)
                    AppIcon { name: "refresh-cw"; size: DesignMetrics.w(14); color: header.accent }
                    AppText { style: AppTextStyle.text12SemiBold.poppins; color: header.accent; text: "Sync" }
                }
            }
        }
        Pv3Pressable {
            objectName: "headerShare"
            accessibleName: "Share"
            width: DesignMetrics.w(36); height: width
            tapAction: header.share
            AppIcon { anchors.centerIn: parent; name: "share-2"; size: DesignMetrics.w(18); color: AppColors.textPrimary }
        }
        Pv3Pressable {
            objectName: "headerMenu"
            accessibleName: "More"
            width: DesignMetrics.w(36); height: width
            tapAction: header.menu
            AppIcon { anchors.centerIn: parent; name: "ellipsis-vertical"; size: DesignMetrics.w(18); color: AppColors.textPrimary }
        }
    }
}
