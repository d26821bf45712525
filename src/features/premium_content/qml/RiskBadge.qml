import QtQuick
import Tessaron.Core
import Tessaron.Theme

// "Low Risk", "Medium Risk" or "High Risk".
ResearchBadge {
    property string risk: "medium"
    objectName: "riskBadge"
    text: risk === "low" ? "Low Risk" : risk === "high" ? "High Risk" : "Medium Risk"
    tone: risk === "low" ? AppColors.gain : risk === "high" ? AppColors.loss : "#FFC98F0A"
}
