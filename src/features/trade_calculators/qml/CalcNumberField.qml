import QtQuick
import Tessaron.Core
import Tessaron.Kit

// A labelled number field bound to a form's field.
CustomFormField {
    type: CustomFieldType.Decimal
}
