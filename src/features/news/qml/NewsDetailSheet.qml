import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.News

// An item without a link, in full: publisher and symbol, the title, the
// time, the author, the body (or a note that there is none) and "Share".
Item {
    id: sheet
    objectName: "newsDetailSheet"
    property var item
    property var dialog: null
    readonly property bool hasBody: item && item.description.trim() !== ""
    implicitHeight: list.contentHeight + shareBar.height + DesignMetrics.w(16)

    Flickable {
        id: list
        anchors.top: parent.top
        anchors.bottom: shareBar.top
        width: parent.width
        contentHeight: column.implicitHeight + DesignMetrics.w(28)
        clip: true
        Column {
            id: column
            x: DesignMetrics.w(20)
            width: parent.width - 2 * x
            spacing: DesignMetrics.w(10)
            Item {
                width: parent.width
                height: badge.implicitHeight
                NewsSourceBadge {
                    id: badge
                    compact: false
                    label: sheet.item ? sheet.item.sourceLabel : ""
                    tint: sheet.item ? sheet.item.sourceColor : "#6366F1"
                }
                NewsSymbolChip {
                    anchors.right: parent.right
                    visible: sheet.item && sheet.item.symbol !== ""
                    symbol: sheet.item ? sheet.item.symbol : ""
                }
            }
            AppText {
                objectName: "detailTitle"
                width: parent.width
                text: sheet.item ? sheet.item.title : ""
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                style: AppTextStyle.text18SemiBold.poppins.height(1.35)
            }
            Row {
                spacing: DesignMetrics.w(6)
                AppIcon { name: "clock-3"; size: DesignMetrics.sp(13); color: AppColors.textTertiary }
                AppText {
                    objectName: "detailTime"
                    text: sheet.item ? NewsFormat.detail(sheet.item.publishedAt, sheet.item.source) : ""
                    style: AppTextStyle.text11Regular.textTertiary
                }
            }
            AppText {
                objectName: "detailAuthor"
                visible: sheet.item && sheet.item.author !== undefined && sheet.item.author !== ""
                text: visible ? "By " + sheet.item.author : ""
                textFormat: Text.PlainText
                style: AppTextStyle.text11Regular.textTertiary
            }
            // The divider keeps 16 on each side; the column's spacing gives part of it.
            Item {
                width: parent.width
                height: 1 + 2 * (DesignMetrics.w(16) - column.spacing)
                Rectangle { objectName: "detailDivider"; anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 1; color: AppColors.border }
            }
            AppText {
                objectName: "detailBody"
                visible: sheet.hasBody
                width: parent.width
                text: sheet.item ? NewsFormat.bodyOf(sheet.item) : ""
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                style: AppTextStyle.text14Regular.textSecondary.height(1.6)
            }
            AppText {
                objectName: "detailNoBody"
                visible: !sheet.hasBody
                width: parent.width
                topPadding: DesignMetrics.w(24)
                bottomPadding: DesignMetrics.w(24)
                horizontalAlignment: Text.AlignHCenter
                text: "No further details available for this notice."
                style: AppTextStyle.text13Regular.textTertiary
            }
        }
    }
    Item {
        id: shareBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: DesignMetrics.w(64)
        Rectangle {
            objectName: "detailShare"
            anchors.centerIn: parent
            width: parent.width - DesignMetrics.w(40)
            height: DesignMetrics.w(44)
            radius: DesignMetrics.w(12)
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(0, 0x9E / 255, 0x72 / 255, 0.5)
            Row {
                anchors.centerIn: parent
                spacing: DesignMetrics.w(6)
                AppIcon { name: "share-2"; size: DesignMetrics.sp(16); color: AppColors.brandGreen; anchors.verticalCenter: parent.verticalCenter }
                AppText { text: "Share"; color: AppColors.brandGreen; style: AppTextStyle.text13SemiBold; anchors.verticalCenter: parent.verticalCenter }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: NewsFormat.share(NewsFormat.shareText(sheet.item.title, sheet.hasBody ? NewsFormat.bodyOf(sheet.item) : ""))
            }
        }
    }
}
