import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The brand-green "Calculate" of every tab.
CustomButton {
    label: "Calculate"
    color: AppColors.brandGreen
    textStyle: AppTextStyle.text16SemiBold.poppins.color("white")
    height: DesignMetrics.w(48)
}
