import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.SnackBar
import Tessaron.PortfolioKit
import Tessaron.TargetAlerts
import Tessaron.PortfolioV3

// A price alert for one holding through the price alerts: a target (the
// default) or a stop loss at one price; closes with true once set.
Pv3SheetScaffold {
    id: sheet
    objectName: "pv3PriceAlertSheet"

    property var holding: ({})
    property string alertType: "target"
    property bool saving: false
    readonly property var life: ({ shown: true })

    title: "Alert me at a price"
    subtitle: (holding.symbol || "") + (holding.hasPrice ? " · now " + holding.ltpText : "")
    Component.onDestruction: life.shown = false

    TargetAlertWatch { id: alerts }

    function save() {
        const price = Number(priceField.text.trim())
        if (saving || !alerts.value)
            return
        if (!(price > 0)) {
            SnackBar.showErrorSnackBar(sheet, "Enter a price above 0.")
            return
        }
        saving = true
        alerts.value.add(holding.symbol, holding.name || holding.symbol, alertType, [priceField.text.trim()]).then(error => {
            if (!life.shown)
                return
            saving = false
            if (error === "")
                sheet.close(true)
            else
                SnackBar.showErrorSnackBar(sheet, "Could not set the alert. Please try again.")
        })
    }

    body: Column {
        spacing: DesignMetrics.w(12)
        Pv3Segmented {
            width: parent ? parent.width : 0
            labels: ["Target", "Stop loss"]
            position: sheet.alertType === "target" ? 0 : 1
            picked: i => sheet.alertType = i === 0 ? "target" : "stoploss"
        }
        AppTextField {
            id: priceField
            objectName: "alertPriceField"
            width: parent ? parent.width : 0
            hint: "Price"
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            text: sheet.holding.alertPrice || ""
        }
    }
    footer: Pv3PrimaryButton {
        objectName: "alertSave"
        label: "Set alert"
        icon: "bell"
        busy: sheet.saving
        action: () => sheet.save()
    }
}
