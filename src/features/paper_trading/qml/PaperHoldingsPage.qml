import QtQuick
import QtQuick.Controls
import Tessaron.Theme

Page {
    objectName: "paperHoldingsPage"
    background: Rectangle { color: AppColors.background }
}
