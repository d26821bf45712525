import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.SnackBar
import Tessaron.BollingerScanner

// The custom band: an SMA period and a multiplier within the discovery's
// bounds. "Apply" closes with {period, multiplier}; text that does not parse
// keeps the last number that did.
AppBottomSheet {
    id: sheet

    property var band: ({})
    property int period: 20
    property real multiplier: 2

    readonly property real inner: width - 2 * DesignMetrics.w(16)

    function apply() {
        const refusal = BollingerKit.customBandError(period, multiplier, band)
        if (refusal.length > 0) {
            SnackBar.showSnackBar(sheet.parent, refusal)
            return
        }
        closeWith({ period: period, multiplier: multiplier })
    }

    body.padding: DesignMetrics.w(16)
    body.spacing: DesignMetrics.w(10)

    AppText { text: "Custom band settings"; style: AppTextStyle.text16Bold.textPrimary }
    AppText { text: "SMA period and standard-deviation multiplier."; style: AppTextStyle.text12Regular.textSecondary }

    AppText { text: "SMA PERIOD"; style: AppTextStyle.text11SemiBold.textTertiary }
    AppTextField {
        objectName: "periodField"
        width: sheet.inner
        text: String(sheet.period)
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
        hint: "Allowed: " + (sheet.band.periodMin ?? 5) + "–" + (sheet.band.periodMax ?? 200)
        onTextChanged: {
            const value = parseInt(text, 10)
            if (/^[0-9]+$/.test(text) && !isNaN(value))
                sheet.period = value
        }
    }
    AppText { text: "STD DEVIATION (σ)"; style: AppTextStyle.text11SemiBold.textTertiary }
    AppTextField {
        objectName: "multiplierField"
        width: sheet.inner
        text: BollingerKit.trimDecimal(sheet.multiplier)
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9.]*/ }
        hint: "Allowed: " + BollingerKit.trimDecimal(sheet.band.multiplierMin ?? 0.5) + "–"
              + BollingerKit.trimDecimal(sheet.band.multiplierMax ?? 4)
        onTextChanged: {
            if (/^([0-9]+\.?[0-9]*|\.[0-9]+)$/.test(text))
                sheet.multiplier = parseFloat(text)
        }
    }
    Row {
        width: sheet.inner
        spacing: DesignMetrics.w(10)
        AppButton {
            objectName: "cancelBand"
            width: (parent.width - parent.spacing) / 3
            label: "Cancel"
            type: ButtonType.Outline
            onClicked: sheet.closeWith(undefined)
        }
        AppButton {
            objectName: "applyBand"
            width: (parent.width - parent.spacing) * 2 / 3
            label: "Apply"
            onClicked: sheet.apply()
        }
    }
}
