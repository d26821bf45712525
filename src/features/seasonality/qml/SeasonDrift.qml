import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Seasonality

// A month's mean era by era.
SeasonDriftChart {
    height: DesignMetrics.w(110)
    gainColor: AppColors.gain
    lossColor: AppColors.loss
    primaryColor: AppColors.textPrimary
    secondaryColor: AppColors.textSecondary
    tertiaryColor: AppColors.textTertiary
    cardColor: AppColors.card
    borderColor: AppColors.border
}
