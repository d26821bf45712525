import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.TechnicalEdge

// The verdict at a glance: the score dial, the bias and its sentence, the
// tug of war of the votes (which open on a tap) and the 52-week context.
Rectangle {
    id: verdictCard
    objectName: "edgeVerdict"

    property var summary
    // Whether the votes are open; kept when a new summary arrives.
    property bool votesOpen: false
    readonly property var v: EdgeKit.verdict(summary)
    readonly property color biasColor: v.tone === "bullish" ? AppColors.gain
                                     : v.tone === "bearish" ? AppColors.loss : "#F59E0B"

    function leanColor(lean) {
        return lean === "bullish" ? AppColors.gain : lean === "bearish" ? AppColors.loss : AppColors.textTertiary
    }

    implicitHeight: column.height + 2 * DesignMetrics.w(14)
    radius: DesignMetrics.w(16)
    color: AppColors.card
    border.width: 1
    border.color: Qt.alpha(biasColor, 0.28)

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: parent.radius
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.alpha(verdictCard.biasColor, 0.1) }
            GradientStop { position: 1; color: Qt.alpha(verdictCard.biasColor, 0) }
        }
    }

    Column {
        id: column
        x: DesignMetrics.w(14)
        y: DesignMetrics.w(14)
        width: parent.width - 2 * DesignMetrics.w(14)
        spacing: DesignMetrics.w(12)

        Row {
            width: parent.width
            spacing: DesignMetrics.w(14)
            Item {
                width: DesignMetrics.w(92)
                height: width
                Canvas {
                    id: dial
                    objectName: "scoreDial"
                    anchors.fill: parent
                    readonly property real sweep: verdictCard.v.sweep
                    readonly property color tone: verdictCard.biasColor
                    readonly property color track: AppColors.border
                    readonly property color tick: AppColors.textTertiary
                    onSweepChanged: requestPaint()
                    onToneChanged: requestPaint()
                    onTrackChanged: requestPaint()
                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        const c = width / 2
                        const r = width / 2 - 6
                        const rad = d => d * Math.PI / 180
                        ctx.lineCap = "round"
                        ctx.lineWidth = 7
                        ctx.strokeStyle = track
                        ctx.beginPath()
                        ctx.arc(c, c, r, rad(135), rad(405), false)
                        ctx.stroke()
                        if (sweep > 0) {
                            const g = ctx.createConicalGradient(c, c, -rad(135))
                            g.addColorStop(0, Qt.alpha(tone, 0.45))
                            g.addColorStop(0.75, tone)
                            g.addColorStop(1, Qt.alpha(tone, 0.45))
                            ctx.strokeStyle = g
                            ctx.beginPath()
                            ctx.arc(c, c, r, rad(135), rad(135 + sweep), false)
                            ctx.stroke()
                        }
                        ctx.lineCap = "butt"
                        ctx.lineWidth = 1.5
                        ctx.strokeStyle = tick
                        ctx.beginPath()
                        ctx.moveTo(c, c - (r - 9))
                        ctx.lineTo(c, c - (r + 5))
                        ctx.stroke()
                    }
                }
                Column {
                    anchors.centerIn: parent
                    AppText {
                        objectName: "scoreText"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: String(verdictCard.v.score)
                        style: AppTextStyle.base.size(26).weight(700).color(verdictCard.biasColor)
                    }
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "of 100"
                        style: AppTextStyle.base.size(10).textTertiary
                    }
                }
            }
            Column {
                width: parent.width - DesignMetrics.w(92) - parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignMetrics.w(4)
                AppText {
                    objectName: "biasWord"
                    text: verdictCard.v.word
                    style: AppTextStyle.base.size(18).weight(700).color(verdictCard.biasColor)
                }
                AppText {
                    objectName: "verdictSentence"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: verdictCard.v.sentence
                    style: AppTextStyle.base.size(12).height(1.3).textSecondary
                }
                Row {
                    width: parent.width
                    spacing: DesignMetrics.w(4)
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "gauge"; size: DesignMetrics.sp(12); color: AppColors.textTertiary }
                    AppText {
                        objectName: "confidenceLine"
                        width: parent.width - DesignMetrics.w(16)
                        wrapMode: Text.WordWrap
                        text: verdictCard.v.confidence
                        style: AppTextStyle.base.size(11).textTertiary
                    }
                }
            }
        }

        Column {
            objectName: "tugOfWar"
            visible: verdictCard.v.votes.length > 0
            width: parent.width
            spacing: DesignMetrics.w(6)
            Item {
                width: parent.width
                height: bullCaption.height
                AppText { id: bullCaption; text: verdictCard.v.bullCount + " for up"; style: AppTextStyle.base.size(11).weight(600).color(AppColors.gain) }
                AppText { anchors.right: parent.right; text: verdictCard.v.bearCount + " for down"; style: AppTextStyle.base.size(11).weight(600).color(AppColors.loss) }
            }
            Item {
                width: parent.width
                height: DesignMetrics.w(8)
                readonly property real total: verdictCard.v.tugBull + verdictCard.v.tugBear
                Rectangle {
                    id: bullBar
                    objectName: "tugBull"
                    width: parent.total > 0 ? parent.width * verdictCard.v.tugBull / parent.total : 0
                    height: parent.height
                    radius: DesignMetrics.w(4)
                    color: Qt.alpha(AppColors.gain, 0.85)
                }
                Rectangle {
                    objectName: "tugBear"
                    x: bullBar.width
                    width: parent.width - bullBar.width
                    height: parent.height
                    radius: DesignMetrics.w(4)
                    color: Qt.alpha(AppColors.loss, 0.85)
                    visible: verdictCard.v.tugBear > 0
                }
            }
            Item {
                objectName: "votesLink"
                width: parent.width
                height: DesignMetrics.w(28)
                Accessible.role: Accessible.Button
                Accessible.name: linkText.text
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: DesignMetrics.w(4)
                    AppText { id: linkText; text: verdictCard.votesOpen ? "Hide the votes" : "See every signal"; style: AppTextStyle.base.size(12).weight(600).color("#009E72") }
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: verdictCard.votesOpen ? "chevron-up" : "chevron-down"; size: DesignMetrics.sp(14); color: "#009E72" }
                }
                TapHandler { onTapped: verdictCard.votesOpen = !verdictCard.votesOpen }
            }
            Column {
                visible: verdictCard.votesOpen
                width: parent.width
                spacing: DesignMetrics.w(8)
                Repeater {
                    model: verdictCard.votesOpen ? verdictCard.v.votes : []
                    delegate: Item {
                        required property var modelData
                        objectName: "voteRow"
                        width: parent.width
                        height: voteLabel.height
                        AppIcon {
                            id: voteIcon
                            anchors.verticalCenter: parent.verticalCenter
                            name: modelData.lean === "bullish" ? "arrow-up-right" : modelData.lean === "bearish" ? "arrow-down-right" : "minus"
                            size: DesignMetrics.sp(13)
                            color: verdictCard.leanColor(modelData.lean)
                        }
                        AppText {
                            id: voteLabel
                            x: voteIcon.width + DesignMetrics.w(6)
                            width: parent.width - x - DesignMetrics.w(66)
                            elide: Text.ElideRight
                            text: modelData.label
                            style: AppTextStyle.base.size(12).textPrimary
                        }
                        Rectangle {
                            x: parent.width - DesignMetrics.w(62)
                            anchors.verticalCenter: parent.verticalCenter
                            width: DesignMetrics.w(34)
                            height: DesignMetrics.w(4)
                            radius: DesignMetrics.w(2)
                            color: AppColors.border
                            Rectangle { width: parent.width * modelData.weight; height: parent.height; radius: parent.radius; color: verdictCard.leanColor(modelData.lean) }
                        }
                        AppText {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: DesignMetrics.w(24)
                            horizontalAlignment: Text.AlignRight
                            text: modelData.weightText
                            style: AppTextStyle.base.size(11).textTertiary
                        }
                    }
                }
                Flow {
                    visible: verdictCard.v.components.length > 0
                    width: parent.width
                    spacing: DesignMetrics.w(6)
                    Repeater {
                        model: verdictCard.votesOpen ? verdictCard.v.components : []
                        delegate: Rectangle {
                            required property var modelData
                            objectName: "componentChip"
                            width: chipRow.width + DesignMetrics.w(16)
                            height: chipRow.height + DesignMetrics.w(8)
                            radius: DesignMetrics.w(6)
                            color: AppColors.surface
                            border.width: 1
                            border.color: AppColors.border
                            Row {
                                id: chipRow
                                anchors.centerIn: parent
                                spacing: DesignMetrics.w(4)
                                AppText { text: modelData.name; style: AppTextStyle.base.size(11).weight(500).textTertiary }
                                AppText {
                                    text: modelData.value
                                    style: AppTextStyle.base.size(11).weight(700).color(modelData.tone === "gain" ? AppColors.gain
                                                                                       : modelData.tone === "loss" ? AppColors.loss : AppColors.textSecondary)
                                }
                            }
                        }
                    }
                }
            }
        }

        Rectangle { visible: verdictCard.v.hasContext; width: parent.width; height: 1; color: AppColors.border }
        Column {
            objectName: "verdictContext"
            visible: verdictCard.v.hasContext
            width: parent.width
            spacing: DesignMetrics.w(6)
            Item {
                visible: verdictCard.v.rangeText.length > 0
                width: parent.width
                height: rangeLabel.height
                AppText { id: rangeLabel; text: "52 week range"; style: AppTextStyle.base.size(11).textTertiary }
                AppText {
                    objectName: "rangeText"
                    anchors.right: parent.right
                    width: Math.min(implicitWidth, parent.width - rangeLabel.width - DesignMetrics.w(8))
                    elide: Text.ElideRight
                    text: verdictCard.v.rangeText
                    style: AppTextStyle.base.size(11).textSecondary
                }
            }
            Item {
                visible: verdictCard.v.rangeText.length > 0
                width: parent.width
                height: DesignMetrics.w(12)
                Rectangle {
                    y: DesignMetrics.w(4)
                    width: parent.width
                    height: DesignMetrics.w(4)
                    radius: DesignMetrics.w(2)
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Qt.alpha(AppColors.loss, 0.45) }
                        GradientStop { position: 0.5; color: Qt.alpha(AppColors.textTertiary, 0.3) }
                        GradientStop { position: 1; color: Qt.alpha(AppColors.gain, 0.45) }
                    }
                }
                Rectangle {
                    objectName: "rangeMarker"
                    x: Math.max(0, verdictCard.v.rangePct / 100 * parent.width - DesignMetrics.w(5))
                    width: DesignMetrics.w(10)
                    height: parent.height
                    radius: DesignMetrics.w(3)
                    color: AppColors.textPrimary
                    border.width: 1.5
                    border.color: AppColors.background
                }
            }
            Item {
                visible: verdictCard.v.rangeText.length > 0
                width: parent.width
                height: lowText.height
                AppText { id: lowText; text: verdictCard.v.low; style: AppTextStyle.base.size(10).textTertiary }
                AppText { anchors.right: parent.right; text: verdictCard.v.high; style: AppTextStyle.base.size(10).textTertiary }
            }
            Row {
                visible: verdictCard.v.swingText.length > 0
                width: parent.width
                spacing: DesignMetrics.w(6)
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "activity"; size: DesignMetrics.sp(12); color: AppColors.textTertiary }
                AppText {
                    objectName: "swingText"
                    width: parent.width - DesignMetrics.w(18)
                    wrapMode: Text.WordWrap
                    text: verdictCard.v.swingText
                    style: AppTextStyle.base.size(11).textTertiary
                }
            }
        }
    }
}
