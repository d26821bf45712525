import QtQuick
import Tessaron.Theme

// The one colour of each journal status on the phone screens, by position
// (draft, active, completed, stopped out). A draft's muted tone is the
// secondary text colour: AppColors.muted is a fill, unreadable as text.
QtObject {
    function color(statusIndex) {
        return [AppColors.textSecondary, AppColors.info, AppColors.gain, AppColors.loss][statusIndex] ?? AppColors.textSecondary
    }
    readonly property var labels: ["Draft", "Active", "Completed", "Stopped Out"]
}
