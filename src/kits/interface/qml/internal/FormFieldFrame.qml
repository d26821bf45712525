import QtQuick
import Tessaron.Theme

// The filled, outlined box of a form field; red while it shows an error.
Rectangle {
    property bool error: false

    color: AppColors.container
    radius: 8
    border.width: 1
    border.color: error ? AppColors.loss : AppColors.border
    antialiasing: true
}
