import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A rounded card of the portfolio screens; pressable with a tap or long-press
// action, tinted with `tint`, with a small share icon when `shareAction` is set.
Item {
    id: card

    default property alias content: inner.data
    property real padding: DesignMetrics.w(16)
    property var tapAction: null
    property var longPressAction: null
    property color tint: "transparent"
    property var shareAction: null
    readonly property bool tinted: tint.a > 0

    implicitHeight: inner.childrenRect.height + 2 * padding

    Pv3Pressable {
        anchors.fill: parent
        tapAction: card.tapAction
        longPressAction: card.longPressAction
        Rectangle {
            objectName: "cardFace"
            width: card.width
            height: card.height
            radius: DesignMetrics.w(20)
            color: card.tinted ? Qt.tint(AppColors.card, Qt.rgba(card.tint.r, card.tint.g, card.tint.b, 0.06)) : AppColors.card
            border.width: 1
            border.color: card.tinted ? Qt.rgba(card.tint.r, card.tint.g, card.tint.b, 0.22) : AppColors.border
            Item {
                id: inner
                x: card.padding
                y: card.padding
                width: card.width - 2 * card.padding
                height: childrenRect.height
            }
        }
    }
    Pv3Pressable {
        objectName: "cardShare"
        visible: typeof card.shareAction === "function"
        Accessible.role: Accessible.Button
        Accessible.name: "Share"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: DesignMetrics.w(10)
        width: DesignMetrics.w(28)
        height: width
        tapAction: card.shareAction
        AppIcon { name: "share-2"; size: DesignMetrics.w(16); color: AppColors.textTertiary; anchors.centerIn: parent }
    }
}
