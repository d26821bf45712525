import QtQuick
import Tessaron.Theme

// The colours of the tones the smart-money readers name: "gain", "loss",
// "brand" (a neutral signal), and the caller's fallback for none.
//   SmcTones { id: tones }  ...  color: tones.of(row.bucketTone, AppColors.brandGreen)
QtObject {
    function of(tone, fallback) {
        return tone === "gain" ? AppColors.gain : tone === "loss" ? AppColors.loss
             : tone === "brand" ? AppColors.brandGreen : fallback
    }
}
