import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The branded frame of a shared picture: the product's logo and name above
// the card, an invitation with the web address and a QR code of it below. It
// reads the palette when rendered, so the picture follows the current theme.
Rectangle {
    id: frame

    property string brandName
    property string title
    property string symbol
    property string link
    property Component card

    readonly property color brandGreen: AppColors.brandGreen

    implicitHeight: column.implicitHeight
    color: AppColors.background

    Column {
        id: column
        width: frame.width

        // Header: logo, brand name and title; the symbol on the right.
        Item {
            width: column.width
            implicitHeight: headerRow.implicitHeight + 2 * DesignMetrics.w(14)

            Canvas {
                id: headerWash
                anchors.fill: parent
                onPaint: {
                    const ctx = getContext("2d")
                    const wash = ctx.createLinearGradient(0, 0, width, height)
                    wash.addColorStop(0, AppColors.withOpacityFactor(frame.brandGreen, 0.16))
                    wash.addColorStop(1, AppColors.background)
                    ctx.fillStyle = wash
                    ctx.fillRect(0, 0, width, height)
                }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: AppColors.withOpacityFactor(frame.brandGreen, 0.3)
            }

            Item {
                id: headerRow
                x: DesignMetrics.w(16)
                y: DesignMetrics.w(14)
                width: parent.width - 2 * DesignMetrics.w(16)
                implicitHeight: Math.max(logo.height, brandColumn.implicitHeight, symbolColumn.implicitHeight)

                // The asset's own corners are rounded (radius 9 of 34).
                Image {
                    id: logo
                    anchors.verticalCenter: parent.verticalCenter
                    width: DesignMetrics.w(34)
                    height: width
                    source: "qrc:/qt/qml/Tessaron/Kit/assets/tessaron_logo.png"
                    sourceSize: Qt.size(width * 3, height * 3)
                    fillMode: Image.PreserveAspectCrop
                    smooth: true
                    mipmap: true
                }

                Column {
                    id: brandColumn
                    anchors.left: logo.right
                    anchors.leftMargin: DesignMetrics.w(10)
                    anchors.right: symbolColumn.left
                    anchors.rightMargin: DesignMetrics.w(8)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: DesignMetrics.w(2)

                    AppText {
                        width: parent.width
                        elide: Text.ElideRight
                        text: frame.brandName
                        style: AppTextStyle.text15SemiBold.textPrimary
                    }
                    AppText {
                        width: parent.width
                        elide: Text.ElideRight
                        visible: frame.title.length > 0
                        text: frame.title
                        style: AppTextStyle.text11Medium.color(frame.brandGreen)
                    }
                }

                Column {
                    id: symbolColumn
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: frame.symbol.length > 0
                    width: visible ? Math.max(symbolText.implicitWidth, marketText.implicitWidth) : 0
                    spacing: DesignMetrics.w(2)

                    AppText {
                        id: symbolText
                        anchors.right: parent.right
                        text: frame.symbol
                        style: AppTextStyle.text15Bold.textPrimary
                    }
                    AppText {
                        id: marketText
                        anchors.right: parent.right
                        text: "NEPSE"
                        style: AppTextStyle.text10Medium.textTertiary.letterSpacing(1.0)
                    }
                }
            }
        }

        Loader {
            width: column.width
            sourceComponent: frame.card
        }

        // Footer: the invitation and the address, the QR code on the right.
        Rectangle {
            width: column.width
            implicitHeight: footerRow.implicitHeight + DesignMetrics.w(14) + DesignMetrics.w(16)
            color: AppColors.card

            Rectangle {
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 1
                color: AppColors.withOpacityFactor(frame.brandGreen, 0.3)
            }

            Row {
                id: footerRow
                x: DesignMetrics.w(16)
                y: DesignMetrics.w(14)
                width: parent.width - 2 * DesignMetrics.w(16)
                spacing: DesignMetrics.w(12)

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: footerRow.width - qrBox.width - footerRow.spacing

                    Row {
                        spacing: DesignMetrics.w(6)
                        AppIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "trending-up"
                            size: DesignMetrics.sp(15)
                            color: frame.brandGreen
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Get " + frame.brandName
                            style: AppTextStyle.text14SemiBold.textPrimary
                        }
                    }
                    Item { width: 1; height: DesignMetrics.w(6) }
                    AppText {
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: "NEPSE technicals, signals & more"
                        style: AppTextStyle.text11Regular.textSecondary
                    }
                    Item { width: 1; height: DesignMetrics.w(4) }
                    AppText {
                        width: parent.width
                        elide: Text.ElideRight
                        text: BrandedShare.displayUrl(frame.link)
                        style: AppTextStyle.text11SemiBold.color(frame.brandGreen)
                    }
                }

                Rectangle {
                    id: qrBox
                    anchors.verticalCenter: parent.verticalCenter
                    width: qr.width + 2 * DesignMetrics.w(4)
                    height: width
                    radius: DesignMetrics.w(10)
                    color: "white"

                    StyledQrCode {
                        id: qr
                        anchors.centerIn: parent
                        width: DesignMetrics.w(78)
                        height: width
                        padding: DesignMetrics.w(2)
                        text: frame.link
                        color: frame.brandGreen
                    }
                }
            }
        }
    }
}
