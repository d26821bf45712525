import QtQuick
import Tessaron.Theme

// The colours of the kit's tone names.
QtObject {
    readonly property color amber: "#F59E0B"
    function of(tone) {
        return tone === "gain" ? AppColors.gain : tone === "loss" ? AppColors.loss
             : tone === "brand" ? AppColors.brandGreen : tone === "amber" ? amber : AppColors.textTertiary
    }
}
