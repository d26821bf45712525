import QtQuick
import QtQuick.Controls
import Tessaron.Theme

Page {
    objectName: "paperLeaderboardPage"
    background: Rectangle { color: AppColors.background }
}
