#pragma once

#include "features/feedback/feedbackimage.h"
#include "features/feedback/feedbackrecord.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include <qcoroqmltask.h>

namespace tessaron {

class FeedbackServices;

// The feedback form: a star rating, then an optional message and screenshot,
// sent once as one feedback and then thanked for. On the page its source is
// "page"; in the sheet it takes the sheet's source, screen and screenshot.
// A failed send keeps everything and the next send reuses its feedback id;
// another screenshot takes a new one.
class FeedbackFlowState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::FeedbackServices *services READ services WRITE setServices NOTIFY servicesChanged)
    // True in the sheet: source, screen and screenshot come from it.
    Q_PROPERTY(bool inSheet READ inSheet WRITE setInSheet NOTIFY servicesChanged)
    Q_PROPERTY(int rating READ rating NOTIFY changed)
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY changed)
    Q_PROPERTY(QString source READ sourceName NOTIFY servicesChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY changed)
    Q_PROPERTY(QUrl imageUrl READ imageUrl NOTIFY changed)
    Q_PROPERTY(bool picking READ picking NOTIFY changed)
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)
    Q_PROPERTY(bool sent READ sent NOTIFY changed)
    Q_PROPERTY(bool dirty READ dirty NOTIFY dirtyChanged)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool canAttach READ canAttach NOTIFY changed)
    Q_PROPERTY(QString feedbackId READ feedbackId NOTIFY changed)
public:
    explicit FeedbackFlowState(QObject *parent = nullptr);
    ~FeedbackFlowState() override;

    FeedbackServices *services() const { return m_services; }
    void setServices(FeedbackServices *services);
    bool inSheet() const { return m_inSheet; }
    void setInSheet(bool inSheet);

    int rating() const { return m_rating; }
    const QString &message() const { return m_message; }
    void setMessage(const QString &message);
    FeedbackSource source() const;
    QString sourceName() const { return feedbackSourceName(source()); }
    bool hasImage() const { return m_image.has_value(); }
    QUrl imageUrl() const;
    bool picking() const { return m_picking; }
    bool submitting() const { return m_submitting; }
    bool sent() const { return m_sent; }
    bool dirty() const { return m_dirty; }
    const QString &error() const { return m_error; }
    bool canAttach();
    const QString &feedbackId() const { return m_feedbackId; }
    const std::optional<FeedbackImage> &image() const { return m_image; }

    Q_INVOKABLE void setRating(int rating);
    Q_INVOKABLE QCoro::QmlTask pickImage();
    Q_INVOKABLE void removeImage();
    Q_INVOKABLE QCoro::QmlTask submit();
    // A screenshot from elsewhere (a test, a drop): as if picked.
    void attach(std::optional<FeedbackImage> image);

    static QString titleFor(int rating);
    static UserFeedbackType typeFor(int rating);
    Q_INVOKABLE static QString hintFor(int rating);
    // The first known failure word in the text, else "other".
    static QString failureReason(const QString &text);

    QCoro::Task<> pickTask();
    QCoro::Task<> submitTask();

Q_SIGNALS:
    void servicesChanged();
    void changed();
    void dirtyChanged();
    void submittingChanged();
    void submitted(bool hasImage, bool hasText, int rating);

private:
    void takeSheetInputs();
    void onChanged();
    void setSubmitting(bool submitting);

    QPointer<FeedbackServices> m_services;
    bool m_inSheet = false;
    int m_rating = 0;
    QString m_message;
    std::optional<FeedbackImage> m_image;
    std::optional<FeedbackImage> m_initialImage;
    std::optional<QString> m_screen;
    std::optional<FeedbackSource> m_sheetSource;
    bool m_picking = false;
    bool m_submitting = false;
    bool m_sent = false;
    bool m_dirty = false;
    QString m_error;
    QString m_feedbackId;
    std::optional<bool> m_canAttach;
};

} // namespace tessaron
