import QtQuick
import QtQuick.Controls
import Tessaron.Theme

Page {
    objectName: "paperTradingPage"
    background: Rectangle { color: AppColors.background }
}
