#pragma once

#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "core/state/latestcall.h"
#include "market/depository_import/fileimportservice.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include <qcoroqmltask.h>

namespace tessaron {

// One new row of the review, as the sheet draws it.
struct FileImportRowView {
    Q_GADGET
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString badge MEMBER badge)
    Q_PROPERTY(bool gainBadge MEMBER gainBadge)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString firstLine MEMBER firstLine)
    Q_PROPERTY(QString secondLine MEMBER secondLine)
    Q_PROPERTY(bool needsPrice MEMBER needsPrice)
public:
    int index = 0; // in the preview's rows
    QString symbol;
    QString badge; // "BUY", "IPO", "RIGHTS", "SELL", "BONUS", "DIV"
    bool gainBadge = true;
    QString detail; // "10 units · 5 Jan 2025"
    QString firstLine;
    QString secondLine;
    bool needsPrice = false;

    bool operator==(const FileImportRowView &) const = default;
};

// The steps of the file import sheet, from the pick to the write: what each
// step shows, and the commands that move between them. Whatever was started
// runs to its end when the sheet goes; its result is then dropped.
class FileImportSheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from FileImportSheetWatch")
    Q_PROPERTY(QString portfolioId MEMBER m_portfolioId NOTIFY changed)
    Q_PROPERTY(QString portfolioName MEMBER m_portfolioName NOTIFY changed)
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString busyLabel READ busyLabel NOTIFY changed)
    Q_PROPERTY(QString errorTitle READ errorTitle NOTIFY changed)
    Q_PROPERTY(QString errorHint READ errorHint NOTIFY changed)
    Q_PROPERTY(QString fileName READ fileName NOTIFY changed)
    Q_PROPERTY(QString fileLine READ fileLine NOTIFY changed)
    Q_PROPERTY(QString duplicateNote READ duplicateNote NOTIFY changed)
    Q_PROPERTY(QString blockedNote READ blockedNote NOTIFY changed)
    Q_PROPERTY(QStringList notes READ notes NOTIFY changed)
    Q_PROPERTY(QString countLine READ countLine NOTIFY changed)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    Q_PROPERTY(QString skippedLine READ skippedLine NOTIFY changed)
    Q_PROPERTY(QString primaryLabel READ primaryLabel NOTIFY changed)
    Q_PROPERTY(bool primaryEnabled READ primaryEnabled NOTIFY changed)
    Q_PROPERTY(QStringList conflictMessages READ conflictMessages NOTIFY changed)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
public:
    enum class Phase { Picking, Reading, Review, Confirm, Saving, Failed };

    explicit FileImportSheetState(FileImportService &service, QObject *parent = nullptr);

    Phase phaseValue() const { return m_phase; }
    QString phase() const;
    bool busy() const { return m_busy; }
    QString title() const;
    QString subtitle() const;
    QString busyLabel() const;
    const QString &errorTitle() const { return m_errorTitle; }
    QString errorHint() const;
    QString fileName() const;
    QString fileLine() const;
    QString duplicateNote() const;
    QString blockedNote() const;
    QStringList notes() const;
    QString countLine() const;
    QString totalText() const;
    QString skippedLine() const;
    QString primaryLabel() const;
    bool primaryEnabled() const;
    QStringList conflictMessages() const;
    GadgetList<FileImportRowView> *rows() { return &m_rows; }
    const std::optional<FileImportPreview> &preview() const { return m_preview; }

    // The pick and the read of a file; nothing while one runs. A cancelled
    // pick asks the sheet to close.
    Q_INVOKABLE QCoro::QmlTask pick();
    // To the confirmation when the file adds to hand entries, else the write.
    Q_INVOKABLE QCoro::QmlTask continueFromReview();
    Q_INVOKABLE QCoro::QmlTask save();
    Q_INVOKABLE void goBack();
    // The price editor's first text: the row's price to 2 places, if any.
    Q_INVOKABLE QString priceText(int index) const;
    // A typed price above 0 becomes the row's price; anything else changes nothing.
    Q_INVOKABLE bool enterPrice(int index, const QString &text);

    // The commands as tasks, for C++ callers and tests.
    QCoro::Task<> runPick();
    QCoro::Task<> runContinue();
    QCoro::Task<> runSave();

    // "Added 12 entries to Growth Fund." or "Nothing new to add.".
    static QString savedMessage(int count, const QString &portfolioName);

Q_SIGNALS:
    void changed();
    void closeRequested();
    // The write is done; the sheet closes and announces it.
    void saved(const QString &message);
    // Haptics where the platform has them.
    void mediumImpact();
    void selectionClick();

private:
    QCoro::Task<std::optional<FileImportPreview>> pickAndRead(QString portfolioId);
    void setPhase(Phase phase);
    void fail(const QString &title, const std::optional<QString> &hint);
    void publishRows();

    FileImportService &m_service;
    QString m_portfolioId;
    QString m_portfolioName;
    Phase m_phase = Phase::Picking;
    bool m_busy = false;
    std::optional<FileImportPreview> m_preview;
    QString m_errorTitle;
    std::optional<QString> m_errorHint;
    GadgetList<FileImportRowView> m_rows {&FileImportRowView::index};
    LatestCall m_read;
    LatestCall m_write;
};

} // namespace tessaron
