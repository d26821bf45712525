import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.PortfolioKit
import Tessaron.PortfolioV3

// "Share portfolio": a live preview of the chosen card exactly as sent, the
// cards with enough data, and how much the picture reveals. Amounts are
// shown only after the user has confirmed once, on this device.
Pv3SheetScaffold {
    id: sheet
    objectName: "pv3ShareSheet"

    property var portfolio: null
    property int card: 0
    property int privacy: 0
    property bool confirming: false
    property bool acknowledged: false
    readonly property int level: confirming ? 2 : privacy
    readonly property var content: portfolio ? (portfolio.totals, portfolio.shareable(card, level)) : ({})
    readonly property bool hasContent: content.card !== undefined
    readonly property var cards: portfolio ? (portfolio.totals, portfolio.availableShareCards()) : []
    readonly property var life: ({ shown: true })
    readonly property var options: [
        [0, "Percentages only", "Returns and weights. No rupee amounts.", true],
        [1, "Hide stock names", "Sectors only, like \"Banking 34%\".", false],
        [2, "Show amounts", "Includes what your portfolio is worth.", false]
    ]

    function selectPrivacy(value) {
        if (value !== 2 || acknowledged)
            privacy = value
        else
            confirming = true
    }
    function confirmAmounts() {
        if (!portfolio)
            return
        portfolio.acknowledgeShareAmounts()
        if (!life.shown)
            return
        acknowledged = true
        privacy = 2
        confirming = false
    }
    function share() {
        if (scope.busy)
            return
        Tasks.promise(scope.share()).then(() => { if (life.shown) sheet.close(undefined) })
    }

    Component.onCompleted: if (portfolio) acknowledged = portfolio.shareAcknowledged
    Component.onDestruction: life.shown = false

    title: confirming ? "Show amounts?" : "Share portfolio"
    subtitle: confirming ? "Only this once" : "This is exactly what they'll see"
    closable: !confirming

    body: BrandedShareScope {
        id: scope
        objectName: "pv3ShareScope"
        brandName: "Tessaron"
        shareText: "My portfolio on Tessaron"
        framed: false
        prewarm: false
        contentKey: [sheet.card, sheet.level, sheet.content.summary || "", sheet.content.headline || ""]
        shareCard: Component { Pv3ShareCard { width: 360; content: sheet.content } }
        implicitHeight: holderColumn.implicitHeight

        Column {
            id: holderColumn
            width: scope.width
            spacing: DesignMetrics.w(12)

            Column {
                objectName: "shareUnavailable"
                visible: !sheet.hasContent
                width: parent ? parent.width : 0
                spacing: DesignMetrics.w(8)
                AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "chart-pie"; size: DesignMetrics.w(28); color: AppColors.textTertiary }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    style: AppTextStyle.text13Medium.poppins
                    color: AppColors.textSecondary
                    text: "Not enough data for this card yet"
                }
            }
            Flickable {
                objectName: "shareChips"
                visible: sheet.hasContent && !sheet.confirming && sheet.cards.length > 1
                width: parent ? parent.width : 0
                height: visible ? DesignMetrics.w(32) : 0
                contentWidth: chips.implicitWidth
                clip: true
                Row {
                    id: chips
                    spacing: DesignMetrics.w(6)
                    Repeater {
                        model: sheet.cards
                        Pv3Pressable {
                            required property var modelData
                            objectName: "shareChip_" + modelData.label
                            tapAction: () => sheet.card = modelData.card
                            Rectangle {
                                width: chipText.implicitWidth + DesignMetrics.w(24)
                                height: DesignMetrics.w(30)
                                radius: height / 2
                                color: sheet.card === modelData.card ? AppColors.brandGreen : AppColors.card
                                border.width: 1
                                border.color: sheet.card === modelData.card ? AppColors.brandGreen : AppColors.border
                                Behavior on color { ColorAnimation { duration: 200 } }
                                AppText {
                                    id: chipText
                                    anchors.centerIn: parent
                                    style: AppTextStyle.text12SemiBold.poppins
                                    color: sheet.card === modelData.card ? "white" : AppColors.textSecondary
                                    text: modelData.label
                                }
                            }
                        }
                    }
                }
            }
            Pv3ShareCard {
                id: preview
                objectName: "sharePreview"
                visible: sheet.hasContent
                width: parent ? parent.width : 0
                content: sheet.content
                // A new card or level fades in.
                readonly property int shownAs: sheet.card * 10 + sheet.level
                onShownAsChanged: fade.restart()
                NumberAnimation { id: fade; target: preview; property: "opacity"; from: 0; to: 1; duration: 220; easing.type: Easing.OutQuad }
            }
            Column {
                visible: sheet.hasContent && !sheet.confirming
                width: parent ? parent.width : 0
                spacing: DesignMetrics.w(8)
                Repeater {
                    model: sheet.options
                    Pv3Pressable {
                        id: option
                        required property var modelData
                        readonly property bool selected: sheet.privacy === modelData[0]
                        objectName: "privacy_" + modelData[0]
                        width: parent ? parent.width : 0
                        implicitHeight: optionBox.height
                        tapAction: () => sheet.selectPrivacy(modelData[0])
                        Rectangle {
                            id: optionBox
                            width: option.width
                            height: optionTexts.implicitHeight + DesignMetrics.w(22)
                            radius: DesignMetrics.w(12)
                            color: option.selected ? Qt.rgba(0, 0.62, 0.447, 0.10) : AppColors.surface
                            border.width: 1
                            border.color: option.selected ? AppColors.brandGreen : AppColors.border
                            Rectangle {
                                id: radio
                                x: DesignMetrics.w(12)
                                anchors.verticalCenter: parent.verticalCenter
                                width: DesignMetrics.w(18)
                                height: width
                                radius: width / 2
                                color: "transparent"
                                border.width: 2
                                border.color: option.selected ? AppColors.brandGreen : AppColors.border
                                Rectangle {
                                    visible: option.selected
                                    anchors.centerIn: parent
                                    width: parent.width / 2
                                    height: width
                                    radius: width / 2
                                    color: AppColors.brandGreen
                                }
                            }
                            Column {
                                id: optionTexts
                                anchors.left: radio.right
                                anchors.leftMargin: DesignMetrics.w(10)
                                anchors.right: parent.right
                                anchors.rightMargin: DesignMetrics.w(12)
                                anchors.verticalCenter: parent.verticalCenter
                                Row {
                                    spacing: DesignMetrics.w(6)
                                    AppText { style: AppTextStyle.text13SemiBold.poppins; color: AppColors.textPrimary; text: option.modelData[1] }
                                    Pv3Pill { visible: option.modelData[3]; label: "Default"; tone: AppColors.brandGreen }
                                }
                                AppText {
                                    width: parent ? parent.width : 0
                                    wrapMode: Text.WordWrap
                                    style: AppTextStyle.text11Regular.poppins
                                    color: AppColors.textTertiary
                                    text: option.modelData[2]
                                }
                            }
                        }
                    }
                }
                Pv3PrimaryButton {
                    objectName: "shareButton"
                    width: parent ? parent.width : 0
                    label: scope.busy ? "Preparing…" : "Share"
                    icon: "share-2"
                    action: scope.busy ? null : () => sheet.share()
                }
            }
            Column {
                objectName: "shareConfirm"
                visible: sheet.hasContent && sheet.confirming
                width: parent ? parent.width : 0
                spacing: DesignMetrics.w(10)
                Rectangle {
                    width: parent ? parent.width : 0
                    height: warn.implicitHeight + DesignMetrics.w(20)
                    radius: DesignMetrics.w(12)
                    color: Qt.rgba(0.79, 0.56, 0.04, 0.10)
                    border.width: 1
                    border.color: "#C98F0A"
                    Row {
                        x: DesignMetrics.w(12)
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: DesignMetrics.w(8)
                        AppIcon { name: "alert-triangle"; size: DesignMetrics.w(16); color: "#C98F0A" }
                        AppText {
                            id: warn
                            width: holderColumn.width - DesignMetrics.w(60)
                            wrapMode: Text.WordWrap
                            style: AppTextStyle.text12Regular.poppins
                            color: AppColors.textPrimary
                            text: "Anyone who sees this image will know what your portfolio is worth. It can't be taken back once sent."
                        }
                    }
                }
                Row {
                    width: parent ? parent.width : 0
                    spacing: DesignMetrics.w(8)
                    Pv3SecondaryButton {
                        objectName: "keepHidden"
                        width: (parent.width - parent.spacing) / 2
                        label: "Keep hidden"
                        action: () => sheet.confirming = false
                    }
                    Pv3PrimaryButton {
                        objectName: "showAmounts"
                        width: (parent.width - parent.spacing) / 2
                        label: "Show amounts"
                        color: "#C98F0A"
                        action: () => sheet.confirmAmounts()
                    }
                }
            }
        }
    }
}
