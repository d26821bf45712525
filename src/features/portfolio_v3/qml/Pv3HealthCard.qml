import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit
import Tessaron.PortfolioV3

// A health card: a headline over its rows.
Pv3Card {
    id: card
    default property alias rows: list.data
    property string headline
    Column {
        width: parent ? parent.width : 0
        spacing: DesignMetrics.w(10)
        AppText { style: AppTextStyle.text15Bold.poppins; color: AppColors.textPrimary; text: card.headline }
        Column {
            id: list
            width: parent ? parent.width : 0
            spacing: DesignMetrics.w(8)
        }
    }
}
