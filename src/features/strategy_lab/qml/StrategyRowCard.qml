import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// One pick of a strategy: symbol and action, name, price and the day's
// change, the kind's figures and drawing, a book closure's deadline, and
// the trading note. A tap anywhere but the note's line opens the stock sheet.
AbstractButton {
    id: card
    objectName: "rowCard_" + row.symbol

    property string kindKey
    // A row of the notifier's result: its fields, `spec` and `sheet`.
    property var row: ({ symbol: "", spec: {}, sheet: {} })
    readonly property var spec: row.spec || ({})
    readonly property var sheet: row.sheet || ({})
    readonly property string subtitle: row.companyName ? row.companyName : row.sector ? row.sector : "—"
    readonly property bool rising: row.changePct >= 0
    readonly property color changeTone: rising ? AppColors.gain : AppColors.loss
    readonly property real pad: DesignMetrics.w(14)

    // Off screen its drawing is left out of the scene; its size stays for the list's layout.
    property bool drawn: true

    signal opened()
    signal selectionClick()

    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: row.symbol + ", " + (spec.action ? spec.action.label : "")
    // Off screen the card keeps the height it last had on screen.
    property real lastHeight: 0
    implicitHeight: drawn && body.implicitHeight > 0 ? body.implicitHeight + 2 * pad : lastHeight
    onImplicitHeightChanged: if (drawn && body.implicitHeight > 0) lastHeight = implicitHeight
    onClicked: card.opened()

    background: Rectangle {
        visible: card.drawn
        radius: DesignMetrics.w(16)
        color: AppColors.card
        border.width: card.visualFocus ? 2 : 1
        border.color: card.visualFocus ? AppColors.brandGreen : AppColors.border
    }

    contentItem: Item {
        visible: card.drawn
        Column {
            id: body
            x: card.pad
            y: card.pad
            width: card.width - 2 * card.pad
            spacing: DesignMetrics.w(12)

            Item {
                width: body.width
                height: Math.max(leftTop.implicitHeight, rightTop.implicitHeight)
                Column {
                    id: leftTop
                    width: parent.width - rightTop.width - DesignMetrics.w(10)
                    spacing: DesignMetrics.w(3)
                    Row {
                        spacing: DesignMetrics.w(8)
                        width: parent.width
                        AppText {
                            objectName: "rowSymbol"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, parent.width - pill.width - parent.spacing)
                            text: card.row.symbol
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            style: AppTextStyle.text16SemiBold.poppins.textPrimary
                        }
                        StrategyActionPill {
                            id: pill
                            anchors.verticalCenter: parent.verticalCenter
                            action: card.spec.action || ({ label: "", icon: "", color: "info" })
                        }
                    }
                    AppText {
                        objectName: "rowSubtitle"
                        width: parent.width
                        text: card.subtitle
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        style: AppTextStyle.text12Regular.textTertiary
                    }
                }
                Column {
                    id: rightTop
                    anchors.right: parent.right
                    spacing: DesignMetrics.w(4)
                    AppText {
                        objectName: "rowPrice"
                        anchors.right: parent.right
                        text: card.sheet.priceText || ""
                        style: AppTextStyle.text14SemiBold.textPrimary
                    }
                    Rectangle {
                        objectName: "rowChangeChip"
                        anchors.right: parent.right
                        width: changeText.implicitWidth + 2 * DesignMetrics.w(6)
                        height: changeText.implicitHeight + 2 * DesignMetrics.w(2)
                        radius: DesignMetrics.w(6)
                        color: AppColors.withOpacityFactor(card.changeTone, 0.12)
                        AppText {
                            id: changeText
                            objectName: "rowChange"
                            anchors.centerIn: parent
                            text: card.sheet.changeText || ""
                            style: AppTextStyle.text11SemiBold.color(card.changeTone)
                        }
                    }
                }
            }

            StrategyInlineStats {
                width: body.width
                visible: card.spec.stats !== undefined && card.spec.stats.length > 0
                stats: card.spec.stats || []
            }
            StrategyRowVisual {
                width: body.width
                kind: card.spec.visual || ""
                inputs: card.spec.visualInputs || ({})
            }
            StrategyDeadlineLine {
                width: body.width
                visible: card.kindKey === "book-closure" && card.row.daysToBookClose !== null
                         && card.row.daysToBookClose !== undefined
                days: card.row.daysToBookClose
                date: card.row.bookClosureDate
            }
            Rectangle { width: body.width; height: 1; color: AppColors.border }
            Item {
                width: body.width
                height: Math.max(note.height, detailsRow.implicitHeight)
                StrategyTradeNoteToggle {
                    id: note
                    width: parent.width - detailsRow.width - DesignMetrics.w(8)
                    note: card.spec.note || ""
                    onSelectionClick: card.selectionClick()
                }
                Row {
                    id: detailsRow
                    anchors.right: parent.right
                    y: note.shown ? (DesignMetrics.w(24) - implicitHeight) / 2 : 0
                    spacing: DesignMetrics.w(2)
                    AppText { anchors.verticalCenter: parent.verticalCenter; text: "Details"; style: AppTextStyle.text12Medium.textSecondary }
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "chevron-right"; size: DesignMetrics.sp(14); color: AppColors.textSecondary }
                }
            }
        }
    }
}
