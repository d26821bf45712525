import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Home

// An opened card: the company, its payout chips, its recent dividends and a
// way to its stock page.
ColumnLayout {
    id: details

    required property var entry
    signal openStock()

    readonly property SymbolDividendsNotifier history: historyWatch.value
    readonly property var chips: {
        const list = [
            { label: "Bonus", value: DividendText.percentText(entry.bonusPct) },
            { label: "Cash", value: DividendText.percentText(entry.cashPct) },
            { label: "FY", value: entry.fiscalYearAd + " (" + entry.fiscalYearBs + ")" }
        ]
        if (entry.bookClosureDateAd !== "")
            list.push({ label: "Book closure", value: entry.bookClosureDateAd })
        return list
    }

    spacing: 8

    SymbolDividendsWatch { id: historyWatch; symbol: details.entry.symbol }

    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: AppColors.divider }
    AppText {
        Layout.fillWidth: true
        text: details.entry.companyName
        style: AppTextStyle.text13Medium.textPrimary
        wrapMode: Text.WordWrap
    }
    Flow {
        objectName: "chips"
        Layout.fillWidth: true
        spacing: 6
        Repeater {
            model: details.chips
            delegate: Rectangle {
                required property var modelData
                objectName: "chip_" + modelData.label
                implicitWidth: chipText.implicitWidth + 16
                implicitHeight: chipText.implicitHeight + 8
                radius: 6
                color: AppColors.container
                AppText {
                    id: chipText
                    anchors.centerIn: parent
                    textFormat: Text.StyledText
                    text: "<font color=\"" + AppColors.textTertiary + "\">" + parent.modelData.label + ": </font>"
                        + parent.modelData.value
                    style: AppTextStyle.text11Medium.textPrimary
                }
            }
        }
    }
    AppText { text: "Recent history"; style: AppTextStyle.text12SemiBold.textSecondary }
    Item {
        Layout.fillWidth: true
        implicitHeight: details.history === null || details.history.loading ? 24 : historyColumn.implicitHeight
        ProgressRing {
            objectName: "historyLoading"
            width: 18
            height: 18
            visible: details.history === null || details.history.loading
            color: AppColors.brandGreen
        }
        Column {
            id: historyColumn
            width: parent.width
            visible: details.history !== null && !details.history.loading
            AppText {
                objectName: "historyError"
                visible: details.history !== null && details.history.error !== "" && details.history.isEmpty
                text: "Could not load history"
                style: AppTextStyle.text12Regular.loss
            }
            AppText {
                objectName: "historyEmpty"
                visible: details.history !== null && details.history.error === "" && details.history.isEmpty
                text: "No additional history"
                style: AppTextStyle.text12Regular.textTertiary
            }
            Repeater {
                model: details.history ? details.history.dividends : null
                delegate: RowLayout {
                    required property var modelData
                    required property int index
                    visible: index < 5
                    width: historyColumn.width
                    AppText {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 3
                        text: "FY " + parent.modelData.fiscalYearAd
                        style: AppTextStyle.text11Regular.textSecondary
                    }
                    AppText {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 2
                        text: "B " + DividendText.percentText(parent.modelData.bonusPct)
                        style: AppTextStyle.text11Regular.textSecondary
                    }
                    AppText {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 2
                        text: "C " + DividendText.percentText(parent.modelData.cashPct)
                        style: AppTextStyle.text11Regular.textSecondary
                    }
                    AppText {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 2
                        horizontalAlignment: Text.AlignRight
                        text: DividendText.percentText(parent.modelData.totalDividendPct)
                        style: AppTextStyle.text11Medium.color(AppColors.gain)
                    }
                }
            }
        }
    }
    MouseArea {
        objectName: "viewStock"
        Layout.alignment: Qt.AlignRight
        implicitWidth: viewRow.implicitWidth + 12
        implicitHeight: viewRow.implicitHeight + 12
        cursorShape: Qt.PointingHandCursor
        Accessible.role: Accessible.Button
        Accessible.name: "View stock"
        onClicked: details.openStock()
        Row {
            id: viewRow
            anchors.centerIn: parent
            spacing: 4
            AppText { text: "View stock"; style: AppTextStyle.text12SemiBold.color(AppColors.brandGreen) }
            AppIcon { name: "external-link"; size: 14; color: AppColors.brandGreen }
        }
    }
}
