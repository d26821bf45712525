import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

// "Start your portfolio": the panel shown when the portfolio holds nothing
// or there is no portfolio, with its four ways in.
Flickable {
    id: empty
    objectName: "pv2EmptyState"

    property color accent: "#009E72"
    readonly property bool accentDark: (0.299 * accent.r + 0.587 * accent.g + 0.114 * accent.b) < 0.6

    signal importRequested()
    signal addRequested()
    signal meroshareRequested()
    signal tourRequested()
    signal lightImpact()

    contentHeight: column.implicitHeight + 2 * DesignMetrics.w(24)
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    component WideButton: AbstractButton {
        id: wide
        property string glyph
        property color fill: AppColors.card
        property color ink: AppColors.textPrimary
        property bool outlined: false
        property string badge
        Accessible.role: Accessible.Button
        Accessible.name: text
        focusPolicy: Qt.StrongFocus
        width: column.width
        implicitHeight: DesignMetrics.w(50)
        background: Rectangle {
            radius: DesignMetrics.w(14)
            color: wide.down ? Qt.darker(wide.fill, 1.08) : wide.fill
            border.width: wide.visualFocus ? 2 : (wide.outlined ? 1 : 0)
            border.color: wide.visualFocus ? empty.accent : AppColors.border
        }
        contentItem: Row {
            spacing: DesignMetrics.w(8)
            leftPadding: (wide.availableWidth - implicitWidth) / 2
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: wide.glyph; size: DesignMetrics.w(18); color: wide.ink }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                style: AppTextStyle.text14Medium.poppins
                color: wide.ink
                text: wide.text
            }
            Rectangle {
                visible: wide.badge !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: badgeText.implicitWidth + DesignMetrics.w(10)
                height: DesignMetrics.w(18)
                radius: height / 2
                color: Qt.rgba(1, 1, 1, 0.22)
                AppText { id: badgeText; anchors.centerIn: parent; style: AppTextStyle.text10Medium.poppins; color: wide.ink; text: wide.badge }
            }
        }
    }

    Column {
        id: column
        x: DesignMetrics.w(24)
        y: DesignMetrics.w(24)
        width: empty.width - 2 * x
        spacing: DesignMetrics.w(14)

        Rectangle {
            objectName: "pieMark"
            anchors.horizontalCenter: parent.horizontalCenter
            width: DesignMetrics.w(108)
            height: width
            radius: width / 2
            color: Qt.rgba(empty.accent.r, empty.accent.g, empty.accent.b, 0.10)
            Canvas {
                id: pie
                Accessible.ignored: true
                anchors.centerIn: parent
                width: DesignMetrics.w(60)
                height: width
                readonly property color tone: empty.accent
                onToneChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d")
                    const r = width / 2
                    ctx.reset()
                    ctx.fillStyle = Qt.rgba(tone.r, tone.g, tone.b, 0.45)
                    ctx.beginPath(); ctx.arc(r, r, r, 0, 2 * Math.PI); ctx.fill()
                    // The quarter from the top clockwise to the right stands apart.
                    ctx.fillStyle = tone
                    ctx.beginPath(); ctx.moveTo(r, r); ctx.arc(r, r, r, -Math.PI / 2, 0); ctx.closePath(); ctx.fill()
                }
            }
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            style: AppTextStyle.text18SemiBold.poppins
            color: AppColors.textPrimary
            text: "Start your portfolio"
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            style: AppTextStyle.text13Regular.poppins
            color: AppColors.textSecondary
            text: "Track your investments by importing them from MeroShare or TMS — or add a transaction yourself."
        }
        WideButton {
            objectName: "emptyImport"
            text: "Import transactions"
            glyph: "upload"
            fill: empty.accent
            ink: empty.accentDark ? "white" : AppColors.textPrimary
            onClicked: { empty.lightImpact(); empty.importRequested() }
        }
        WideButton {
            objectName: "emptyMeroshare"
            text: "Pull from MeroShare"
            glyph: "refresh-cw"
            fill: "#1B7F3B"
            ink: "white"
            badge: "Auto"
            onClicked: { empty.lightImpact(); empty.meroshareRequested() }
        }
        Row {
            width: parent.width
            spacing: DesignMetrics.w(10)
            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: (parent.width - orText.width) / 2 - DesignMetrics.w(10); height: 1; color: AppColors.divider }
            AppText { id: orText; style: AppTextStyle.text11Medium.poppins; color: AppColors.textTertiary; text: "OR" }
            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: (parent.width - orText.width) / 2 - DesignMetrics.w(10); height: 1; color: AppColors.divider }
        }
        WideButton {
            objectName: "emptyAdd"
            text: "Add transaction manually"
            glyph: "plus"
            outlined: true
            onClicked: { empty.lightImpact(); empty.addRequested() }
        }
        DeskAccessibleButton {
            id: tour
            objectName: "emptyTour"
            anchors.horizontalCenter: parent.horizontalCenter
            Accessible.role: Accessible.Link
            Accessible.name: "New here? Take the tour"
            focusPolicy: Qt.StrongFocus
            implicitWidth: tourRow.implicitWidth
            implicitHeight: DesignMetrics.w(32)
            onClicked: empty.tourRequested()
            contentItem: Row {
                id: tourRow
                spacing: DesignMetrics.w(6)
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "compass"; size: DesignMetrics.w(16); color: empty.accent }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    style: AppTextStyle.text13Medium.poppins
                    color: empty.accent
                    text: "New here? Take the tour"
                }
            }
        }
    }
}
