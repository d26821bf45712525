import QtQuick
import Tessaron.Theme

// A placeholder shape in the border colour; without a width it takes its
// parent's.
Rectangle {
    implicitWidth: parent ? parent.width : 0
    color: AppColors.border
}
