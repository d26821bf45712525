import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Home

// The picture of a board: its icon and title with the as-of time, then the
// top ten as rank, symbol, price and the board's metric.
Rectangle {
    id: card

    property LeaderboardNotifier board: null

    readonly property int kind: board ? board.kind : 0
    readonly property color accent: kind === 1 ? AppColors.loss : AppColors.brandGreen
    readonly property color metricColour: kind === 0 ? AppColors.gain : kind === 1 ? AppColors.loss
                                                                                    : AppColors.textPrimary
    readonly property string icon: ["trending-up", "trending-down", "banknote", "bar-chart-3", "arrow-left-right"][kind]
    readonly property real rankWidth: DesignMetrics.w(26)
    readonly property real ltpWidth: DesignMetrics.w(76)
    readonly property real metricWidth: DesignMetrics.w(84)

    component Heading: AppText {
        style: AppTextStyle.base.text9.medium.textTertiary.letterSpacing(0.5)
        elide: Text.ElideRight
    }

    implicitHeight: column.implicitHeight + 2 * DesignMetrics.w(16)
    color: AppColors.background

    Column {
        id: column
        x: DesignMetrics.w(16)
        y: DesignMetrics.w(16)
        width: card.width - 2 * DesignMetrics.w(16)
        spacing: DesignMetrics.w(10)

        Row {
            spacing: DesignMetrics.w(10)
            Rectangle {
                width: DesignMetrics.w(32)
                height: width
                radius: DesignMetrics.w(8)
                color: AppColors.withOpacityFactor(card.accent, 0.16)
                AppIcon {
                    anchors.centerIn: parent
                    name: card.icon
                    size: DesignMetrics.sp(17)
                    color: card.accent
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                AppText {
                    text: card.board ? card.board.title : ""
                    style: AppTextStyle.text15Bold.textPrimary
                }
                AppText {
                    objectName: "shareAsOf"
                    visible: card.board !== null && card.board.asOf !== ""
                    text: card.board ? "As of " + card.board.asOf : ""
                    style: AppTextStyle.text10Regular.textTertiary
                }
            }
        }

        Row {
            width: column.width
            Heading { width: card.rankWidth; text: "#" }
            Heading { width: column.width - card.rankWidth - card.ltpWidth - card.metricWidth; text: "SYMBOL" }
            Heading { width: card.ltpWidth; text: "LTP"; horizontalAlignment: Text.AlignRight }
            Heading {
                width: card.metricWidth
                text: card.board ? card.board.metricLabel : ""
                horizontalAlignment: Text.AlignRight
            }
        }

        Column {
            width: column.width
            Repeater {
                id: rows
                model: card.board ? card.board.shareRows : null
                Column {
                    id: row
                    required property int index
                    required property int rank
                    required property string symbol
                    required property string ltp
                    required property string metric
                    readonly property color medal: rank === 1 ? "#FFD700" : rank === 2 ? "#C0C0C0" : "#CD7F32"
                    readonly property bool medalled: rank <= 3
                    width: column.width

                    Rectangle {
                        visible: row.index > 0
                        width: parent.width
                        height: row.index > 0 ? 1 : 0
                        color: AppColors.withOpacityFactor(AppColors.border, 0.4)
                    }
                    Rectangle {
                        width: parent.width
                        height: DesignMetrics.w(36)
                        radius: DesignMetrics.w(8)
                        color: row.medalled ? AppColors.withOpacityFactor(row.medal, 0.06) : "transparent"

                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width
                            Item {
                                width: card.rankWidth
                                height: DesignMetrics.w(22)
                                Rectangle {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: DesignMetrics.w(22)
                                    height: width
                                    radius: width / 2
                                    color: row.medalled ? AppColors.withOpacityFactor(row.medal, 0.18) : "transparent"
                                    AppText {
                                        anchors.centerIn: parent
                                        text: row.rank
                                        style: AppTextStyle.text12Bold
                                        color: row.medalled ? row.medal : AppColors.textTertiary
                                    }
                                }
                            }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                width: column.width - card.rankWidth - card.ltpWidth - card.metricWidth
                                text: row.symbol
                                style: AppTextStyle.text13SemiBold.textPrimary
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                width: card.ltpWidth
                                text: row.ltp
                                style: AppTextStyle.text12Medium.textSecondary
                                horizontalAlignment: Text.AlignRight
                            }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                width: card.metricWidth
                                text: row.metric
                                style: AppTextStyle.text13Bold
                                color: card.metricColour
                                horizontalAlignment: Text.AlignRight
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                        }
                    }
                }
            }
        }

        Item {
            visible: rows.count === 0
            width: column.width
            height: rows.count === 0 ? empty.implicitHeight + 2 * DesignMetrics.w(40) : 0
            AppText {
                id: empty
                anchors.centerIn: parent
                text: "No data right now"
                style: AppTextStyle.text12Regular.textTertiary
            }
        }
    }
}
