import QtQuick
import QtQuick.Controls
import Tessaron.Theme

Page {
    objectName: "pendingSettlementsPage"
    background: Rectangle { color: AppColors.background }
}
