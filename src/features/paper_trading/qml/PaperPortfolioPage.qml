import QtQuick
import QtQuick.Controls
import Tessaron.Theme

Page {
    objectName: "paperPortfolioPage"
    background: Rectangle { color: AppColors.background }
}
