#pragma once

#include "core/state/gadgetlist.h"
#include "features/trade_notes/noterecord.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

#include <qcoroqmltask.h>
#include <qcorotask.h>

Q_MOC_INCLUDE("features/trade_notes/notesnotifier.h")
Q_MOC_INCLUDE("market/notifiers/stocknotifier.h")

namespace tessaron {

class NotesNotifier;
class StockNotifier;
struct StockModel;

// One row of the desk notes list, its texts as a reader sees them.
struct DeskNoteRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString firstLine MEMBER firstLine)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString when MEMBER when)
    Q_PROPERTY(bool done MEMBER done)
public:
    QString id;
    QString title;
    QString firstLine;
    QString symbol;
    QString when;
    bool done = false;
    bool operator==(const DeskNoteRow &) const = default;
};

namespace desknotes {
enum class Filter { all, open, done };
// Newest change first.
QList<NoteModel> sorted(QList<NoteModel> notes);
// The sorted notes a filter, a stock and a search leave.
QList<NoteModel> visible(const QList<NoteModel> &notes, Filter filter, const QString &stock, const QString &query);
// The first line that is not blank, trimmed.
QString firstLine(const QString &text);
// "3:05 PM", "Yesterday", "Mar 2" or "Mar 2, 2025" by the Nepal day of `time`
// against `now`; with the time after the day when asked ("Today, 3:05 PM").
QString when(const QDateTime &time, const QDateTime &now, bool withTime = false);
// Each stock with its number of notes, most first, then by symbol.
QList<std::pair<QString, int>> stockCounts(const QList<NoteModel> &notes);
} // namespace desknotes

// The desktop notes page: the list a filter, a stock and a search leave,
// the shown note, the side pane's counts, and the inline editor with its
// rule for unsaved changes. A list once shown stays while the notes reload.
class DeskNotesModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::NotesNotifier *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(tessaron::StockNotifier *stocks READ stocks WRITE setStocks NOTIFY sourceChanged)
    // 0 all, 1 open, 2 done.
    Q_PROPERTY(int filter READ filter WRITE setFilter NOTIFY listChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY listChanged)
    Q_PROPERTY(QString stockFilter READ stockFilter WRITE setStockFilter NOTIFY listChanged)
    Q_PROPERTY(QString selectedId READ selectedId WRITE setSelectedId NOTIFY listChanged)
    Q_PROPERTY(bool hasList READ hasList NOTIFY listChanged)
    Q_PROPERTY(int total READ total NOTIFY listChanged)
    Q_PROPERTY(int shown READ shown NOTIFY listChanged)
    Q_PROPERTY(QString shownId READ shownId NOTIFY listChanged)
    // The reading view's texts (markup out); the editor keeps the stored ones.
    Q_PROPERTY(QVariantMap shownNote READ shownNote NOTIFY listChanged)
    Q_PROPERTY(QVariantList counts READ counts NOTIFY listChanged)
    Q_PROPERTY(QVariantList stockCounts READ stockCountList NOTIFY listChanged)
    Q_PROPERTY(QStringList stockSymbols READ stockSymbols NOTIFY listChanged)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)

    Q_PROPERTY(bool editing READ editing NOTIFY editorChanged)
    Q_PROPERTY(bool isNew READ isNew NOTIFY editorChanged)
    Q_PROPERTY(QString editedId READ editedId NOTIFY editorChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY editorChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY editorChanged)
    Q_PROPERTY(QString editorStock READ editorStock NOTIFY editorChanged)
    Q_PROPERTY(QString editorStockName READ editorStockName NOTIFY editorChanged)
    Q_PROPERTY(bool editorDone READ editorDone WRITE setEditorDone NOTIFY editorChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY editorChanged)
    Q_PROPERTY(bool showErrors READ showErrors NOTIFY editorChanged)
    Q_PROPERTY(QString titleError READ titleError NOTIFY editorChanged)
    Q_PROPERTY(QString bodyError READ bodyError NOTIFY editorChanged)
    Q_PROPERTY(bool stockError READ stockError NOTIFY editorChanged)
    Q_PROPERTY(bool dirty READ dirty NOTIFY editorChanged)
