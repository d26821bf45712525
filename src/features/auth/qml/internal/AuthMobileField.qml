import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A field of the phone sign-in form: the kit's field with an outlined icon.
CustomFormField {
    property string icon

    width: parent ? parent.width : implicitWidth
    prefixIcon: Component { AppIcon { name: icon; size: 18; color: AppColors.textTertiary } }
}
