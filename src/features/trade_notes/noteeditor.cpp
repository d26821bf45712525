#include "features/trade_notes/noteeditor.h"

#include "features/scanner_kit/deskstockpicker.h"
#include "features/trade_notes/notesnotifier.h"
#include "market/models/stockmodel.h"

namespace tessaron {

NoteEditor::NoteEditor(QObject *parent) : QObject(parent) { }

void NoteEditor::setNotifier(NotesNotifier *notifier)
{
    if (m_notifier == notifier)
        return;
    m_notifier = notifier;
    Q_EMIT changed();
}

void NoteEditor::start(const QVariant &note)
{
    if (note.metaType() != QMetaType::fromType<NoteModel>())
        return;
    const NoteModel loaded = note.value<NoteModel>();
    m_loaded = loaded;
    m_title = loaded.title;
    m_description = loaded.description;
    m_stock = NoteStock {loaded.stockSymbol, loaded.stockName};
    m_completed = loaded.isCompleted;
    Q_EMIT changed();
}

void NoteEditor::chooseStock(const QVariant &stock)
{
    if (stock.metaType() == QMetaType::fromType<StockModel>())
        chooseStock(stock.value<StockModel>());
}

void NoteEditor::chooseStock(const StockModel &stock)
{
    m_stock = NoteStock {stock.symbol, deskStockDisplayName(stock)};
    Q_EMIT changed();
}

QCoro::QmlTask NoteEditor::save()
{
    return saveTask();
}

QCoro::Task<QVariantMap> NoteEditor::saveTask()
{
    const auto outcome = [](bool ok, const QString &message) {
        return QVariantMap {{QStringLiteral("ok"), ok}, {QStringLiteral("message"), message}};
    };
    if (m_saving)
        co_return outcome(false, QString());
    const QString title = m_title.trimmed();
    const QString description = m_description.trimmed();
    m_titleError = title.isEmpty() ? QStringLiteral("Please enter a title") : QString();
    m_descriptionError = description.isEmpty() ? QStringLiteral("Please enter a description") : QString();
    Q_EMIT changed();
    if (!m_titleError.isEmpty() || !m_descriptionError.isEmpty())
        co_return outcome(false, QString());
    if (!m_stock)
        co_return outcome(false, QStringLiteral("Please select a stock"));
    if (!m_notifier)
        co_return outcome(false, QStringLiteral("Error saving note: the notes are not ready"));

    m_saving = true;
    Q_EMIT changed();
    const std::shared_ptr<bool> alive = m_alive;
    QPointer<NotesNotifier> notifier = m_notifier;
    QVariantMap result;
    try {
        if (m_loaded) {
            NoteModel note = *m_loaded;
            note.stockSymbol = m_stock->symbol;
            note.stockName = m_stock->name;
            note.title = title;
            note.description = description;
            note.isCompleted = m_completed;
            note.updatedAt = QDateTime::currentDateTimeUtc();
            co_await notifier->updateNote(note);
            result = outcome(true, QStringLiteral("Note updated successfully"));
        } else {
            const NoteModel note = NoteModel::create(
                m_stock->symbol, m_stock->name, title, description, m_completed, QDateTime::currentDateTimeUtc());
            co_await notifier->addNote(note);
            result = outcome(true, QStringLiteral("Note created successfully"));
        }
    } catch (const std::exception &error) {
        result = outcome(false, QStringLiteral("Error saving note: ") + QString::fromUtf8(error.what()));
    }
    if (*alive) {
        m_saving = false;
        Q_EMIT changed();
    }
    co_return result;
}

} // namespace tessaron

#include "moc_noteeditor.cpp"
