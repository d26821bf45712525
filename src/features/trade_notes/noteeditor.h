#pragma once

#include "features/trade_notes/noterecord.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

class NotesNotifier;
struct StockModel;

// The note editor's state, shared by the phone and the desk form: the
// texts, the chosen stock and the completion flag, loaded from the route's
// note (or empty for a new one), and the one way to save them.
class NoteEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::NotesNotifier *notifier READ notifier WRITE setNotifier NOTIFY changed)
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY changed)
    Q_PROPERTY(bool completed MEMBER m_completed NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QString stockName READ stockName NOTIFY changed)
    Q_PROPERTY(QString avatar READ avatar NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    // The fields' messages after the last save attempt ("" when fine).
    Q_PROPERTY(QString titleError READ titleError NOTIFY changed)
    Q_PROPERTY(QString descriptionError READ descriptionError NOTIFY changed)
public:
    explicit NoteEditor(QObject *parent = nullptr);
    ~NoteEditor() override { *m_alive = false; }

    NotesNotifier *notifier() const { return m_notifier; }
    void setNotifier(NotesNotifier *notifier);
    bool editing() const { return m_loaded.has_value(); }
    QString symbol() const { return m_stock ? m_stock->symbol : QString(); }
    QString stockName() const { return m_stock ? m_stock->name : QString(); }
    QString avatar() const { return noteAvatarText(symbol()); }
    bool saving() const { return m_saving; }
    QString titleError() const { return m_titleError; }
    QString descriptionError() const { return m_descriptionError; }

    // The route's note (a NoteModel) or nothing for a new note.
    Q_INVOKABLE void start(const QVariant &note);
    // A market StockModel from either picker; anything else changes nothing.
    Q_INVOKABLE void chooseStock(const QVariant &stock);
    void chooseStock(const StockModel &stock);
    // Settles with {ok, message}: message "" when nothing was tried (already
    // saving or a field is invalid: see the field errors).
    Q_INVOKABLE QCoro::QmlTask save();
    QCoro::Task<QVariantMap> saveTask();

Q_SIGNALS:
    void changed();

private:
    QPointer<NotesNotifier> m_notifier;
    std::optional<NoteModel> m_loaded;
    std::optional<NoteStock> m_stock;
    QString m_title;
    QString m_description;
    bool m_completed = false;
    bool m_saving = false;
    QString m_titleError;
    QString m_descriptionError;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tessaron
