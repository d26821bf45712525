#pragma once

#include "features/trading_journal/journalrecord.h"
#include "market/models/stockmodel.h"

#include <QList>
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

Q_MOC_INCLUDE("features/trading_journal/journalnotifier.h")
Q_MOC_INCLUDE("market/notifiers/stocknotifier.h")

namespace tessaron {

class StockNotifier;
class TradingJournalNotifier;

// What the editor shows of the position its fields describe; numbers are
// exact and unrounded, each view formats them.
struct PositionSummary {
    Decimal units;
    Decimal capital;
    Decimal fees;
    Decimal wacc;
    Decimal pnl;
    Decimal pnlPercent;
    std::optional<Decimal> risk;
    std::optional<Decimal> reward;
    std::optional<Decimal> ratio;

    friend bool operator==(const PositionSummary &, const PositionSummary &) = default;
};

// One typed row's numbers, read by the editor's one rule.
struct EntryFigures {
    Decimal units;
    Decimal price;
};

// The summary of rows whose units and price are both above 0; charges are
// per entry. Stop and targets give risk, reward and their ratio.
PositionSummary positionSummary(
    const QList<EntryFigures> &entries, Decimal ltp, Decimal stop, const QList<Decimal> &targetPrices);

// One entry row of the editor: the texts as typed, the switches and what the
// row carries from its loaded entry. Its figures are set by the editor.
class JournalEntryRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by JournalEditor")
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY textsChanged)
    Q_PROPERTY(QString priceText READ priceText WRITE setPriceText NOTIFY textsChanged)
    Q_PROPERTY(QString unitsText READ unitsText WRITE setUnitsText NOTIFY textsChanged)
    Q_PROPERTY(QString noteText READ noteText WRITE setNoteText NOTIFY noteChanged)
    Q_PROPERTY(bool noteOpen READ noteOpen WRITE setNoteOpen NOTIFY noteChanged)
    Q_PROPERTY(bool alert READ alert WRITE setAlert NOTIFY alertChanged)
    Q_PROPERTY(QVariantMap figures READ figures NOTIFY figuresChanged)
public:
    explicit JournalEntryRow(QObject *parent = nullptr) : QObject(parent) { }
    void loadFrom(const BuyingEntry &entry);

    const QString &amountText() const { return m_amount; }
    const QString &priceText() const { return m_price; }
    const QString &unitsText() const { return m_units; }
    const QString &noteText() const { return m_note; }
    bool noteOpen() const { return m_noteOpen; }
    bool alert() const { return m_alert; }
    void setAmountText(const QString &text);
    void setPriceText(const QString &text);
    void setUnitsText(const QString &text);
    void setNoteText(const QString &text);
    void setNoteOpen(bool open);
    void setAlert(bool on);

    Decimal amount() const { return journalNumber(m_amount); }
    Decimal price() const { return journalNumber(m_price); }
    Decimal units() const { return journalNumber(m_units); }
    const QString &alertKey() const { return m_alertKey; }
    const QString &alertDirection() const { return m_alertDirection; }
    Decimal loadedPrice() const { return m_loadedPrice; }
    qint64 suggested() const { return m_suggested; }

    const QVariantMap &figures() const { return m_figures; }
    void setFigures(QVariantMap figures, qint64 suggested);

Q_SIGNALS:
    void textsChanged();
    void noteChanged();
    void alertChanged();
    void figuresChanged();

private:
    QString m_amount, m_price, m_units, m_note;
    bool m_noteOpen = false;
    bool m_alert = false;
    QString m_alertKey;
    QString m_alertDirection;
    Decimal m_loadedPrice;
    qint64 m_suggested = 0;
    QVariantMap m_figures;
};

class JournalTargetRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by JournalEditor")
    Q_PROPERTY(QString priceText READ priceText WRITE setPriceText NOTIFY textsChanged)
    Q_PROPERTY(QString unitsText READ unitsText WRITE setUnitsText NOTIFY textsChanged)
    Q_PROPERTY(QString noteText READ noteText WRITE setNoteText NOTIFY noteChanged)
    Q_PROPERTY(bool noteOpen READ noteOpen WRITE setNoteOpen NOTIFY noteChanged)
    Q_PROPERTY(bool alert READ alert WRITE setAlert NOTIFY alertChanged)
    Q_PROPERTY(QVariantMap figures READ figures NOTIFY figuresChanged)
public:
    explicit JournalTargetRow(QObject *parent = nullptr) : QObject(parent) { }
    void loadFrom(const SellingTarget &target);

    const QString &priceText() const { return m_price; }
    const QString &unitsText() const { return m_units; }
    const QString &noteText() const { return m_note; }
    bool noteOpen() const { return m_noteOpen; }
    bool alert() const { return m_alert; }
    void setPriceText(const QString &text);
    void setUnitsText(const QString &text);
    void setNoteText(const QString &text);
    void setNoteOpen(bool open);
    void setAlert(bool on);

    Decimal price() const { return journalNumber(m_price); }
    Decimal units() const { return journalNumber(m_units); }
    const QString &alertKey() const { return m_alertKey; }

    const QVariantMap &figures() const { return m_figures; }
    void setFigures(QVariantMap figures);

Q_SIGNALS:
    void textsChanged();
    void noteChanged();
    void alertChanged();
    void figuresChanged();

private:
    QString m_price, m_units, m_note;
    bool m_noteOpen = false;
    bool m_alert = false;
    QString m_alertKey;
    QVariantMap m_figures;
};

