#pragma once

#include "core/state/gadgetlistmodel.h"

#include <QList>
#include <QString>

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace tessaron {

// The rows of a GadgetListModel, kept by a notifier and handed to QML as the
// model. Rows are told apart by a key (a data member such as &RsiRow::symbol,
// or any function of a row) that is a string or an integer. setRows() diffs
// the new rows against the shown ones by key: vanished rows are removed, new
// ones inserted, reordered ones moved and rows whose value changed (operator==)
// updated, so a view keeps its delegates, current item and scroll position.
// Only a new order for most of a list (over 16 steps, touching more than half
// of its rows; not for a live list, see setLiveOrder) and a list with no row
// in common are one reset instead.
// A key that repeats in one list names its first row; its n-th occurrence is
// a key of its own ("the second A"), so every row is still shown.
template <typename T> class GadgetList final : public GadgetListModel {
public:
    template <typename Key>
    requires std::invocable<const Key &, const T &>
    explicit GadgetList(Key key, QObject *parent = nullptr)
        : GadgetListModel(T::staticMetaObject, QMetaType::fromType<T>(), parent),
          m_key([key](const T &row) { return keyText(std::invoke(key, row)); }),
          m_keyIs([key](const T &row, const QString &stored) {
              // A text key is compared where it lies, without a copy.
              if constexpr (std::is_same_v<std::decay_t<std::invoke_result_t<const Key &, const T &>>, QString>)
                  return std::invoke(key, row) == stored;
              else
                  return keyText(std::invoke(key, row)) == stored;
          })
    {
    }

    void setRows(QList<T> rows)
    {
        // Read only: the rows are most often shared with the caller's list,
        // and a write access would copy them all.
        const QList<T> &incoming = std::as_const(rows);
        // Rows keyed as the stored ones (a refresh of the same list, the
        // usual case) take the stored key list rather than a new one.
        const QList<QString> &stored = storedKeys();
        qsizetype same = 0;
        if (incoming.size() == stored.size()) {
            while (same < incoming.size() && m_keyIs(incoming[same], stored[same]))
                ++same;
        }
        QList<QString> keys;
        if (same == incoming.size() && same == stored.size()) {
            keys = stored;
        } else {
            keys.reserve(incoming.size());
            keys.append(stored.first(same));
            for (qsizetype i = same; i < incoming.size(); ++i)
                keys.append(m_key(incoming[i]));
        }
        m_incoming = std::move(rows);
        applyIncoming(std::move(keys));
        m_incoming = QList<T>(); // clear() would allocate a shared list's capacity anew
    }
    // A new list whole: one reset, for rows a view is to draw afresh anyway.
    void resetRows(QList<T> rows)
    {
        QList<QString> keys;
        keys.reserve(rows.size());
        for (const T &row : std::as_const(rows))
            keys.append(m_key(row));
        m_incoming = std::move(rows);
        resetIncoming(std::move(keys));
        m_incoming = QList<T>();
    }
    void clear() { setRows({}); }
    const QList<T> &rows() const { return m_rows; }
    int size() const { return int(m_rows.size()); }

private:
    template <typename K> static QString keyText(const K &key)
    {
        if constexpr (std::is_integral_v<K>)
            return QString::number(key);
        else if constexpr (std::is_convertible_v<const K &, QString>)
            return QString(key);
        else
            static_assert(std::is_integral_v<K>, "a row key is a string or an integer");
    }

    const void *storedRow(int row) const override { return &m_rows.at(row); }
    const void *incomingRow(int index) const override { return &m_incoming.at(index); }
    bool storedEqualsIncoming(int row, int index) const override { return m_rows.at(row) == m_incoming.at(index); }
    void removeStored(int first, int count) override { m_rows.remove(first, count); }
    void moveStored(int from, int to) override { m_rows.move(from, to); }
    void insertIncoming(int row, int index, int count) override
    {
        m_rows = m_rows.first(row) + m_incoming.mid(index, count) + m_rows.sliced(row);
    }
    void adoptIncoming() override { m_rows = m_incoming; }

    std::function<QString(const T &)> m_key;
    std::function<bool(const T &, const QString &)> m_keyIs;
    QList<T> m_rows;
    QList<T> m_incoming; // only while setRows() applies it
};

} // namespace tessaron
