import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.TradingJournal

// One journal read-only in a sheet 0.78 of the screen high: its position,
// a status change in one tap, its entries, targets, stop levels, strategy,
// note and dates. Closes with "edit" (the caller then opens the editor), with
// a status index (the caller passes it to the notifier), or with nothing.
// It shows the copy it was opened with.
AppBottomSheet {
    id: sheet
    objectName: "journalDetailSheet"
    destroyOnClose: true
    initialSize: 0.78
    maxSize: 0.78
    minSize: 0.4

    property var detail: ({})
    readonly property color statusColor: look.color(detail.statusIndex ?? 0)

    JournalStatusLook { id: look }

    ColumnLayout {
        width: parent ? parent.width : 0
        spacing: DesignMetrics.w(14)

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: DesignMetrics.w(16)
            Layout.rightMargin: DesignMetrics.w(16)
            spacing: DesignMetrics.w(10)
            Rectangle {
                Layout.preferredWidth: DesignMetrics.w(44)
                Layout.preferredHeight: DesignMetrics.w(44)
                radius: width / 2
                color: Qt.alpha(sheet.statusColor, 0.15)
                AppText {
                    objectName: "avatar"
                    anchors.centerIn: parent
                    text: sheet.detail.avatar ?? ""
                    textFormat: Text.PlainText
                    style: AppTextStyle.text14Bold
                    color: sheet.statusColor
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: DesignMetrics.w(2)
                AppText { text: sheet.detail.stockSymbol ?? ""; textFormat: Text.PlainText; style: AppTextStyle.text20Bold.textPrimary }
                AppText {
                    objectName: "detailSubtitle"
                    Layout.fillWidth: true
                    text: sheet.detail.subtitle ?? ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    style: AppTextStyle.text12Regular.textSecondary
                }
            }
            Rectangle {
                implicitWidth: pill.implicitWidth + DesignMetrics.w(14)
                implicitHeight: pill.implicitHeight + DesignMetrics.w(6)
                radius: height / 2
                color: Qt.alpha(sheet.statusColor, 0.15)
                AppText { id: pill; anchors.centerIn: parent; text: sheet.detail.statusLabel ?? ""; style: AppTextStyle.text11SemiBold; color: sheet.statusColor }
            }
            ToolButton {
                objectName: "editJournal"
                contentItem: AppIcon { name: "pencil"; size: DesignMetrics.sp(20); color: AppColors.brandGreen }
                background: null
                onClicked: sheet.closeWith("edit")
            }
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: AppColors.border }

        Section {
            DetailCard {
                GridLayout {
                    Layout.fillWidth: true
                    columns: 2
                    rowSpacing: DesignMetrics.w(10)
                    StatCell { label: "Total Qty"; value: sheet.detail.totalQty ?? "" }
                    StatCell { label: "Capital (incl. fees)"; value: sheet.detail.capital ?? ""; valueColor: AppColors.brandGreen }
                    StatCell { label: "WACC (incl. fees)"; value: sheet.detail.wacc ?? "" }
                    StatCell { label: "Fees Paid"; value: sheet.detail.fees ?? ""; valueColor: AppColors.loss }
                }
            }
        }

        Section {
            title: "Status"
            RowLayout {
                Layout.fillWidth: true
                spacing: DesignMetrics.w(6)
                Repeater {
                    model: 4
                    delegate: Rectangle {
                        id: chip
                        required property int index
                        readonly property bool current: index === sheet.detail.statusIndex
                        objectName: "statusChip" + index
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: DesignMetrics.w(36)
                        radius: DesignMetrics.w(10)
                        color: current ? look.color(index) : AppColors.container
                        border.color: current ? look.color(index) : AppColors.border
                        AppText {
                            anchors.centerIn: parent
                            width: parent.width - DesignMetrics.w(6)
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            text: look.labels[chip.index]
                            style: AppTextStyle.text11SemiBold
                            color: chip.current ? "white" : AppColors.textSecondary
                        }
                        TapHandler { onTapped: sheet.closeWith(chip.index) }
                    }
                }
            }
        }

        Section {
            objectName: "entrySection"
            title: "Entry Plan"
            visible: (sheet.detail.entries ?? []).length > 0
            Repeater {
                model: sheet.detail.entries ?? []
                delegate: DetailCard {
                    required property var modelData
                    tint: Qt.alpha(AppColors.gain, 0.05)
                    CardHeader { badge: modelData.badge; accent: AppColors.gain; alert: modelData.alert }
                    DetailRow { label: "Quantity"; value: modelData.quantity }
                    DetailRow { label: "Price"; value: modelData.price }
                    DetailRow { objectName: "buyFeeRow"; visible: modelData.buyFee !== ""; label: "Buy Fee"; value: modelData.buyFee; valueColor: AppColors.loss }
                    DetailRow { label: "Total Cost"; value: modelData.totalCost; valueColor: AppColors.gain; emphasised: true }
                    NoteLine { text: modelData.note }
                }
            }
        }

        Section {
            objectName: "targetSection"
            title: "Exit Strategy"
            visible: (sheet.detail.targets ?? []).length > 0
            Repeater {
                model: sheet.detail.targets ?? []
                delegate: DetailCard {
                    required property var modelData
                    tint: Qt.alpha(AppColors.loss, 0.05)
                    CardHeader { badge: modelData.badge; accent: AppColors.loss; alert: modelData.alert }
                    DetailRow { label: "Target Price"; value: modelData.price; valueColor: AppColors.loss }
                    DetailRow { label: "Qty to Sell"; value: modelData.quantity }
                    DetailRow { label: "Proceeds"; value: modelData.proceeds; emphasised: true }
                    NoteLine { text: modelData.note }
                }
            }
        }

        Section {
            objectName: "riskSection"
            title: "Risk Management"
            visible: (sheet.detail.stopLoss ?? "") !== "" || (sheet.detail.trailing ?? "") !== ""
            DetailCard {
                tint: Qt.alpha(AppColors.loss, 0.05)
                DetailRow { visible: (sheet.detail.stopLoss ?? "") !== ""; label: sheet.detail.stopLossLabel ?? ""; value: sheet.detail.stopLoss ?? ""; valueColor: AppColors.loss }
                DetailRow { visible: (sheet.detail.trailing ?? "") !== ""; label: sheet.detail.trailingLabel ?? ""; value: sheet.detail.trailing ?? ""; valueColor: AppColors.loss }
            }
        }
        Section {
            title: "Strategy"
            visible: (sheet.detail.strategy ?? "") !== ""
            DetailCard { BodyText { text: sheet.detail.strategy ?? "" } }
        }
        Section {
            title: "Trade Note"
            visible: (sheet.detail.reason ?? "") !== ""
            DetailCard { BodyText { text: sheet.detail.reason ?? "" } }
        }
        AppText {
            objectName: "footer"
            Layout.leftMargin: DesignMetrics.w(16)
            Layout.bottomMargin: DesignMetrics.w(20)
            text: sheet.detail.footer ?? ""
            style: AppTextStyle.text10Regular.textTertiary
        }
    }

    component Section: ColumnLayout {
        property string title
        Layout.fillWidth: true
        Layout.leftMargin: DesignMetrics.w(16)
        Layout.rightMargin: DesignMetrics.w(16)
        spacing: DesignMetrics.w(8)
        AppText { visible: parent.title !== ""; text: parent.title; style: AppTextStyle.text15Bold.textPrimary }
    }
    component DetailCard: Rectangle {
        default property alias rows: column.data
        property color tint: AppColors.surface
        Layout.fillWidth: true
        implicitHeight: column.implicitHeight + DesignMetrics.w(24)
        radius: DesignMetrics.w(12)
        color: tint
        border.color: Qt.alpha(AppColors.border, 0.6)
        ColumnLayout {
            id: column
            x: DesignMetrics.w(12)
            y: DesignMetrics.w(12)
            width: parent.width - 2 * x
            spacing: DesignMetrics.w(8)
        }
    }
    component StatCell: ColumnLayout {
        property string label
        property string value
        property color valueColor: AppColors.textPrimary
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: DesignMetrics.w(2)
        AppText { text: parent.label; style: AppTextStyle.text11Regular.textTertiary }
        AppText { text: parent.value; style: AppTextStyle.text15Bold; color: parent.valueColor }
    }
    component DetailRow: RowLayout {
        property string label
        property string value
        property color valueColor: AppColors.textPrimary
        property bool emphasised: false
        Layout.fillWidth: true
        AppText { Layout.fillWidth: true; text: parent.label; style: AppTextStyle.text12Regular.textSecondary }
        AppText { text: parent.value; style: parent.emphasised ? AppTextStyle.text13Bold : AppTextStyle.text13Medium; color: parent.valueColor }
    }
    component CardHeader: RowLayout {
        property string badge
        property color accent
        property bool alert: false
        Layout.fillWidth: true
        Rectangle {
            implicitWidth: badgeText.implicitWidth + DesignMetrics.w(12)
            implicitHeight: badgeText.implicitHeight + DesignMetrics.w(4)
            radius: DesignMetrics.w(6)
            color: Qt.alpha(parent.accent, 0.15)
            AppText { id: badgeText; anchors.centerIn: parent; text: parent.parent.badge; style: AppTextStyle.text11SemiBold; color: parent.parent.accent }
        }
        Item { Layout.fillWidth: true }
        Row {
            visible: parent.alert
            spacing: DesignMetrics.w(4)
            AppIcon { name: "bell-ring"; size: DesignMetrics.sp(13); color: AppColors.brandGreen }
            AppText { text: "Alert on"; style: AppTextStyle.text11SemiBold; color: AppColors.brandGreen }
        }
    }
    component NoteLine: Rectangle {
        property string text
        visible: text !== ""
        Layout.fillWidth: true
        implicitHeight: noteText.implicitHeight + DesignMetrics.w(12)
        radius: DesignMetrics.w(8)
        color: Qt.alpha(AppColors.textTertiary, 0.08)
        AppIcon { id: noteIcon; x: DesignMetrics.w(8); y: DesignMetrics.w(6); name: "sticky-note"; size: DesignMetrics.sp(13); color: AppColors.textSecondary }
        AppText {
            id: noteText
            objectName: "noteText"
            x: noteIcon.x + noteIcon.width + DesignMetrics.w(6)
            y: DesignMetrics.w(6)
            width: parent.width - x - DesignMetrics.w(8)
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: parent.text
            style: AppTextStyle.text12Regular.textSecondary
        }
    }
    component BodyText: AppText {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        style: AppTextStyle.text13Regular.textPrimary
    }
}
