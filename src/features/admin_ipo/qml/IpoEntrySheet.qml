import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.SnackBar

// The entry sheet: adds a record, or edits the one given by `entryId`. The
// checks run when the button is pressed; a failed write leaves the sheet open
// with everything typed, a saved one closes it with true.
Column {
    id: form
    objectName: "ipoEntrySheet"
    spacing: 10

    property var dialog
    property var pipeline: null
    property string entryId: ""
    readonly property bool editing: entryId !== ""

    property var start: pipeline ? pipeline.formFor(entryId) : ({})
    property int type: start.type ?? 0
    property var days: ({ applicationDate: start.applicationDate ?? "", dateOfSebon: start.dateOfSebon ?? "",
                          openingDate: start.openingDate ?? "", closingDate: start.closingDate ?? "" })
    property var errors: ({})
    property string dateError: ""

    readonly property var texts: [
        { key: "symbol", label: "Symbol", input: Qt.ImhNone },
        { key: "company", label: "Company", input: Qt.ImhNone },
        { key: "sector", label: "Sector", input: Qt.ImhNone },
        { key: "units", label: "Units", input: Qt.ImhDigitsOnly },
        { key: "amount", label: "Amount (Rs)", input: Qt.ImhFormattedNumbersOnly },
        { key: "issuePrice", label: "Issue Price (Rs, optional)", input: Qt.ImhFormattedNumbersOnly },
        { key: "priceMax", label: "Price Max (Rs, optional)", input: Qt.ImhFormattedNumbersOnly },
        { key: "issueManager", label: "Issue Manager", input: Qt.ImhNone }
    ]

    function setDay(key, day) {
        const next = Object.assign({}, days)
        next[key] = day
        days = next
        if (key === "openingDate" || key === "closingDate")
            dateError = ""
    }
    function dateOf(text) {
        const parts = text.split("-")
        return parts.length === 3 ? new Date(Number(parts[0]), Number(parts[1]) - 1, Number(parts[2])) : AppPickers.today()
    }
    function pickDay(row, key) {
        AppPickers.showAppDatePicker(row, new Date(2015, 0, 1), dateOf(days[key]), new Date(2035, 0, 1),
                                     { title: "Select date" }).then(day => {
            if (day !== undefined && form.pipeline)
                form.setDay(key, Qt.formatDate(day, "yyyy-MM-dd"))
        })
    }
    function values() {
        const out = Object.assign({ type: type }, days)
        for (let i = 0; i < inputs.count; ++i)
            out[texts[i].key] = inputs.itemAt(i).text
        return out
    }
    function submit() {
        if (!pipeline || pipeline.saving)
            return
        pipeline.save(values(), entryId).then(result => {
            if (!result || result.ok === undefined)
                return
            form.errors = result.errors ?? {}
            form.dateError = result.dateError ?? ""
            if (result.ok) {
                SnackBar.showSuccessSnackBar(form, result.message)
                if (form.dialog)
                    form.dialog.closeWith(true)
            } else if (result.message) {
                SnackBar.showErrorSnackBar(form, result.message)
            }
        })
    }

    Item {
        width: parent.width
        height: 40
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: form.editing ? "Edit Entry" : "Add IPO Pipeline Entry"
            style: AppTextStyle.text18Bold.textPrimary
        }
        ToolButton {
            objectName: "closeEntrySheet"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            focusPolicy: Qt.StrongFocus
            Accessible.name: "Close"
            contentItem: AppIcon { name: "x"; size: 20; color: AppColors.textSecondary }
            background: null
            onClicked: if (form.dialog) form.dialog.closeWith(false)
        }
    }
    Rectangle { width: parent.width; height: 1; color: AppColors.border }

    AppText { text: "Type"; style: AppTextStyle.text14SemiBold.textPrimary }
    Flow {
        width: parent.width
        spacing: 8
        Repeater {
            model: form.pipeline ? form.pipeline.typeLabels : []
            delegate: Button {
                required property int index
                required property string modelData
                objectName: "typeChip_" + index
                readonly property bool chosen: form.type === index
                checkable: true
                checked: chosen
                focusPolicy: Qt.StrongFocus
                Accessible.name: modelData
                height: 34
                onClicked: form.type = index
                contentItem: AppText {
                    text: modelData
                    style: AppTextStyle.text13SemiBold
                    color: chosen ? AppColors.brandGreen : AppColors.textSecondary
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 17
                    color: chosen ? Qt.rgba(0, 0.62, 0.447, 0.15) : AppColors.surface
                    border.width: parent.visualFocus ? 2 : 1
                    border.color: chosen || parent.visualFocus ? AppColors.brandGreen : AppColors.border
                }
            }
        }
    }

    Repeater {
        id: inputs
        model: form.texts
        delegate: Column {
            required property var modelData
            property alias text: field.text
            width: form.width
            spacing: 4
            TextField {
                id: field
                objectName: "entryField_" + modelData.key
                width: parent.width
                height: 48
                text: form.start[modelData.key] ?? ""
                placeholderText: modelData.label
                placeholderTextColor: AppColors.textTertiary
                color: AppColors.textPrimary
                inputMethodHints: modelData.input
                leftPadding: 12
                rightPadding: 12
                focus: modelData.key === "symbol"
                Accessible.name: modelData.label
                onAccepted: form.submit()
                background: Rectangle {
                    radius: 10
                    color: AppColors.surface
                    border.width: parent.activeFocus ? 2 : 1
                    border.color: form.errors[modelData.key] ? AppColors.loss
                                  : parent.activeFocus ? AppColors.brandGreen : AppColors.border
                }
            }
            AppText {
                objectName: "entryError_" + modelData.key
                visible: text !== ""
                text: form.errors[modelData.key] ?? ""
                style: AppTextStyle.text12Regular
                color: AppColors.loss
            }
        }
    }

    Repeater {
        model: [
            { key: "applicationDate", label: "Application Date", optional: false },
            { key: "dateOfSebon", label: "Date of SEBON", optional: false },
            { key: "openingDate", label: "Opening Date (optional)", optional: true },
            { key: "closingDate", label: "Closing Date (optional)", optional: true }
        ]
        delegate: Column {
            required property var modelData
            readonly property string day: form.days[modelData.key] ?? ""
            width: form.width
            spacing: 4
            AppText { text: modelData.label; style: AppTextStyle.text13SemiBold.textSecondary }
            Button {
                id: row
                objectName: "dateRow_" + modelData.key
                width: parent.width
                height: 46
                focusPolicy: Qt.StrongFocus
                Accessible.name: modelData.label + ": " + (day !== "" ? day : "Not set")
                onClicked: form.pickDay(row, modelData.key)
                background: Rectangle {
                    radius: 10
                    color: AppColors.surface
                    border.width: parent.visualFocus ? 2 : 1
                    border.color: parent.visualFocus ? AppColors.brandGreen : AppColors.border
                }
                contentItem: Item {
                    AppIcon { x: 4; anchors.verticalCenter: parent.verticalCenter; name: "calendar"; size: 18; color: AppColors.textSecondary }
                    AppText {
                        x: 32
                        anchors.verticalCenter: parent.verticalCenter
                        text: day !== "" ? day : "Not set"
                        style: AppTextStyle.text14Regular
                        color: day !== "" ? AppColors.textPrimary : AppColors.textTertiary
                    }
                    AppIcon {
                        visible: !modelData.optional || day === ""
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron-right"; size: 18; color: AppColors.textTertiary
                    }
                }
            }
            // Over the row's right end, so a tap there clears instead of picking.
            ToolButton {
                objectName: "clearDate_" + modelData.key
                visible: modelData.optional && day !== ""
                parent: row
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                focusPolicy: Qt.StrongFocus
                Accessible.name: "Clear " + modelData.label
                onClicked: form.setDay(modelData.key, "")
                contentItem: AppIcon { name: "x"; size: 18; color: AppColors.textSecondary }
                background: null
            }
        }
    }

    AppText {
        objectName: "dateError"
        visible: form.dateError !== ""
        width: parent.width
        text: form.dateError
        style: AppTextStyle.text13Regular
        color: AppColors.loss
        wrapMode: Text.WordWrap
    }

    CustomButton {
        objectName: "saveEntry"
        width: parent.width
        height: 48
        label: form.editing ? "Update" : "Add"
        isLoading: form.pipeline ? form.pipeline.saving : false
        activeFocusOnTab: true
        onPressed: form.submit()
        Keys.onReturnPressed: form.submit()
    }
}
