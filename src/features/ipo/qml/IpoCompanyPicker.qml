import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The result page's company picker: a search over name and scrip, one row a
// company; a choice closes the sheet with it.
ColumnLayout {
    id: picker
    objectName: "companyPicker"

    property var dialog: null
    property var page: null // IpoResultNotifier
    property string query: ""
    readonly property var companies: page ? page.searchCompanies(query) : []

    spacing: 10

    AppText { text: "Choose a company"; style: AppTextStyle.text16Bold }
    AppTextField {
        objectName: "search"
        Layout.fillWidth: true
        hint: "Search by name or scrip"
        onTextChanged: picker.query = text
    }
    Repeater {
        model: picker.companies
        delegate: IpoCompanyRow {
            required property var modelData
            Layout.fillWidth: true
            company: modelData
            selected: picker.page !== null && picker.page.selectedCompanyId === modelData.id
            onTapped: {
                picker.page.selectCompany(modelData.id)
                if (picker.dialog)
                    picker.dialog.close()
            }
        }
    }
    AppText {
        visible: picker.companies.length === 0
        Layout.alignment: Qt.AlignHCenter
        text: "No company matches"
        style: AppTextStyle.text13Regular.textSecondary
    }
}
