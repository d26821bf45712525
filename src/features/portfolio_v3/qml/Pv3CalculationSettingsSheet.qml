import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.SnackBar
import Tessaron.PortfolioKit
import Tessaron.PortfolioV3

// "How we calculate": a draft of the calculation settings, read once when
// the sheet opens, with a preview of the portfolio under it; saved only on
// "Save changes". A failed save keeps the sheet open.
Pv3SheetScaffold {
    id: sheet
    objectName: "pv3CalculationSettingsSheet"

    property var portfolio: null
    property var stored: ({})
    property var draft: ({})
    property bool saving: false
    readonly property var life: ({ shown: true })
    readonly property bool changed: draft.taxpayerType !== stored.taxpayerType
                                    || draft.deductExitCharges !== stored.deductExitCharges
                                    || draft.assumeLongTerm !== stored.assumeLongTerm
    readonly property var preview: portfolio ? (portfolio.totals, portfolio.settingsPreview(draft)) : ({})

    function set(key, value) {
        const next = Object.assign({}, draft)
        next[key] = value
        draft = next
    }
    function save() {
        if (saving || !portfolio)
            return
        saving = true
        portfolio.saveSettings(draft).then(result => {
            if (!life.shown)
                return
            saving = false
            if (result.ok)
                sheet.close(undefined)
            else
                SnackBar.showErrorSnackBar(sheet, "Could not save your settings. Please try again.")
        })
    }

    Component.onCompleted: {
        if (portfolio) {
            stored = portfolio.settings
            draft = Object.assign({}, stored)
        }
    }
    Component.onDestruction: life.shown = false

    title: "How we calculate"
    subtitle: "Change how tax and charges are worked out."
    body: Column {
        spacing: DesignMetrics.w(18)
        Rectangle {
            objectName: "settingsPreview"
            visible: !!sheet.preview.visible
            width: parent ? parent.width : 0
            height: visible ? previewColumn.implicitHeight + DesignMetrics.w(24) : 0
            radius: DesignMetrics.w(14)
            color: Qt.rgba(0, 0.62, 0.447, 0.07)
            border.width: 1
            border.color: Qt.rgba(0, 0.62, 0.447, 0.2)
            Column {
                id: previewColumn
                x: DesignMetrics.w(14)
                y: DesignMetrics.w(12)
                width: parent.width - 2 * x
                spacing: DesignMetrics.w(8)
                AppText { style: AppTextStyle.text12SemiBold.poppins; color: AppColors.brandGreen; text: "Your portfolio with these settings" }
                Row {
                    width: parent ? parent.width : 0
                    Pv3Stat { width: parent.width / 2; large: true; label: sheet.preview.label || ""; value: sheet.preview.realisableText || "" }
                    Pv3Stat {
                        width: parent.width / 2; large: true; alignEnd: true; label: "Profit"
                        value: sheet.preview.profitText || ""
                        color: sheet.preview.profitSign > 0 ? AppColors.gain : (sheet.preview.profitSign < 0 ? AppColors.loss : AppColors.textSecondary)
                    }
                }
                Pv3Reveal {
                    width: parent ? parent.width : 0
                    shown: !!sheet.preview.showCosts
                    AppText { style: AppTextStyle.text11Regular.poppins; color: AppColors.textTertiary; text: sheet.preview.costsText || "" }
                }
            }
        }
        Column {
            width: parent ? parent.width : 0
            spacing: DesignMetrics.w(8)
            AppText { style: AppTextStyle.text13SemiBold.poppins; color: AppColors.textPrimary; text: "You are investing as" }
            Repeater {
                model: [["individual", "Individual", "5% tax after a year, 7.5% before"],
                        ["institution", "Institution", "Flat 10% tax on gains"]]
                Pv3ChoiceRow {
                    required property var modelData
                    objectName: "taxpayer_" + modelData[0]
                    width: parent ? parent.width : 0
                    label: modelData[1]
                    description: modelData[2]
                    selected: sheet.draft.taxpayerType === modelData[0]
                    picked: () => sheet.set("taxpayerType", modelData[0])
                }
            }
        }
        Column {
            width: parent ? parent.width : 0
            spacing: DesignMetrics.w(8)
            AppText { style: AppTextStyle.text13SemiBold.poppins; color: AppColors.textPrimary; text: "Profit figures" }
            Pv3Toggle {
                objectName: "toggleExitCharges"
                width: parent ? parent.width : 0
                title: "Take selling costs off"
                description: "Show what you would actually receive, after broker charges and tax. Turn off to see the plain market value."
                value: !!sheet.draft.deductExitCharges
                changed: v => sheet.set("deductExitCharges", v)
            }
            Pv3Toggle {
                objectName: "toggleLongTerm"
                readonly property bool institution: sheet.draft.taxpayerType === "institution"
                width: parent ? parent.width : 0
                title: "Always use the lower tax rate"
                description: institution ? "Not used: institutions pay a flat 10%."
                                         : "Assume you hold every stock over a year, so 5% applies instead of 7.5%."
                value: !!sheet.draft.assumeLongTerm
                allowed: !institution
                changed: v => sheet.set("assumeLongTerm", v)
            }
        }
        Rectangle {
            width: parent ? parent.width : 0
            height: note.implicitHeight + DesignMetrics.w(20)
            radius: DesignMetrics.w(12)
            color: AppColors.surface
            border.width: 1
            border.color: AppColors.border
            Row {
                x: DesignMetrics.w(12)
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignMetrics.w(8)
                AppIcon { name: "info"; size: DesignMetrics.w(16); color: AppColors.textTertiary }
                AppText {
                    id: note
                    width: sheet.width - DesignMetrics.w(100)
                    wrapMode: Text.WordWrap
                    style: AppTextStyle.text11Regular.poppins
                    color: AppColors.textTertiary
                    text: "These only change what you see. Your transactions are not touched, and you can switch back any time."
                }
            }
        }
    }
    footer: Pv3PrimaryButton {
        objectName: "settingsSave"
        label: sheet.changed ? "Save changes" : "Done"
        action: sheet.changed ? () => sheet.save() : () => sheet.close(undefined)
    }
}
