import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.CandlestickScanner

// One hit: its own candle (or the stock's avatar), the stock, the shape's
// quality, the pattern and its textbook picture. A tap opens its sheet.
CandlePanel {
    id: card

    property var hit: ({})

    readonly property color tone: CandleWords.biasColor(hit.bias ?? "", AppColors.isDark)
    readonly property bool hasStrength: hit.strengthFraction !== null && hit.strengthFraction !== undefined
    readonly property string dayText: CandleWords.day(hit.date)

    signal tapped()

    insetLeft: DesignMetrics.w(12)
    insetTop: DesignMetrics.w(12)
    insetRight: DesignMetrics.w(10)
    insetBottom: DesignMetrics.w(12)

    Item {
        width: parent.width
        height: Math.max(middle.implicitHeight, leftPart.height, right.height)

        Item {
            id: leftPart
            width: card.hit.hasCandle ? glyph.width : avatar.width
            height: card.hit.hasCandle ? glyph.height : avatar.height
            CandleGlyph {
                id: glyph
                objectName: "hitGlyph"
                visible: card.hit.hasCandle === true
                open: Number(card.hit.open ?? 0)
                high: Number(card.hit.high ?? 0)
                low: Number(card.hit.low ?? 0)
                close: Number(card.hit.close ?? 0)
                tone: card.tone
            }
            CandleStockAvatar {
                id: avatar
                objectName: "hitAvatar"
                visible: card.hit.hasCandle !== true
                symbol: card.hit.symbol ?? ""
                imageUrl: card.hit.imageUrl ?? ""
                size: 46
            }
        }
        Column {
            id: middle
            x: leftPart.width + DesignMetrics.w(11)
            width: right.x - x - DesignMetrics.w(8)
            Row {
                spacing: DesignMetrics.w(8)
                AppText {
                    objectName: "hitSymbol"
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.hit.symbol ?? ""
                    elide: Text.ElideRight
                    style: AppTextStyle.base.size(16).weight(600).textPrimary
                }
                CandleBiasBadge { anchors.verticalCenter: parent.verticalCenter; bias: card.hit.bias ?? "" }
            }
            Item { width: 1; height: DesignMetrics.w(3) }
            AppText {
                objectName: "hitCaption"
                width: parent.width
                elide: Text.ElideRight
                maximumLineCount: 1
                text: (card.hit.companyName ?? "").length > 0 ? card.hit.companyName
                    : (card.hit.sector ?? "").length > 0 ? card.hit.sector : (card.hit.patternName ?? "")
                style: AppTextStyle.base.size(12).textSecondary
            }
            Item { width: 1; height: DesignMetrics.w(8); visible: card.hasStrength }
            PatternStrengthMeter {
                width: parent.width
                visible: card.hasStrength
                fraction: card.hasStrength ? card.hit.strengthFraction : 0
                label: card.hit.grade ?? ""
                tone: card.tone
            }
            Item { width: 1; height: DesignMetrics.w(8) }
            Row {
                width: parent.width
                spacing: DesignMetrics.w(5)
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "candlestick-chart"
                    size: DesignMetrics.sp(12)
                    color: card.tone
                }
                AppText {
                    objectName: "hitPattern"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.width - DesignMetrics.w(70))
                    elide: Text.ElideRight
                    text: card.hit.patternName ?? ""
                    style: AppTextStyle.base.size(12).weight(500).color(card.tone)
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.dayText.length > 0
                    width: DesignMetrics.w(3)
                    height: width
                    radius: width / 2
                    color: AppColors.textTertiary
                }
                AppText {
                    objectName: "hitDay"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.dayText.length > 0
                    text: card.dayText
                    style: AppTextStyle.base.size(11).textTertiary
                }
            }
        }
        Row {
            id: right
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: DesignMetrics.w(4)
            CandleSchematic {
                anchors.verticalCenter: parent.verticalCenter
                patternKey: card.hit.patternKey ?? ""
                bias: card.hit.bias ?? ""
                boxWidth: 58
                boxHeight: 42
            }
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron-right"
                size: DesignMetrics.sp(16)
                color: AppColors.textTertiary
            }
        }
    }
    TapHandler { onTapped: card.tapped() }
}
