#pragma once

#include "core/state/gadgetlist.h"
#include "core/state/loadphase.h"
#include "market/models/stockmodel.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

Q_MOC_INCLUDE("market/notifiers/stocknotifier.h")

namespace tessaron {

class Clock;
class ClockTimer;
class StockNotifier;

// The stock search of the search page, its picker sheet and the select-stock
// page, over the live list of `source`: the matches of `query` in list order,
// redone on every keystroke and every new list. With `logsSearches` on, one
// "stock_search" record is written per 500 ms pause in typing.
class StockSearchModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    // Its enums share value names: QML reads them by their enum's name only.
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(tessaron::StockNotifier *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY queryChanged)
    Q_PROPERTY(QString query READ query NOTIFY queryChanged)
    Q_PROPERTY(bool logsSearches READ logsSearches WRITE setLogsSearches NOTIFY logsSearchesChanged)
    Q_PROPERTY(tessaron::GadgetListModel *results READ results CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY resultsChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY resultsChanged)
    Q_PROPERTY(Content content READ content NOTIFY resultsChanged)
    Q_PROPERTY(PickerContent pickerContent READ pickerContent NOTIFY resultsChanged)
public:
    // What the search page and sheet show, decided by the list's phase
    // (loadPhase): a failed list with no stock known is Failed, never a
    // name that matches nothing.
    enum class Content { Loading, NoMatch, Results, NoStocks, Failed };
    Q_ENUM(Content)
    // What the select-stock page shows.
    enum class PickerContent { Nothing, Loading, Results, NoStocks, NoMatch, Failed };
    Q_ENUM(PickerContent)
    enum class ListState { Initial, Loading, Success, Error };

    using SearchLog = std::function<void(const QString &)>;

    explicit StockSearchModel(QObject *parent = nullptr);
    // Tests: the searches are logged through `log`, timed by `clock`.
    StockSearchModel(SearchLog log, std::shared_ptr<Clock> clock, QObject *parent = nullptr);
    ~StockSearchModel() override;

    void classBegin() override { }
    void componentComplete() override;

    StockNotifier *source() const;
    void setSource(StockNotifier *source);
    // The stock list as it stands (tests, or a source's state).
    void setStocks(ListState state, const QList<StockModel> &stocks);

    const QString &text() const { return m_text; }
    void setText(const QString &text);
    const QString &query() const { return m_query; }
    bool logsSearches() const { return m_logsSearches; }
    void setLogsSearches(bool logs);

    GadgetList<StockModel> *results() { return &m_results; }
    int count() const { return m_results.size(); }
    QString countText() const;
    Content content() const;
    PickerContent pickerContent() const;

Q_SIGNALS:
    void sourceChanged();
    void queryChanged();
    void logsSearchesChanged();
    void resultsChanged();

private:
    enum class Rows { diffed, anew };
    void readSource();
    void refilter(Rows rows = Rows::diffed);
    LoadPhase listPhase() const;
    void logLater(const QString &query);

    QPointer<StockNotifier> m_source;
    QMetaObject::Connection m_sourceConnection;
    ListState m_state = ListState::Initial;
    QList<StockModel> m_stocks;
    QString m_text;
    QString m_query;
    bool m_logsSearches = false;
    GadgetList<StockModel> m_results {&StockModel::symbol};
    SearchLog m_log;
    std::shared_ptr<Clock> m_clock;
    std::unique_ptr<ClockTimer> m_pending;
};

// The texts of a search result and where it leads, for QML as the singleton
// StockSearchText.
class StockSearchText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // "NABIL - Nabil Bank Limited".
    Q_INVOKABLE static QString title(const tessaron::StockModel &stock);
    // "1,234.50" and "+1,234.50"; "+0.00%" (no grouping).
    Q_INVOKABLE static QString priceText(double value);
    Q_INVOKABLE static QString changeText(double change);
    Q_INVOKABLE static QString percentText(double percent);
    // 1 above 0, -1 below, 0 at 0 or not a number.
    Q_INVOKABLE static int tone(double value);
};

} // namespace tessaron
