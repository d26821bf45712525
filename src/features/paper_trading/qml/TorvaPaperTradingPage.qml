import QtQuick
import QtQuick.Controls
import Tessaron.Theme

Page {
    objectName: "torvaPaperTradingPage"
    background: Rectangle { color: AppColors.background }
}
