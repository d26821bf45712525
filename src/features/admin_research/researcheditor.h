#pragma once

#include "core/base/clock.h"
#include "features/admin_research/researchform.h"
#include "features/admin_research/researchpublishing.h"
#include "features/premium_content/researchnotifiers.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <optional>

#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

// The editor frame every research kind shares: the kind's list, texts and
// form fields for the page, the sheet's values of an item, and the save,
// toggle and delete. Each answers {"ok", "message"} and, when a field does
// not read, "problems" (field key to message); nothing is written then.
class ResearchEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from a kind's editor watch")
    Q_PROPERTY(tessaron::ResearchListNotifier *list READ list CONSTANT)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
    Q_PROPERTY(QVariantList fields READ fields CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    virtual ResearchListNotifier *list() const = 0;
    virtual QVariantMap texts() const = 0;
    virtual QVariantList fields() const = 0;
    bool busy() const { return m_busy; }

    // The sheet's values of the listed item of that id; a new item's for ""
    // or an id no longer listed.
    Q_INVOKABLE virtual QVariantMap open(const QString &id) const = 0;
    Q_INVOKABLE QCoro::QmlTask save(const QString &id, const QVariantMap &values);
    Q_INVOKABLE QCoro::QmlTask toggle(const QString &id);
    Q_INVOKABLE QCoro::QmlTask remove(const QString &id);

    // A card's price: "Rs ", grouped, two decimals.
    Q_INVOKABLE QString price(double value) const;
    // The date box: the Nepal day as "5/3/2025".
    Q_INVOKABLE QString dayNumbers(const QDateTime &time) const;
    // A day the picker gave (its local calendar day) as that Nepal day.
    Q_INVOKABLE QDateTime pickedDay(const QDateTime &picked) const;
    // The date picker's days: {"first": 1 January 2020, "last": 30 days on}.
    Q_INVOKABLE QVariantMap dayBounds() const;

    // A week's date field: the Nepal day as "Mar 05, 2025", and its picker's
    // days {"first": 1 January 2020, "last": 1 January 2030}.
    Q_INVOKABLE QString weekDay(const QDateTime &time) const;
    Q_INVOKABLE QVariantMap weekBounds() const;

    // The rows sheet of a kind that lists rows (none for the others): its
    // fields, a row's values, and a row read from the values ({"ok",
    // "message", "problems", "row"}).
    Q_INVOKABLE virtual QVariantList rowFields() const { return {}; }
    Q_INVOKABLE virtual QVariantMap openRow(const QVariantMap &row) const { return row; }
    Q_INVOKABLE virtual QVariantMap readRow(const QVariantMap &values) const { return values; }

    virtual QCoro::Task<QVariantMap> saveTask(QString id, QVariantMap values) = 0;
    virtual QCoro::Task<QVariantMap> toggleTask(QString id) = 0;
    virtual QCoro::Task<QVariantMap> removeTask(QString id) = 0;
    virtual QDateTime now() const = 0;

Q_SIGNALS:
    void busyChanged();

protected:
    using QObject::QObject;
    void setBusy(bool busy);
    static QVariantMap answer(bool ok, const QString &message);
    // A failed write's answer: "Error: " and the error's text.
    static QVariantMap failure(const std::exception_ptr &error);

private:
    bool m_busy = false;
};

// Field problems of one sheet, keyed by the field's key.
using FormProblems = QVariantMap;

