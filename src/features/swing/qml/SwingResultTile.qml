import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.Swing

// One scanned stock: the setup's icon, symbol and tag, when it happened, the
// price with its change, a small price map and up to three facts, worded by
// the row's card. The border carries the card's tone.
ScannerPressable {
    id: tile

    property string symbol
    property real ltp: 0
    property real changePct: 0
    property var card: null

    readonly property color tone: card ? AppColors[card.tone] : AppColors.brandGreen

    implicitWidth: parent ? parent.width : 343
    implicitHeight: panel.implicitHeight

    ScannerPanel {
        id: panel
        width: tile.width
        inset: DesignMetrics.w(12)
        border.color: AppColors.withOpacityFactor(tile.tone, 0.16)

        Column {
            width: parent.width
            spacing: DesignMetrics.w(10)

            RowLayout {
                width: parent.width
                spacing: DesignMetrics.w(10)
                Rectangle {
                    Layout.alignment: Qt.AlignTop
                    implicitWidth: DesignMetrics.w(40)
                    implicitHeight: DesignMetrics.w(40)
                    radius: DesignMetrics.w(12)
                    color: AppColors.withOpacityFactor(tile.tone, 0.14)
                    SwingIcon {
                        anchors.centerIn: parent
                        code: tile.card ? tile.card.icon : 0
                        size: DesignMetrics.sp(19)
                        color: tile.tone
                    }
                }
                Column {
                    Layout.fillWidth: true
                    spacing: DesignMetrics.w(4)
                    Row {
                        width: parent.width
                        spacing: DesignMetrics.w(6)
                        AppText {
                            id: symbolText
                            objectName: "tileSymbol"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, parent.width - tag.width - parent.spacing)
                            text: tile.symbol
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            style: AppTextStyle.text15SemiBold.textPrimary
                        }
                        SwingTag {
                            id: tag
                            objectName: "tileTag"
                            anchors.verticalCenter: parent.verticalCenter
                            text: tile.card ? tile.card.title : ""
                            tint: tile.tone
                        }
                    }
                    Row {
                        width: parent.width
                        spacing: DesignMetrics.w(4)
                        visible: tile.card !== null && tile.card.subtitle.length > 0
                        AppIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "clock-4"
                            size: DesignMetrics.sp(10)
                            color: AppColors.textTertiary
                        }
                        AppText {
                            objectName: "tileSince"
                            width: parent.width - DesignMetrics.sp(10) - parent.spacing
                            text: tile.card ? tile.card.subtitle : ""
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 7
                            maximumLineCount: 1
                            style: AppTextStyle.text10Regular.textTertiary
                        }
                    }
                }
                SwingPriceBlock {
                    Layout.alignment: Qt.AlignTop
                    price: tile.ltp
                    change: tile.changePct
                }
            }

            RowLayout {
                width: parent.width
                spacing: DesignMetrics.w(10)
                SwingPriceMap {
                    objectName: "tileMap"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 5
                    Layout.preferredHeight: DesignMetrics.w(92)
                    price: tile.ltp
                    levels: tile.card ? tile.card.levels : []
                    bands: tile.card ? tile.card.bands : []
                }
                Column {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 4
                    Layout.alignment: Qt.AlignVCenter
                    spacing: DesignMetrics.w(9)
                    Repeater {
                        model: tile.card ? tile.card.facts.slice(0, 3) : []
                        delegate: Row {
                            id: fact
                            required property var modelData
                            readonly property color tint: AppColors[modelData.tone]
                            objectName: "tileFact"
                            width: parent.width
                            spacing: DesignMetrics.w(8)
                            Rectangle {
                                width: DesignMetrics.w(22)
                                height: DesignMetrics.w(22)
                                radius: DesignMetrics.w(7)
                                color: AppColors.withOpacityFactor(fact.tint, 0.12)
                                SwingIcon {
                                    anchors.centerIn: parent
                                    code: fact.modelData.icon
                                    size: DesignMetrics.sp(12)
                                    color: fact.tint
                                }
                            }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                width: fact.width - DesignMetrics.w(22) - fact.spacing
                                text: fact.modelData.text
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 7
                                maximumLineCount: 1
                                // A plain fact reads in the primary colour; its icon stays plain.
                                style: AppTextStyle.text12SemiBold.color(
                                           fact.modelData.tone === "textSecondary" ? AppColors.textPrimary : fact.tint)
                            }
                        }
                    }
                }
            }
        }
    }
}
