import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.SnackBar

// The article sheet: a new article, or the given one to edit. The texts are
// checked when the button is pressed; a failed write keeps the sheet open
// with its input, a stored one closes it with true.
Column {
    id: form
    objectName: "educationArticleForm"
    spacing: 10

    property var dialog
    // The article to edit; none for a new one.
    property var article: null
    property var articles: null
    readonly property bool editing: article !== null && (article.id ?? "") !== ""
    // A stored category outside the list is kept until another is chosen.
    property string category: article ? (article.category ?? "") : ""

    function submit() {
        if (!articles || articles.saving)
            return
        const fields = {
            title: titleField.text, content: contentField.text, category: form.category,
            imageUrl: imageField.text, order: orderField.text, isPublished: publishedSwitch.checked
        }
        articles.save(fields, editing ? article.id : "").then(result => {
            if (!result || !result.message)
                return
            if (result.ok) {
                SnackBar.showSuccessSnackBar(form, result.message)
                if (form.dialog)
                    form.dialog.closeWith(true)
            } else {
                SnackBar.showErrorSnackBar(form, result.message)
            }
        })
    }

    component FieldLabel: AppText { style: AppTextStyle.text13SemiBold.textSecondary }
    component FieldBox: Rectangle {
        property Item field
        radius: 10
        color: AppColors.surface
        border.width: field && field.activeFocus ? 2 : 1
        border.color: field && field.activeFocus ? AppColors.brandGreen : AppColors.border
    }

    Item {
        width: parent.width
        height: 40
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: form.editing ? "Edit Article" : "New Article"
            style: AppTextStyle.text18Bold.textPrimary
        }
        ToolButton {
            objectName: "closeArticleForm"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            focusPolicy: Qt.StrongFocus
            Accessible.name: "Close"
            contentItem: AppIcon { name: "x"; size: 20; color: AppColors.textSecondary }
            background: null
            onClicked: if (form.dialog) form.dialog.closeWith(false)
        }
    }

    FieldLabel { text: "Title" }
    TextField {
        id: titleField
        objectName: "articleTitle"
        width: form.width
        height: 48
        text: form.article ? (form.article.title ?? "") : ""
        color: AppColors.textPrimary
        leftPadding: 12
        rightPadding: 12
        focus: true
        Accessible.name: "Title"
        background: FieldBox { field: titleField }
    }

    FieldLabel { text: "Category" }
    Flow {
        width: form.width
        spacing: 8
        Repeater {
            model: form.articles ? form.articles.categories : []
            delegate: Button {
                id: chip
                required property string modelData
                objectName: "category_" + modelData
                readonly property bool chosen: form.category === modelData
                focusPolicy: Qt.StrongFocus
                checkable: true
                checked: chosen
                Accessible.name: modelData
                onClicked: form.category = modelData
                contentItem: AppText {
                    text: chip.modelData
                    style: AppTextStyle.text13SemiBold
                    color: chip.chosen ? "white" : AppColors.textPrimary
                }
                background: Rectangle {
                    radius: 16
                    color: chip.chosen ? AppColors.brandGreen : AppColors.surface
                    border.width: chip.visualFocus ? 2 : 1
                    border.color: chip.visualFocus ? AppColors.textPrimary : AppColors.border
                }
            }
        }
    }

    FieldLabel { text: "Content" }
    FieldBox {
        field: contentField
        width: form.width
        // Grows with its text up to eight lines, then scrolls.
        height: Math.min(Math.max(contentField.implicitHeight, 48), contentField.lineHeight * 8 + 24)
        ScrollView {
            anchors.fill: parent
            TextArea {
                id: contentField
                objectName: "articleContent"
                readonly property real lineHeight: font.pixelSize * 1.3
                text: form.article ? (form.article.content ?? "") : ""
                color: AppColors.textPrimary
                wrapMode: TextEdit.Wrap
                leftPadding: 12
                rightPadding: 12
                Accessible.name: "Content"
                background: null
            }
        }
    }

    FieldLabel { text: "Image URL (optional)" }
    TextField {
        id: imageField
        objectName: "articleImageUrl"
        width: form.width
        height: 48
        text: form.article ? (form.article.imageUrl ?? "") : ""
        color: AppColors.textPrimary
        inputMethodHints: Qt.ImhUrlCharactersOnly
        leftPadding: 12
        rightPadding: 12
        Accessible.name: "Image URL (optional)"
        background: FieldBox { field: imageField }
    }

    FieldLabel { text: "Display Order" }
    TextField {
        id: orderField
        objectName: "articleOrder"
        width: form.width
        height: 48
        text: form.article && form.article.order !== undefined ? String(form.article.order) : "0"
        color: AppColors.textPrimary
        inputMethodHints: Qt.ImhDigitsOnly
        leftPadding: 12
        rightPadding: 12
        Accessible.name: "Display Order"
        background: FieldBox { field: orderField }
    }

    Item {
        width: form.width
        height: 44
        AppText { anchors.verticalCenter: parent.verticalCenter; text: "Published"; style: AppTextStyle.text15SemiBold.textPrimary }
        Switch {
            id: publishedSwitch
            objectName: "articlePublished"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            focusPolicy: Qt.StrongFocus
            checked: form.article ? form.article.isPublished !== false : true
            Accessible.name: "Published"
            palette.highlight: AppColors.brandGreen
        }
    }

    CustomButton {
        objectName: "saveArticle"
        width: parent.width
        height: 48
        label: form.editing ? "Update Article" : "Create Article"
        isLoading: form.articles ? form.articles.saving : false
        onPressed: form.submit()
    }
}
