import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A remark under a card's figures; hidden when there is none.
Rectangle {
    id: box

    property string text
    property string caption
    property string icon
    property color tint: AppColors.container
    property color iconTone: AppColors.info
    property color textTone: AppColors.textSecondary

    visible: text !== ""
    width: parent ? parent.width : 0
    implicitHeight: content.implicitHeight + DesignMetrics.w(20)
    radius: DesignMetrics.w(8)
    color: tint

    Row {
        id: content
        x: DesignMetrics.w(10)
        y: DesignMetrics.w(10)
        width: box.width - DesignMetrics.w(20)
        spacing: DesignMetrics.w(8)
        AppIcon {
            id: glyph
            visible: box.icon !== ""
            name: box.icon || "info"
            size: DesignMetrics.sp(14)
            color: box.iconTone
        }
        Column {
            width: parent.width - (glyph.visible ? glyph.width + parent.spacing : 0)
            spacing: DesignMetrics.w(4)
            AppText {
                visible: box.caption !== ""
                text: box.caption
                style: AppTextStyle.base.size(10).weight(600).textTertiary
            }
            AppText {
                objectName: "researchRemark"
                width: parent.width
                wrapMode: Text.WordWrap
                text: box.text
                style: AppTextStyle.text12Regular.color(box.textTone)
            }
        }
    }
}
