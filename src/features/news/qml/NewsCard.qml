import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.News

// One item, large (a 16:9 picture above the texts) or compact (the texts
// beside a square picture). Texts are shown as plain text.
Rectangle {
    id: card
    objectName: featured ? "newsCardFeatured" : "newsCard"
    property var item
    property bool featured: false
    // The colour of the page the card lies on.
    property color backdrop: AppColors.background
    signal opened(var item)

    readonly property real pad: DesignMetrics.w(12)
    implicitHeight: featured ? featuredColumn.implicitHeight : Math.max(compactColumn.implicitHeight, DesignMetrics.w(84)) + 2 * pad
    radius: DesignMetrics.w(14)
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border
    clip: true
    scale: press.pressed ? 0.98 : 1
    Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }

    MouseArea {
        id: press
        anchors.fill: parent
        onClicked: card.opened(card.item)
    }

    Column {
        id: featuredColumn
        visible: card.featured
        width: parent.width
        spacing: DesignMetrics.w(8)
        NewsThumbnail {
            width: parent.width
            height: width * 9 / 16
            radius: 0
            imageUrl: card.item ? card.item.imageUrl : ""
        }
        Column {
            x: card.pad
            width: parent.width - 2 * card.pad
            spacing: DesignMetrics.w(6)
            bottomPadding: card.pad
            NewsMetaRow { item: card.item }
            AppText {
                objectName: "newsTitle"
                width: parent.width
                text: card.item ? card.item.title : ""
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                elide: Text.ElideRight
                style: AppTextStyle.text16SemiBold
            }
            AppText {
                width: parent.width
                visible: card.item && card.item.hasBody
                text: card.item ? NewsFormat.bodyOf(card.item) : ""
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                style: AppTextStyle.text12Regular.textSecondary
            }
        }
    }

    Row {
        visible: !card.featured
        x: card.pad
        y: card.pad
        width: parent.width - 2 * card.pad
        spacing: DesignMetrics.w(10)
        Column {
            id: compactColumn
            width: parent.width - thumb.width - parent.spacing
            spacing: DesignMetrics.w(6)
            NewsMetaRow { item: card.item }
            AppText {
                objectName: "newsTitle"
                width: parent.width
                text: card.item ? card.item.title : ""
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                elide: Text.ElideRight
                style: AppTextStyle.text14SemiBold
            }
            AppText {
                width: parent.width
                visible: card.item && card.item.hasBody
                text: card.item ? NewsFormat.bodyOf(card.item) : ""
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                style: AppTextStyle.text12Regular.textSecondary
            }
        }
        NewsThumbnail {
            id: thumb
            width: DesignMetrics.w(84)
            height: width
            backdrop: card.color
            imageUrl: card.item ? card.item.imageUrl : ""
        }
    }

    // The featured picture reaches the card's rounded top: its corners in the
    // page's colour, and the rim drawn again over them.
    NewsCorners {
        objectName: "newsCardCorners"
        anchors.fill: parent
        visible: card.featured
        radius: card.radius
        color: card.backdrop
    }
    Rectangle {
        anchors.fill: parent
        visible: card.featured
        radius: card.radius
        color: "transparent"
        border.width: card.border.width
        border.color: card.border.color
    }
}
