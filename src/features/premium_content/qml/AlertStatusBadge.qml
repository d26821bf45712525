import QtQuick
import Tessaron.Core
import Tessaron.Theme

// Where a trade idea stands, as staff set it.
ResearchBadge {
    property string status: "active"
    objectName: "alertStatusBadge"
    text: status === "targetHit" ? "Target Hit" : status === "stoppedOut" ? "Stopped Out" : status === "expired" ? "Expired" : "Active"
    tone: status === "targetHit" ? AppColors.gain : status === "stoppedOut" ? AppColors.loss
        : status === "expired" ? AppColors.textTertiary : AppColors.brandGreen
}
