import QtQuick
import Tessaron.Theme

// The one colour of each journal status on the phone screens, by position
// (draft, active, completed, stopped out).
QtObject {
    function color(statusIndex) {
        return [AppColors.muted, AppColors.info, AppColors.gain, AppColors.loss][statusIndex] ?? AppColors.muted
    }
    readonly property var labels: ["Draft", "Active", "Completed", "Stopped Out"]
}
