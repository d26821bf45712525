import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One inbox row: the type's icon tile, the title with its time, two lines of
// body; the whole row opens the notification. Read and unread look alike.
Item {
    id: row
    required property string id
    required property string titleHtml
    required property string bodyHtml
    required property string time
    required property string icon
    required property string color
    required property bool lastOfDay
    property var colors: null
    property var linkAction: null
    signal tapped(string id)

    readonly property color typeColor: colors ? colors.phone(row.color) : AppColors.textSecondary

    objectName: "notificationRow_" + id
    implicitHeight: content.implicitHeight + DesignMetrics.w(24)

    Rectangle {
        anchors.fill: parent
        color: tap.pressed ? Qt.alpha(row.typeColor, 0.08) : hover.hovered ? Qt.alpha(row.typeColor, 0.04) : "transparent"
    }
    TapHandler { id: tap; onTapped: row.tapped(row.id) }
    HoverHandler { id: hover }

    Item {
        id: content
        x: DesignMetrics.w(16)
        y: DesignMetrics.w(12)
        width: row.width - 2 * x
        implicitHeight: Math.max(tile.height, texts.implicitHeight)
        Rectangle {
            id: tile
            objectName: "typeTile"
            width: DesignMetrics.w(40)
            height: width
            radius: DesignMetrics.w(10)
            color: Qt.alpha(row.typeColor, 0.12)
            AppIcon { anchors.centerIn: parent; name: row.icon; size: DesignMetrics.w(20); color: row.typeColor }
        }
        Column {
            id: texts
            x: tile.width + DesignMetrics.w(12)
            width: content.width - x
            spacing: DesignMetrics.w(4)
            Item {
                width: parent.width
                height: title.implicitHeight
                LinkedNotificationText {
                    id: title
                    objectName: "rowTitle"
                    width: parent.width - timeText.implicitWidth - DesignMetrics.w(8)
                    html: row.titleHtml
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: DesignMetrics.sp(14)
                    font.weight: Font.DemiBold
                    color: AppColors.textPrimary
                    linkAction: row.linkAction
                }
                AppText {
                    id: timeText
                    anchors.right: parent.right
                    text: row.time
                    font.pixelSize: DesignMetrics.sp(11)
                    color: AppColors.textTertiary
                }
            }
            LinkedNotificationText {
                objectName: "rowBody"
                width: parent.width
                html: row.bodyHtml
                elide: Text.ElideRight
                maximumLineCount: 2
                font.pixelSize: DesignMetrics.sp(12)
                color: AppColors.textSecondary
                linkAction: row.linkAction
            }
        }
    }
    Rectangle {
        visible: !row.lastOfDay
        x: DesignMetrics.w(16) + DesignMetrics.w(52)
        anchors.bottom: parent.bottom
        width: row.width - x - DesignMetrics.w(16)
        height: 0.5
        color: Qt.alpha(AppColors.border, 0.6)
    }
}
