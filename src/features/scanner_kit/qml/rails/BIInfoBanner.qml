import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A brand-green note across a broker page ("Using saved scanner options...").
Item {
    id: banner

    property string message
    property string icon: "info"

    implicitWidth: parent ? parent.width : 343
    implicitHeight: box.height + 2 * DesignMetrics.w(8)

    Rectangle {
        id: box
        x: DesignMetrics.w(16)
        y: DesignMetrics.w(8)
        width: banner.width - 2 * DesignMetrics.w(16)
        height: Math.max(glyph.height, text.implicitHeight) + 2 * DesignMetrics.w(8)
        radius: DesignMetrics.w(8)
        color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.08)
        border.width: 1
        border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.25)

        AppIcon {
            id: glyph
            x: DesignMetrics.w(12)
            y: DesignMetrics.w(8)
            name: banner.icon
            size: DesignMetrics.sp(14)
            color: AppColors.brandGreen
        }
        AppText {
            id: text
            objectName: "bannerMessage"
            x: glyph.x + glyph.width + DesignMetrics.w(8)
            y: DesignMetrics.w(8)
            width: box.width - x - DesignMetrics.w(12)
            wrapMode: Text.WordWrap
            text: banner.message
            style: AppTextStyle.text12Regular.textPrimary.height(1.35)
        }
    }
}