public:
    explicit DeskNotesModel(QObject *parent = nullptr);
    ~DeskNotesModel() override;

    NotesNotifier *source() const;
    void setSource(NotesNotifier *source);
    StockNotifier *stocks() const;
    void setStocks(StockNotifier *stocks);
    // The notes and stocks as they stand (tests, or the sources).
    void setLists(const QList<NoteModel> &notes, bool loaded, const QList<StockModel> &stocks);
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

    int filter() const { return int(m_filter); }
    void setFilter(int filter);
    const QString &query() const { return m_query; }
    void setQuery(const QString &query);
    const QString &stockFilter() const { return m_stockFilter; }
    void setStockFilter(const QString &symbol);
    const QString &selectedId() const { return m_selectedId; }
    void setSelectedId(const QString &id);

    bool hasList() const { return m_hasList; }
    int total() const { return int(m_notes.size()); }
    int shown() const { return int(m_visible.size()); }
    QString shownId() const;
    QVariantMap shownNote() const;
    QVariantList counts() const;
    QVariantList stockCountList() const;
    QStringList stockSymbols() const;
    GadgetListModel *rows() { return &m_rows; }

    // The arrow keys: the visible note `step` rows from the shown one; its
    // index, -1 when no note is visible.
    Q_INVOKABLE int moveSelection(int step);
    Q_INVOKABLE void clearFilters();
    // The name to show for a preset stock.
    Q_INVOKABLE QString nameFor(const QString &symbol) const;

    bool editing() const { return m_editing; }
    bool isNew() const { return m_editing && !m_edited; }
    QString editedId() const { return m_edited ? m_edited->id : QString(); }
    const QString &title() const { return m_title; }
    void setTitle(const QString &title);
    const QString &text() const { return m_text; }
    void setText(const QString &text);
    QString editorStock() const { return m_editorStock.value_or(QString()); }
    QString editorStockName() const { return m_editorStockName.value_or(QString()); }
    bool editorDone() const { return m_editorDone; }
    void setEditorDone(bool done);
    bool saving() const { return m_saving; }
    bool showErrors() const { return m_showErrors; }
    QString titleError() const;
    QString bodyError() const;
    bool stockError() const { return m_showErrors && !m_editorStock; }
    // Whether closing the editor would lose something.
    bool dirty() const;

    // The page asks before calling these when dirty.
    Q_INVOKABLE void startNew();
    Q_INVOKABLE void startEdit(const QString &id);
    Q_INVOKABLE void closeEditor();
    // A StockModel from the picker.
    Q_INVOKABLE void chooseStock(const QVariant &stock);
    // Settles with {outcome, message, focus}: outcome "busy", "invalid" (focus
    // names what to fill: "stock", "title" or "text"), "saved" or "failed".
    Q_INVOKABLE QCoro::QmlTask save();
    QCoro::Task<QVariantMap> saveTask();

Q_SIGNALS:
    void sourceChanged();
    void listChanged();
    void editorChanged();

private:
    void readSources();
    enum class Rows { diffed, anew };
    void rebuild(Rows anew = Rows::diffed);

    QPointer<NotesNotifier> m_source;
    QPointer<StockNotifier> m_stocks;
    QMetaObject::Connection m_sourceConnection;
    QMetaObject::Connection m_stocksConnection;
    std::function<QDateTime()> m_now;
    QList<NoteModel> m_notes;
    QList<NoteModel> m_visible;
    QList<StockModel> m_stockList;
    bool m_hasList = false;
    desknotes::Filter m_filter = desknotes::Filter::all;
    QString m_query;
    QString m_stockFilter;
    QString m_selectedId;
    GadgetList<DeskNoteRow> m_rows {&DeskNoteRow::id};

    bool m_editing = false;
    std::optional<NoteModel> m_edited;
    QString m_title;
    QString m_text;
    std::optional<QString> m_editorStock;
    std::optional<QString> m_editorStockName;
    bool m_editorDone = false;
    bool m_saving = false;
    bool m_showErrors = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tessaron
