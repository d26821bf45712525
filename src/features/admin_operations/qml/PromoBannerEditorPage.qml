import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.SnackBar
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.Services
import Tessaron.PromoBanners
import Tessaron.Admin
import Tessaron.AdminOperations

// The banner editor, pushed by the banner list: a new banner ("" id) or a
// stored one. The preview follows the form; saving checks the picture, the
// end and the tool first, and closes the editor once the banner is stored.
Page {
    id: page
    objectName: "promoBannerEditorPage"
    background: Rectangle { color: AppColors.background }

    // The stored banner to edit; "" for a new one.
    property string bannerId: ""
    property Router router

    AppRouterWatch { id: appRouter }
    readonly property Router shownRouter: router ? router : appRouter.value
    PromoBannerEditorWatch { id: watch }
    ServiceOpenerWatch { id: opener }
    readonly property var editor: watch.value
    // The desktop chrome's title, as the app bar's.
    readonly property string pageTitle: editor && editor.isEdit ? "Edit banner" : "New banner"
    readonly property bool busy: editor !== null && (editor.saving || editor.uploading)
    readonly property var cardBanner: editor ? editor.preview(nameField.text, ctaField.text, imageField.text) : null
    readonly property var endLabels: ["1 day", "3 days", "4 days", "7 days", "14 days", "Pick date"]
    readonly property string featureTitle: editor && editor.featureKey !== "" ? FeatureChoice.titleOf(editor.featureKey) : ""

    function start() {
        if (!editor)
            return
        const texts = editor.open(bannerId)
        nameField.text = texts.title
        ctaField.text = texts.ctaLabel
        imageField.text = texts.imageUrl
    }
    onEditorChanged: start()
    Component.onCompleted: start()

    function pickEnd(index) {
        if (!editor)
            return
        if (index < 5) {
            editor.pickEnd(index)
            return
        }
        const today = AppPickers.today()
        const last = new Date(today.getFullYear() + 1, today.getMonth(), today.getDate())
        // By Nepal days: the end's own day when it is today or later.
        const [y, m, d] = editor.endDay.split("-").map(Number)
        const endDay = new Date(y, m - 1, d)
        const initial = endDay.getTime() >= today.getTime() ? endDay : today
        AppPickers.showAppDatePicker(endRow, today, initial, last, { title: "Ends at the end of" }).then(day => {
            if (day !== undefined && page.editor)
                page.editor.pickEndDate(day)
        })
    }
    function pickFeature() {
        const shown = page.DesktopLayout.isActive
            ? DeskDialogs.showDeskSheetDialog(page, pickerBody, { maxWidth: 520, heightFactor: 0.8 })
            : sheetHost.createObject(page).presentWith(pickerBody)
        shown.then(key => { if (typeof key === "string" && key !== "" && page.editor) page.editor.featureKey = key })
    }
    Component {
        id: sheetHost
        AppBottomSheet { destroyOnClose: true; body.padding: 20; initialSize: 0.75; minSize: 0.5; maxSize: 0.95 }
    }
    Component { id: pickerBody; FeaturePickerSheet {} }

    function preview() {
        if (!editor)
            return
        const banner = editor.preview(nameField.text, ctaField.text, imageField.text)
        if (banner.imageProblem !== "") {
            SnackBar.showErrorSnackBar(page, banner.imageProblem)
            return
        }
        const dialog = dialogComponent.createObject(page, { banner: banner })
        dialog.present().then(chosen => {
            if (chosen && banner.hasAction && banner.featureKey !== "" && opener.value)
                opener.value.open(page.shownRouter, FeatureChoice.titleOf(banner.featureKey))
        })
    }
    Component { id: dialogComponent; PromoBannerDialog {} }

    function upload() {
        if (!editor || editor.uploading)
            return
        editor.uploadImage().then(result => {
            if (!result || !page.visible)
                return
            if (result.imageUrl)
                imageField.text = result.imageUrl
            if (result.message)
                SnackBar.showErrorSnackBar(page, result.message)
        })
    }
    // The system's picture dialog answers the editor's pick.
    BannerPicturePickerWatch { id: picker }
    Connections {
        target: picker.value
        function onPickRequested(filters) { pictureDialog.open() }
    }
    FileDialog {
        id: pictureDialog
        title: "Choose a picture"
        fileMode: FileDialog.OpenFile
        nameFilters: ["Pictures (*.png *.jpg *.jpeg *.webp *.gif *.bmp)"]
        onAccepted: if (picker.value) picker.value.answer(selectedFile)
        onRejected: if (picker.value) picker.value.answer("")
    }

    function save() {
        nameError.text = nameField.text.trim() === "" ? "Add a name" : ""
        if (!editor || nameError.text !== "")
            return
        editor.save(nameField.text, ctaField.text, imageField.text).then(result => {
            if (!result || !result.message || !page.visible)
                return
            if (result.ok) {
                SnackBar.showSuccessSnackBar(page, result.message)
                if (page.shownRouter)
                    page.shownRouter.pop()
            } else {
                SnackBar.showErrorSnackBar(page, result.message)
            }
        })
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: page.pageTitle
        router: page.router
        actions: ToolButton {
            objectName: "previewBanner"
            focusPolicy: Qt.StrongFocus
            Accessible.name: "Preview"
            onClicked: page.preview()
            background: Rectangle { radius: 8; color: "transparent"; border.width: parent.visualFocus ? 2 : 0; border.color: AppColors.brandGreen }
            contentItem: Row {
                spacing: 6
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "eye"; size: 18; color: AppColors.brandGreen }
                AppText { anchors.verticalCenter: parent.verticalCenter; text: "Preview"; style: AppTextStyle.text14SemiBold; color: AppColors.brandGreen }
            }
        }
    }

    component FormLabel: Row {
        property string text
        property bool optional: false
        spacing: 0
        AppText { text: parent.text; style: AppTextStyle.text14SemiBold.textPrimary }
        AppText { visible: parent.optional; text: "  optional"; style: AppTextStyle.text12Regular.textTertiary }
    }
    component Field: TextField {
        height: 48
        leftPadding: 12
        rightPadding: 12
        placeholderTextColor: AppColors.textTertiary
        color: AppColors.textPrimary
        background: Rectangle {
            radius: 10
            color: AppColors.surface
            border.width: parent.activeFocus ? 2 : 1
            border.color: parent.activeFocus ? AppColors.brandGreen : AppColors.border
        }
    }
    component PickerTile: DeskAccessibleButton {
        id: tileControl
        property string iconName
        property string title
        property string hint
        height: 52
        padding: 12
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: title
        background: Rectangle { radius: 10; color: AppColors.card; border.width: tileControl.visualFocus ? 2 : 1; border.color: tileControl.visualFocus ? AppColors.brandGreen : AppColors.border }
        contentItem: Item {
            AppIcon { id: tileIcon; anchors.verticalCenter: parent.verticalCenter; name: tileControl.iconName; size: 20; color: AppColors.brandGreen }
            AppText {
                anchors.left: tileIcon.right
                anchors.leftMargin: 10
                anchors.right: tileHint.left
                anchors.verticalCenter: parent.verticalCenter
                text: tileControl.title
                style: AppTextStyle.text14Medium.textPrimary
                elide: Text.ElideRight
            }
            AppText { id: tileHint; anchors.right: chevron.left; anchors.rightMargin: 6; anchors.verticalCenter: parent.verticalCenter; text: tileControl.hint; style: AppTextStyle.text12Regular.textTertiary }
            AppIcon { id: chevron; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; name: "chevron-right"; size: 18; color: AppColors.textTertiary }
        }
    }
    component Segmented: Row {
        id: segmented
        property var choices: [] // {value, label}
        property string current
        signal chosen(string value)
        height: 40
        spacing: 6
        Repeater {
            model: segmented.choices
            delegate: DeskAccessibleButton {
                id: segment
                required property var modelData
                readonly property bool selected: modelData.value === segmented.current
                width: (segmented.width - segmented.spacing * (segmented.choices.length - 1)) / segmented.choices.length
                height: segmented.height
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData.label
                Accessible.checked: selected
                onClicked: segmented.chosen(modelData.value)
                background: Rectangle {
                    radius: 10
                    color: segment.selected ? "#009E72" : AppColors.surface
                    border.width: segment.visualFocus ? 2 : 0
                    border.color: AppColors.textPrimary
                    Behavior on color { ColorAnimation { duration: 180 } }
                }
                contentItem: AppText {
                    text: segment.modelData.label
                    style: AppTextStyle.text13SemiBold
                    color: segment.selected ? "white" : AppColors.textPrimary
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
            }
        }
    }

    Flickable {
        id: flick
        objectName: "bannerForm"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: page.DesktopLayout.isActive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        Column {
            id: column
            x: (flick.width - width) / 2
            y: 16
            width: Math.min(flick.width - 32, page.DesktopLayout.isActive ? 640 : flick.width - 32)
            spacing: 10

            FormLabel { text: "Banner image" }
            Rectangle {
                objectName: "bannerCardPreview"
                visible: imageField.text.trim() !== ""
                width: parent.width
                height: visible ? previewCard.height + 32 : 0
                radius: 12
                color: Qt.rgba(0, 0, 0, 0.55)
                PromoBannerCard {
                    id: previewCard
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 32, 300)
                    height: width / 0.8 + buttonRowHeight
                    banner: page.cardBanner ?? ({ id: "", title: "", hasAction: false, ctaLabel: "", imageUrl: "" })
                    enabled: false
                }
            }
            PickerTile {
                objectName: "uploadImage"
                width: parent.width
                iconName: "upload"
                title: page.editor && page.editor.uploading ? "Uploading…" : imageField.text.trim() !== "" ? "Replace image" : "Upload image"
                hint: "1080 × 1350"
                onClicked: page.upload()
            }
            Field {
                id: imageField
                objectName: "imageLink"
                width: parent.width
                placeholderText: "or paste an image link"
                inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                Accessible.name: "Image link"
            }

            FormLabel { text: "Name"; topPadding: 6 }
            Field {
                id: nameField
                objectName: "bannerName"
                width: parent.width
                placeholderText: "e.g. Dashain Early Bird"
                maximumLength: 60
                Accessible.name: "Name"
                onTextEdited: nameError.text = ""
            }
            AppText {
                id: nameError
                objectName: "nameError"
                visible: text !== ""
                style: AppTextStyle.text12Regular
                color: AppColors.loss
            }
            AppText {
                width: parent.width
                text: "Only for this list. Users see the image.  " + nameField.text.length + "/60"
                style: AppTextStyle.text12Regular.textTertiary
                wrapMode: Text.WordWrap
                maximumLineCount: 2
            }

            FormLabel { text: "Tapping the banner opens"; topPadding: 6 }
            Segmented {
                objectName: "actionChoice"
                width: parent.width
                choices: [{ value: "feature", label: "A feature" }, { value: "none", label: "Nothing" }]
                current: page.editor ? page.editor.action : "feature"
                onChosen: value => { if (page.editor) page.editor.action = value }
            }

            FormLabel { visible: page.editor && page.editor.action === "feature"; text: "Feature"; topPadding: 6 }
            PickerTile {
                objectName: "featureTile"
                visible: page.editor && page.editor.action === "feature"
                width: parent.width
                iconName: "target"
                title: page.featureTitle !== "" ? page.featureTitle : "Choose a feature"
                onClicked: page.pickFeature()
            }

            FormLabel { visible: page.editor && page.editor.action !== "none"; text: "Button text"; optional: true; topPadding: 6 }
            Field {
                id: ctaField
                objectName: "buttonText"
                visible: page.editor && page.editor.action !== "none"
                width: parent.width
                placeholderText: "Claim offer"
                maximumLength: 24
                Accessible.name: "Button text"
            }

            FormLabel { text: "How often"; topPadding: 6 }
            Segmented {
                objectName: "frequencyChoice"
                width: parent.width
                choices: [{ value: "once", label: "Once" }, { value: "daily", label: "Once a day" }, { value: "everyLaunch", label: "Every app open" }]
                current: page.editor ? page.editor.frequency : "daily"
                onChosen: value => { if (page.editor) page.editor.frequency = value }
            }

            FormLabel { text: "Ends"; topPadding: 6 }
            Flow {
                id: endRow
                objectName: "endChoices"
                width: parent.width
                spacing: 8
                Repeater {
                    model: page.endLabels
                    delegate: DeskAccessibleButton {
                        id: chip
                        required property string modelData
                        required property int index
                        readonly property bool selected: page.editor !== null && page.editor.endChoice === index
                        width: chipText.implicitWidth + 28
                        height: 34
                        focusPolicy: Qt.StrongFocus
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: modelData
                        Accessible.checked: selected
                        onClicked: page.pickEnd(index)
                        background: Rectangle {
                            radius: 17
                            color: chip.selected ? "#009E72" : AppColors.surface
                            border.width: chip.visualFocus ? 2 : 1
                            border.color: chip.visualFocus ? AppColors.textPrimary : chip.selected ? "#009E72" : AppColors.border
                        }
                        contentItem: AppText {
                            id: chipText
                            text: chip.modelData
                            style: AppTextStyle.text13Medium
                            color: chip.selected ? "white" : AppColors.textPrimary
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }
            Row {
                spacing: 8
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "calendar"; size: 16; color: AppColors.textSecondary }
                AppText {
                    objectName: "endsAt"
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.editor ? page.editor.endText : ""
                    style: AppTextStyle.text13Regular.textSecondary
                }
            }

            Rectangle {
                width: parent.width
                height: 64
                radius: 12
                color: AppColors.card
                border.width: 1
                border.color: AppColors.border
                Column {
                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    AppText { text: "Published"; style: AppTextStyle.text14SemiBold.textPrimary }
                    AppText {
                        text: page.editor && page.editor.isActive ? "Showing to users" : "Paused, not showing"
                        style: AppTextStyle.text12Regular.textSecondary
                    }
                }
                DeskSwitch {
                    objectName: "publishedSwitch"
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    value: page.editor ? page.editor.isActive : true
                    changeAction: on => { if (page.editor) page.editor.isActive = on }
                    Accessible.name: "Published"
                }
            }

            CustomButton {
                objectName: "saveBanner"
                width: parent.width
                height: 48
                label: page.editor && page.editor.isEdit ? "Save changes" : "Publish banner"
                enabled: !page.busy
                isLoading: page.editor !== null && page.editor.saving
                activeFocusOnTab: true
                onPressed: page.save()
                Keys.onReturnPressed: page.save()
            }
        }
    }
}