// A kind declares, as a Kind type:
//   using Record; static QVariantMap texts(); static QVariantList fields();
//   static void fill(QVariantMap &values, const Record &, bool editing); (its own fields)
//   static void read(Record &, const QVariantMap &values, FormProblems &);
// and, where it has them: static QString refusal(const QVariantMap &values)
// (a whole-sheet check in place of the stock's), and rowFields, openRow and
// readRow for its rows sheet.
// The frame handles the id, the date or week, the stock, the remarks and
// publishing (a news date is the time of the save).
template <typename Kind> class ResearchEditorOf : public ResearchEditor {
public:
    using Record = typename Kind::Record;

    ResearchEditorOf(AdminResearchList<Record> &items, Clock &clock, QObject *parent = nullptr)
        : ResearchEditor(parent), m_items(items), m_clock(clock)
    {
    }

    ResearchListNotifier *list() const override { return &m_items; }
    QVariantMap texts() const override { return Kind::texts(); }
    QVariantList fields() const override { return Kind::fields(); }
    QDateTime now() const override { return m_clock.now(); }

    QVariantMap open(const QString &id) const override
    {
        const std::optional<Record> stored = find(id);
        const Record item = stored.value_or(Record {});
        QVariantMap values;
        if constexpr (requires { item.date; })
            values.insert(QStringLiteral("date"), stored ? item.date : m_clock.now());
        if constexpr (requires { item.stockSymbol; }) {
            values.insert(QStringLiteral("stockSymbol"), item.stockSymbol);
            values.insert(QStringLiteral("stockName"), item.stockName);
        }
        if constexpr (requires { item.symbol; }) {
            values.insert(QStringLiteral("stockSymbol"), item.symbol);
            values.insert(QStringLiteral("stockName"), item.stockName);
        }
        if constexpr (requires { item.remarks; })
            values.insert(QStringLiteral("remarks"), item.remarks.value_or(QString()));
        if constexpr (requires { item.weekStartDate; }) {
            // A new week: the moment the sheet opened and six days on.
            const QDateTime opened = m_clock.now();
            values.insert(QStringLiteral("weekStartDate"), stored ? item.weekStartDate : opened);
            values.insert(QStringLiteral("weekEndDate"), stored ? item.weekEndDate : opened.addSecs(6 * 24 * 3600));
        }
        values.insert(QStringLiteral("isPublished"), item.isPublished);
        Kind::fill(values, item, stored.has_value());
        return values;
    }

    // Stock first, then the fields, then the write.
    QCoro::Task<QVariantMap> saveTask(QString id, QVariantMap values) override
    {
        if (busy())
            co_return QVariantMap();
        const std::optional<Record> stored = find(id);
        Record item = stored.value_or(Record {});
        if constexpr (requires { item.stockSymbol; }) {
            if (!pickedStock(item.stockSymbol, item.stockName, values))
                co_return answer(false, QStringLiteral("Please select a stock"));
        }
        if constexpr (requires { item.symbol; }) {
            if (!pickedStock(item.symbol, item.stockName, values))
                co_return answer(false, QStringLiteral("Please select a stock"));
        }
        if constexpr (requires { Kind::refusal(values); }) {
            if (const QString refused = Kind::refusal(values); !refused.isEmpty())
                co_return answer(false, refused);
        }
        FormProblems problems;
        Kind::read(item, values, problems);
        if constexpr (requires { item.weekStartDate; })
            researchform::readWeek(item.weekStartDate, item.weekEndDate, values, problems);
        if (!problems.isEmpty()) {
            // Only the week's order is told beside its field.
            QVariantMap result = answer(false, problems.value(QStringLiteral("weekEndDate")).toString());
            result.insert(QStringLiteral("problems"), problems);
            co_return result;
        }
        if constexpr (requires { item.date; })
            item.date = values.value(QStringLiteral("date")).toDateTime();
        if constexpr (requires { item.remarks; })
            item.remarks = values.value(QStringLiteral("remarks")).toString();
        if constexpr (requires { item.publishedDate; })
            item.publishedDate = m_clock.now();
        researchpublishing::stamp(item, stored, values.value(QStringLiteral("isPublished")).toBool(), m_clock.now());
        const QVariantMap text = Kind::texts();
        const QString success = text.value(stored ? QStringLiteral("updated") : QStringLiteral("added")).toString();
        setBusy(true);
        QPointer<ResearchEditor> self(this);
        QVariantMap result = answer(true, success);
        try {
            if (stored)
                co_await m_items.updateItem(std::move(item));
            else
                co_await m_items.create(std::move(item));
        } catch (...) {
            result = failure(std::current_exception());
        }
        if (!self)
            co_return QVariantMap(); // the page closed: nothing to show
        setBusy(false);
        co_return result;
    }

    QVariantList rowFields() const override
    {
        if constexpr (requires { Kind::rowFields(); })
            return Kind::rowFields();
        return {};
    }
    QVariantMap openRow(const QVariantMap &row) const override
    {
        if constexpr (requires { Kind::openRow(row); })
            return Kind::openRow(row);
        return row;
    }
    QVariantMap readRow(const QVariantMap &values) const override
    {
        if constexpr (requires { Kind::readRow(values); })
            return Kind::readRow(values);
        return values;
    }

    QCoro::Task<QVariantMap> toggleTask(QString id) override
    {
        const std::optional<Record> shown = find(id);
        if (!shown)
            co_return QVariantMap();
        try {
            co_await m_items.updateItem(researchpublishing::toggled(*shown, m_clock.now()));
        } catch (...) {
            co_return failure(std::current_exception());
        }
        co_return answer(true, QString());
    }

    QCoro::Task<QVariantMap> removeTask(QString id) override
    {
        try {
            co_await m_items.remove(std::move(id));
        } catch (...) {
            co_return failure(std::current_exception());
        }
        co_return answer(true, QString());
    }

private:
    // The sheet's stock into the item's symbol (upper-cased) and name (the
    // symbol when the stock has none); false when none was picked.
    static bool pickedStock(QString &symbol, QString &name, const QVariantMap &values)
    {
        symbol = values.value(QStringLiteral("stockSymbol")).toString().trimmed().toUpper();
        name = values.value(QStringLiteral("stockName")).toString();
        if (name.isEmpty())
            name = symbol;
        return !symbol.isEmpty();
    }

    std::optional<Record> find(const QString &id) const
    {
        if (id.isEmpty())
            return std::nullopt;
        for (const Record &item : m_items.items()) {
            if (item.id == id)
                return item;
        }
        return std::nullopt;
    }

    AdminResearchList<Record> &m_items;
    Clock &m_clock;
};

} // namespace tessaron
