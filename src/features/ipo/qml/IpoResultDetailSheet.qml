import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// One finished BOID: the outcome, what it means, the account, and sharing it
// as a picture.
BrandedShareScope {
    id: scope
    objectName: "resultDetail"

    property var dialog: null
    // IpoResultNotifier.detailOf(...)
    property var detail: ({})
    property string webSite
    property string domain

    readonly property color tone: detail.outcome === "allotted" ? AppColors.gain : detail.outcome === "notAllotted" ? AppColors.loss : "#C98F0A"
    readonly property string glyph: detail.outcome === "allotted" ? "party-popper" : detail.outcome === "notAllotted" ? "circle-x" : "circle-help"

    framed: false
    prewarm: false
    captureWidth: 360
    brandName: "Tessaron"
    link: webSite
    shareText: detail.caption || ""
    contentKey: detail.contentKey || ""
    shareCard: Component {
        IpoShareCard {
            single: true
            name: scope.detail.company ? scope.detail.company.name : ""
            scrip: scope.detail.company ? scope.detail.company.scrip : ""
            entry: ({ label: scope.detail.label, masked: scope.detail.masked, outcome: scope.detail.outcome, units: scope.detail.units, headline: scope.detail.headline })
            webSite: scope.webSite
            domain: scope.domain
        }
    }
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: scope.width
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Rectangle {
                radius: 6
                color: Qt.alpha("#009E72", 0.14)
                implicitWidth: tag.implicitWidth + 12
                implicitHeight: tag.implicitHeight + 6
                AppText { id: tag; objectName: "scripTag"; anchors.centerIn: parent; text: scope.detail.company ? scope.detail.company.tag : "IPO"; style: AppTextStyle.text12Bold.color("#009E72") }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                AppText { Layout.fillWidth: true; text: scope.detail.label || ""; style: AppTextStyle.text14SemiBold; elide: Text.ElideRight }
                AppText { Layout.fillWidth: true; text: scope.detail.company ? scope.detail.company.name : ""; style: AppTextStyle.text12Regular.textSecondary; elide: Text.ElideRight }
            }
            Rectangle {
                radius: 8
                color: Qt.alpha(scope.tone, 0.14)
                implicitWidth: chip.implicitWidth + 14
                implicitHeight: chip.implicitHeight + 6
                AppText { id: chip; objectName: "outcomeChip"; anchors.centerIn: parent; text: scope.detail.chip || ""; style: AppTextStyle.text11Bold.color(scope.tone) }
            }
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: AppColors.divider }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: hero.implicitHeight + 32
            radius: 16
            color: Qt.alpha(scope.tone, 0.08)
            border.color: Qt.alpha(scope.tone, 0.3)
            ColumnLayout {
                id: hero
                anchors.centerIn: parent
                spacing: 10
                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    width: 72; height: 72; radius: 36
                    color: Qt.alpha(scope.tone, 0.16)
                    AppIcon { anchors.centerIn: parent; name: scope.glyph; size: 34; color: scope.tone }
                }
                AppText { objectName: "heroTitle"; Layout.alignment: Qt.AlignHCenter; text: scope.detail.heroTitle || ""; style: AppTextStyle.text20Bold.color(scope.tone) }
                Row {
                    objectName: "unitsPill"
                    visible: scope.detail.outcome === "allotted" && scope.detail.units >= 1
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 0
                    AppText { text: (scope.detail.units || 0) + " "; style: AppTextStyle.text14Bold.color(AppColors.gain) }
                    AppText { text: "units allotted"; style: AppTextStyle.text14Medium }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: meaning.implicitHeight + 24
            radius: 12
            color: AppColors.card
            border.color: AppColors.border
            ColumnLayout {
                id: meaning
                anchors.fill: parent
                anchors.margins: 12
                spacing: 6
                Row {
                    spacing: 6
                    AppIcon { name: scope.glyph; size: 16; color: scope.tone }
                    AppText { text: "What this means"; style: AppTextStyle.text14SemiBold }
                }
                AppText { objectName: "meaning"; Layout.fillWidth: true; text: scope.detail.meaning || ""; wrapMode: Text.Wrap; style: AppTextStyle.text13Regular.textSecondary }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: account.implicitHeight + 16
            radius: 12
            color: AppColors.card
            border.color: AppColors.border
            ColumnLayout {
                id: account
                anchors.fill: parent
                anchors.margins: 8
                spacing: 0
                Repeater {
                    model: [
                        { icon: "circle-user-round", label: "Account", value: scope.detail.label || "" },
                        { icon: "hash", label: "BOID", value: scope.detail.masked || "" }
                    ].concat(scope.detail.checked ? [{ icon: "clock-3", label: "Checked", value: scope.detail.checked }] : [])
                    delegate: RowLayout {
                        required property var modelData
                        objectName: "row_" + modelData.label
                        Layout.fillWidth: true
                        Layout.preferredHeight: 40
                        AppIcon { name: modelData.icon; size: 16; color: AppColors.textSecondary }
                        AppText { text: modelData.label; style: AppTextStyle.text13Medium.textSecondary }
                        AppText { Layout.fillWidth: true; horizontalAlignment: Text.AlignRight; text: modelData.value; elide: Text.ElideRight; style: AppTextStyle.text13SemiBold }
                    }
                }
            }
        }
        BigCtaButton {
            objectName: "shareResult"
            Layout.fillWidth: true
            label: "Share this result"
            busyLabel: "Preparing image…"
            icon: "share-2"
            busy: scope.busy
            onTap: button => {
                const origin = button.mapToGlobal(0, 0)
                scope.share(Qt.rect(origin.x, origin.y, button.width, button.height))
            }
        }
    }
}
