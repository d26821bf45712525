import QtQuick
import Tessaron.Core
import Tessaron.Theme

// "Commission Rates (Optional)": the SEBON and broker rates side by side and
// the DP fee, of a form that has those three fields.
Column {
    id: rates

    required property var form
    spacing: DesignMetrics.w(14)

    CalcHeading { text: "Commission Rates (Optional)" }
    Row {
        width: rates.width
        spacing: DesignMetrics.w(12)
        CalcNumberField {
            objectName: "sebonRateField"
            width: (rates.width - parent.spacing) / 2
            label: "SEBON Rate (%)"; hintText: "0.015"; controller: rates.form.sebonRate
        }
        CalcNumberField {
            objectName: "brokerRateField"
            width: (rates.width - parent.spacing) / 2
            label: "Broker Rate (%)"; hintText: "0.33"; controller: rates.form.brokerRate
        }
    }
    CalcNumberField {
        objectName: "dpFeeField"
        width: rates.width
        label: "DP Fee"; hintText: "25"; controller: rates.form.dpFee
    }
}
