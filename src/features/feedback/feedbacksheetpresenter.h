#pragma once

#include "features/feedback/feedbackimage.h"
#include "features/feedback/feedbackprompt.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include <qcorotask.h>

namespace tessaron {

// The feedback sheet over every page: the gate asks for it here and waits,
// the sheet host in the root view draws it and answers how it closed.
class FeedbackSheetPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from FeedbackServicesWatch")
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(QString source READ sourceName NOTIFY openChanged)
    Q_PROPERTY(QString screen READ screen NOTIFY openChanged)
public:
    struct Request {
        std::optional<FeedbackImage> initialImage;
        QString screen;
        FeedbackSource source = FeedbackSource::prompt;
    };

    explicit FeedbackSheetPresenter(QObject *parent = nullptr) : QObject(parent) { }

    bool isOpen() const { return m_open; }
    QString sourceName() const { return feedbackSourceName(m_request.source); }
    FeedbackSource source() const { return m_request.source; }
    QString screen() const { return m_request.screen; }
    const std::optional<FeedbackImage> &initialImage() const { return m_request.initialImage; }

    // None when a sheet is already up; else how it closed (none: no result).
    QCoro::Task<std::optional<FeedbackPromptResult>> show(Request request);

    // The sheet's close: "submitted", "skipped" or "" for none.
    Q_INVOKABLE void finish(const QString &result);
    // The hosted form's accepted send.
    Q_INVOKABLE void noteSubmission(bool hasImage, bool hasText, int rating);
    const std::optional<FeedbackSubmissionNote> &lastSubmission() const { return m_lastSubmission; }
    void clearSubmission() { m_lastSubmission.reset(); }

Q_SIGNALS:
    void openChanged();
    void finished(const QString &result);

private:
    bool m_open = false;
    Request m_request;
    std::optional<FeedbackSubmissionNote> m_lastSubmission;
};

} // namespace tessaron