// The state of the journal editor that both layouts draw: the stock, title,
// one to five entries and targets, the stop levels and their switches, the
// figures of the position, and the save. Every figure is worked out again
// from the texts after each edit of an amount, price, units or stop field.
class JournalEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::TradingJournalNotifier *notifier READ notifier WRITE setNotifier NOTIFY notifierChanged)
    // Read once, when the journal is loaded.
    Q_PROPERTY(tessaron::StockNotifier *stocks READ stocks WRITE setStocks NOTIFY notifierChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY loaded)
    Q_PROPERTY(int loadedStatus READ loadedStatus NOTIFY loaded)
    Q_PROPERTY(QString savedText READ savedText NOTIFY loaded)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY stockChanged)
    Q_PROPERTY(QString stockName READ stockName NOTIFY stockChanged)
    Q_PROPERTY(double ltp READ ltpValue NOTIFY stockChanged)
    Q_PROPERTY(double changePercent READ changePercent NOTIFY stockChanged)
    Q_PROPERTY(QString ltpText READ ltpText NOTIFY stockChanged)
    Q_PROPERTY(QList<QObject *> entries READ entries NOTIFY rowsChanged)
    Q_PROPERTY(QList<QObject *> targets READ targets NOTIFY rowsChanged)
    Q_PROPERTY(QString stopLossText READ stopLossText WRITE setStopLossText NOTIFY stopsChanged)
    Q_PROPERTY(QString trailingText READ trailingText WRITE setTrailingText NOTIFY stopsChanged)
    Q_PROPERTY(bool stopLossAlert READ stopLossAlert WRITE setStopLossAlert NOTIFY stopsChanged)
    Q_PROPERTY(bool trailingAlert READ trailingAlert WRITE setTrailingAlert NOTIFY stopsChanged)
    Q_PROPERTY(QVariantMap summary READ summaryTexts NOTIFY summaryChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
public:
    static constexpr int MaxRows = 5;

    explicit JournalEditor(QObject *parent = nullptr);
    ~JournalEditor() override;

    TradingJournalNotifier *notifier() const;
    void setNotifier(TradingJournalNotifier *notifier);
    StockNotifier *stocks() const;
    void setStocks(StockNotifier *stocks);
    // Loads the route's journal to edit (a TradingJournalModel), or none to
    // create one, against the stock list as it stands; once per editor.
    Q_INVOKABLE void start(const QVariant &journal);
    // Loads the journal to edit (none: a new one); once per editor.
    void load(const std::optional<TradingJournalModel> &journal, const QList<StockModel> &liveStocks);

    bool editing() const { return m_loaded.has_value(); }
    int loadedStatus() const { return m_loaded ? int(m_loaded->status) : -1; }
    QString savedText() const;
    const QString &title() const { return m_title; }
    void setTitle(const QString &title);
    const QString &symbol() const { return m_symbol; }
    const QString &stockName() const { return m_stockName; }
    Decimal ltp() const { return m_ltp; }
    double ltpValue() const { return m_ltp.toDouble(); }
    double changePercent() const { return m_changePercent; }
    QString ltpText() const;
    QList<QObject *> entries() const;
    QList<QObject *> targets() const;
    const QList<JournalEntryRow *> &entryRows() const { return m_entries; }
    const QList<JournalTargetRow *> &targetRows() const { return m_targets; }
    const QString &stopLossText() const { return m_stopLoss; }
    const QString &trailingText() const { return m_trailing; }
    bool stopLossAlert() const { return m_stopLossAlert; }
    bool trailingAlert() const { return m_trailingAlert; }
    void setStopLossText(const QString &text);
    void setTrailingText(const QString &text);
    void setStopLossAlert(bool on);
    void setTrailingAlert(bool on);
    const PositionSummary &summary() const { return m_summary; }
    QVariantMap summaryTexts() const;
    bool saving() const { return m_saving; }

    // The chosen stock (a StockModel from the search or the picker): empty
    // entry prices take its LTP.
    Q_INVOKABLE void chooseStock(const QVariant &stock);
    void chooseStock(const StockModel &stock);
    Q_INVOKABLE void addEntry();
    Q_INVOKABLE void addTarget();
    Q_INVOKABLE void removeEntry(QObject *row);
    Q_INVOKABLE void removeTarget(QObject *row);
    // Writes the row's suggested quantity into its shares.
    Q_INVOKABLE void useSuggested(QObject *row);
    // Every figure again from the texts.
    void recompute();

    // Settles with {ok, message, switchToEntry}: ok with the success
    // sentence once saved (the page closes), else the error sentence.
    Q_INVOKABLE QCoro::QmlTask save(bool asDraft);
    QCoro::Task<QVariantMap> saveTask(bool asDraft);

Q_SIGNALS:
    void notifierChanged();
    void loaded();
    void titleChanged();
    void stockChanged();
    void rowsChanged();
    void stopsChanged();
    void summaryChanged();
    void savingChanged();

private:
    JournalEntryRow *makeEntry();
    JournalTargetRow *makeTarget();
    void setSaving(bool saving);

    QPointer<TradingJournalNotifier> m_notifier;
    QPointer<StockNotifier> m_stocks;
    bool m_didLoad = false;
    std::optional<TradingJournalModel> m_loaded;
    QString m_title;
    QString m_symbol;
    QString m_stockName;
    Decimal m_ltp;
    double m_changePercent = 0;
    QList<JournalEntryRow *> m_entries;
    QList<JournalTargetRow *> m_targets;
    QString m_stopLoss;
    QString m_trailing;
    bool m_stopLossAlert = false;
    bool m_trailingAlert = false;
    PositionSummary m_summary;
    bool m_saving = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The success sentence of a save by button, alerts and the notifier's answer.
QString journalSaveMessage(bool asDraft, bool hasAlerts, bool alertsInStep);

} // namespace tessaron
