import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.MarketScanner

// The sheet's small animated picture of where the price sits against the
// kind's levels, with a one-line read-out. A new read-out key restarts the
// picture; a new headline cross-fades the line.
Rectangle {
    id: card

    property var notifier: null
    property var row: ({})

    readonly property var view: {
        if (!notifier)
            return ({})
        notifier.proximity
        return notifier.preview(row)
    }
    readonly property string animationKey: view.animationKey ?? ""

    MarketScanTones { id: tones }

    objectName: "previewCard"
    implicitHeight: column.implicitHeight + 2 * DesignMetrics.w(12)
    radius: DesignMetrics.w(16)
    border.width: 1
    border.color: tones.alpha(AppColors.brandGreen, 0.22)
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Qt.tint(AppColors.card, tones.alpha(AppColors.brandGreen, 0.08)) }
        GradientStop { position: 1; color: AppColors.card }
    }

    onAnimationKeyChanged: reveal.restart()
    Component.onCompleted: reveal.restart()

    NumberAnimation {
        id: reveal
        target: painter
        property: "progress"
        from: 0
        to: 1
        duration: 560
        easing.type: Easing.OutCubic
    }

    Column {
        id: column
        x: DesignMetrics.w(14)
        y: DesignMetrics.w(12)
        width: card.width - 2 * DesignMetrics.w(14)
        spacing: DesignMetrics.w(10)

        Item {
            width: (parent ? parent.width : 0)
            height: previewTitle.implicitHeight
            Row {
                spacing: DesignMetrics.w(6)
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "eye"
                    size: DesignMetrics.sp(13)
                    color: AppColors.brandGreen
                }
                AppText {
                    id: previewTitle
                    anchors.verticalCenter: parent.verticalCenter
                    text: "PREVIEW"
                    style: AppTextStyle.text10Bold.color(AppColors.brandGreen).letterSpacing(1.2)
                }
            }
            AppText {
                objectName: "previewCaption"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: card.view.caption ?? ""
                style: AppTextStyle.text10Medium.textTertiary.letterSpacing(0.4)
            }
        }

        MarketLevelPainter {
            id: painter
            objectName: "previewPainter"
            width: (parent ? parent.width : 0)
            height: DesignMetrics.w(96)
            painter: card.view.painter ?? ""
            signal: card.view.signal ?? ""
            levels: card.view.levels ?? []
            highlighted: card.view.highlighted ?? []
            proximity: card.view.proximity ?? 0.01
            srKind: card.view.srKind ?? ""
            counts: card.view.counts ?? []
            gainColor: AppColors.gain
            lossColor: AppColors.loss
            brandColor: AppColors.brandGreen
            infoColor: AppColors.info
            amberColor: tones.amber
            primaryColor: AppColors.textPrimary
            secondaryColor: AppColors.textSecondary
            tertiaryColor: AppColors.textTertiary
            borderColor: AppColors.border
        }

        Item {
            width: (parent ? parent.width : 0)
            height: readout.implicitHeight
            Row {
                id: readout
                objectName: "previewReadout"
                width: (parent ? parent.width : 0)
                spacing: DesignMetrics.w(8)
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: card.view.icon ?? "target"
                    size: DesignMetrics.sp(16)
                    color: tones.app(card.view.tone ?? "")
                }
                AppText {
                    objectName: "previewHeadline"
                    anchors.verticalCenter: parent.verticalCenter
                    width: (parent ? parent.width : 0) - DesignMetrics.w(16) - detail.implicitWidth - 2 * (parent ? parent.spacing : 0)
                    text: card.view.headline ?? ""
                    style: AppTextStyle.text13SemiBold.color(tones.app(card.view.tone ?? ""))
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Behavior on text {
                        SequentialAnimation {
                            NumberAnimation { target: readout; property: "opacity"; to: 0; duration: 120 }
                            PropertyAction {}
                            NumberAnimation { target: readout; property: "opacity"; to: 1; duration: 120 }
                        }
                    }
                }
                AppText {
                    id: detail
                    objectName: "previewDetail"
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.view.detail ?? ""
                    style: AppTextStyle.text11Medium.textTertiary
                }
            }
        }
    }
}
