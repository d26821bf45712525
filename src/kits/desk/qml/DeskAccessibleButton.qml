import QtQuick
import Tessaron.Desk

// Controls' AbstractButton as a reader should hear it: sized by its content
// and background as the style's AbstractButton is, and reporting the role
// its Accessible.role names and, while not checkable itself, the checked
// state its Accessible.checked gives (the template's C++ does that part).
DeskAccessibleButtonTemplate {
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
}
