import QtQuick
import QtQuick.Controls
import Tessaron.Theme

Page {
    objectName: "paperHistoryPage"
    background: Rectangle { color: AppColors.background }
}
