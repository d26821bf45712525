import QtQuick
import Tessaron.Core
import Tessaron.Theme

// An input's label, small in its top corner once the input holds text (the
// placeholder shows it while empty).
AppText {
    property Item owner
    x: 12
    y: 4
    visible: owner !== null && owner.text !== ""
    style: AppTextStyle.text11Regular.textTertiary
}
