import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The shared picture of IPO results, 4 : 5: the lockup, one result (single)
// or every finished account (batch), and the invitation with a QR code.
Rectangle {
    id: card

    property bool single: true
    property string name
    property string scrip
    // single: {label, masked, outcome, units, headline}
    property var entry: ({})
    // batch: {rows: [{label, masked, outcome, status}], moreLine, allotted, total}
    property var batch: ({})
    property string webSite
    property string domain

    readonly property int allotted: single ? (entry.outcome === "allotted" ? 1 : 0) : (batch.allotted || 0)
    readonly property bool win: allotted >= 1
    readonly property color gain: AppColors.gain
    readonly property color amber: "#C98F0A"
    function tone(outcome) { return outcome === "allotted" ? AppColors.gain : outcome === "notAllotted" ? AppColors.loss : card.amber }
    function glyph(outcome) { return outcome === "allotted" ? "party-popper" : outcome === "notAllotted" ? "circle-x" : "circle-help" }

    width: 360
    height: width * 5 / 4
    gradient: Gradient {
        GradientStop { position: 0; color: card.win ? Qt.tint(AppColors.background, Qt.alpha("#F59E0B", 0.22)) : Qt.tint(AppColors.background, Qt.alpha(AppColors.textSecondary, 0.10)) }
        GradientStop { position: 0.45; color: AppColors.background }
        GradientStop { position: 1; color: AppColors.background }
    }
    clip: true

    // The win glow: a radial fade behind the top edge.
    Canvas {
        objectName: "winGlow"
        readonly property color tone: card.gain
        visible: card.win
        x: -30; y: -60
        width: card.width + 60; height: 240
        onToneChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.save()
            ctx.scale(width / height, 1)
            const r = height / 2
            const fill = ctx.createRadialGradient(r, r, 0, r, r, r)
            fill.addColorStop(0, Qt.alpha(tone, 0.18))
            fill.addColorStop(1, Qt.alpha(tone, 0))
            ctx.fillStyle = fill
            ctx.fillRect(0, 0, height, height)
            ctx.restore()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 18
        spacing: 0

        // Lockup
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Image { source: "qrc:/qt/qml/Tessaron/Kit/assets/tessaron_logo.png"; Layout.preferredWidth: 40; Layout.preferredHeight: 40; fillMode: Image.PreserveAspectCrop }
            ColumnLayout {
                spacing: 0
                AppText { text: "Tessaron"; style: AppTextStyle.text18Bold }
                AppText { text: "Bulk IPO Result"; style: AppTextStyle.text11Medium.color("#009E72").letterSpacing(0.4) }
            }
            Item { Layout.fillWidth: true }
            Rectangle {
                radius: height / 2
                color: Qt.alpha("#009E72", 0.14)
                border.color: Qt.alpha("#009E72", 0.3)
                implicitWidth: nepse.implicitWidth + 16
                implicitHeight: nepse.implicitHeight + 6
                AppText { id: nepse; anchors.centerIn: parent; text: "NEPSE"; style: AppTextStyle.text10Bold.color("#009E72").letterSpacing(1.0) }
            }
        }

        // Body
        Item {
            id: bodyArea
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 18
            Layout.bottomMargin: 14
            clip: true

            Item {
                id: bodyContent
                width: bodyArea.width
                height: (card.single ? singleBody.implicitHeight : batchBody.implicitHeight)
                readonly property real fit: Math.min(1, bodyArea.height / Math.max(1, height))
                scale: fit
                transformOrigin: card.single ? Item.Center : Item.Top
                y: card.single ? (bodyArea.height - height) / 2 : 0

                ColumnLayout {
                    id: singleBody
                    visible: card.single
                    width: parent.width
                    spacing: 0
                    Rectangle {
                        Layout.alignment: Qt.AlignHCenter
                        radius: 8
                        color: Qt.alpha("#009E72", 0.16)
                        implicitWidth: tag.implicitWidth + 16
                        implicitHeight: tag.implicitHeight + 6
                        AppText { id: tag; anchors.centerIn: parent; objectName: "scripTag"; text: card.scrip === "" ? "IPO" : card.scrip; style: AppTextStyle.text18Bold.color("#009E72") }
                    }
                    AppText { Layout.fillWidth: true; Layout.topMargin: 8; horizontalAlignment: Text.AlignHCenter; text: card.name; maximumLineCount: 2; wrapMode: Text.Wrap; elide: Text.ElideRight; style: AppTextStyle.text14SemiBold }
                    Rectangle {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.topMargin: 18
                        width: 96; height: 96; radius: 48
                        color: "transparent"
                        border.width: 2
                        border.color: Qt.alpha(card.tone(card.entry.outcome), 0.5)
                        Canvas {
                            objectName: "medallionFill"
                            readonly property color tone: card.tone(card.entry.outcome)
                            anchors.fill: parent
                            z: -1
                            onToneChanged: requestPaint()
                            onPaint: {
                                const ctx = getContext("2d")
                                ctx.reset()
                                const r = width / 2
                                const fill = ctx.createRadialGradient(r, r, 0, r, r, r)
                                fill.addColorStop(0, Qt.alpha(tone, 0.28))
                                fill.addColorStop(1, Qt.alpha(tone, 0.08))
                                ctx.fillStyle = fill
                                ctx.beginPath()
                                ctx.arc(r, r, r, 0, 2 * Math.PI)
                                ctx.fill()
                            }
                        }
                        AppIcon { anchors.centerIn: parent; name: card.glyph(card.entry.outcome); size: 44; color: card.tone(card.entry.outcome) }
                    }
                    AppText { objectName: "headline"; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 14; text: card.entry.headline || ""; style: AppTextStyle.text24Bold.color(card.tone(card.entry.outcome)).letterSpacing(0.5) }
                    Rectangle {
                        objectName: "unitsPill"
                        visible: card.entry.outcome === "allotted" && card.entry.units >= 1
                        Layout.alignment: Qt.AlignHCenter
                        Layout.topMargin: 12
                        radius: 12
                        border.color: Qt.alpha(card.gain, 0.45)
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: Qt.alpha(card.gain, 0.22) }
                            GradientStop { position: 1; color: Qt.alpha("#F59E0B", 0.22) }
                        }
                        implicitWidth: pill.implicitWidth + 24
                        implicitHeight: pill.implicitHeight + 10
                        Row {
                            id: pill
                            anchors.centerIn: parent
                            spacing: 6
                            AppText { text: card.entry.units || 0; style: AppTextStyle.text24Bold.color(card.gain) }
                            AppText { anchors.verticalCenter: parent.verticalCenter; text: "units"; style: AppTextStyle.text13SemiBold.textSecondary }
                        }
                    }
                    Rectangle {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.topMargin: 16
                        radius: 10
                        color: AppColors.card
                        border.color: AppColors.border
                        implicitWidth: chip.implicitWidth + 20
                        implicitHeight: chip.implicitHeight + 12
                        Row {
                            id: chip
                            anchors.centerIn: parent
                            spacing: 6
                            AppIcon { name: "circle-user-round"; size: 14; color: AppColors.textSecondary }
                            AppText { text: card.entry.label || ""; style: AppTextStyle.text13SemiBold; elide: Text.ElideRight }
                            AppText { text: card.entry.masked || ""; style: AppTextStyle.text12Medium.textTertiary }
                        }
                    }
                }

                ColumnLayout {
                    id: batchBody
                    visible: !card.single
                    width: parent.width
                    spacing: 0
                    Rectangle {
                        radius: 8
                        color: Qt.alpha("#009E72", 0.16)
                        implicitWidth: batchTag.implicitWidth + 16
                        implicitHeight: batchTag.implicitHeight + 6
                        AppText { id: batchTag; anchors.centerIn: parent; text: card.scrip === "" ? "IPO" : card.scrip; style: AppTextStyle.text18Bold.color("#009E72") }
                    }
                    AppText { Layout.fillWidth: true; Layout.topMargin: 8; text: card.name; maximumLineCount: 2; wrapMode: Text.Wrap; elide: Text.ElideRight; style: AppTextStyle.text14SemiBold }
                    Row {
                        objectName: "batchHeadline"
                        Layout.topMargin: 14
                        spacing: 6
                        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: card.win ? "party-popper" : "circle-x"; size: 22; color: card.win ? card.gain : AppColors.loss }
                        AppText { text: card.allotted + " "; style: AppTextStyle.text24Bold.color(card.win ? card.gain : AppColors.loss) }
                        AppText { anchors.verticalCenter: parent.verticalCenter; text: "of " + (card.batch.total || 0) + " allotted"; style: AppTextStyle.text16SemiBold }
                    }
                    Repeater {
                        model: card.batch.rows || []
                        delegate: Rectangle {
                            required property var modelData
                            Layout.fillWidth: true
                            Layout.topMargin: 8
                            radius: 10
                            color: modelData.outcome === "error" ? AppColors.card : Qt.alpha(card.tone(modelData.outcome), 0.08)
                            border.color: modelData.outcome === "error" ? AppColors.border : Qt.alpha(card.tone(modelData.outcome), 0.35)
                            implicitHeight: rowLayout.implicitHeight + 12
                            RowLayout {
                                id: rowLayout
                                anchors.fill: parent
                                anchors.margins: 8
                                AppIcon { name: modelData.outcome === "allotted" ? "check-circle" : modelData.outcome === "notAllotted" ? "circle-minus" : "alert-circle"; size: 17; color: card.tone(modelData.outcome) }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 0
                                    AppText { Layout.fillWidth: true; text: modelData.label; style: AppTextStyle.text13SemiBold; elide: Text.ElideRight }
                                    AppText { text: modelData.masked; style: AppTextStyle.text10Medium.textTertiary }
                                }
                                AppText { text: modelData.status; style: AppTextStyle.text12SemiBold.color(card.tone(modelData.outcome)) }
                            }
                        }
                    }
                    AppText {
                        objectName: "moreLine"
                        visible: (card.batch.moreLine || "") !== ""
                        Layout.topMargin: 8
                        text: card.batch.moreLine || ""
                        style: AppTextStyle.text12Medium.textTertiary
                    }
                }
            }
        }

        // Footer
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 86
            radius: 12
            color: AppColors.card
            border.color: Qt.alpha("#009E72", 0.25)
            RowLayout {
                anchors.fill: parent
                anchors.margins: 10
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Row {
                        spacing: 6
                        AppIcon { name: "sparkles"; size: 14; color: "#009E72" }
                        AppText { text: "Check yours free"; style: AppTextStyle.text14SemiBold }
                    }
                    AppText { Layout.fillWidth: true; text: "All your BOIDs in one tap"; style: AppTextStyle.text11Regular.textSecondary; elide: Text.ElideRight }
                    AppText { text: card.domain; style: AppTextStyle.text11SemiBold.color("#009E72") }
                }
                Rectangle {
                    width: 66; height: 66; radius: 10
                    color: "white"
                    StyledQrCode { anchors.fill: parent; anchors.margins: 4; text: card.webSite; color: "#009E72" }
                }
            }
        }
    }
}
