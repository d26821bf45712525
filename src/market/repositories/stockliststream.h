#pragma once

#include "market/models/stockmodel.h"

#include <QList>
#include <QObject>

#include <optional>

namespace tessaron {

// A live list of securities: the last list published and a signal for each
// new one. Listeners connect, call listen() (the first call starts the
// source) and read latest() for what came before them.
class StockListStream : public QObject {
    Q_OBJECT
public:
    explicit StockListStream(QObject *parent = nullptr);
    ~StockListStream() override;

    const std::optional<QList<StockModel>> &latest() const { return m_latest; }
    // The last list is a copy from the local cache, not an answer of the
    // backend: any answer is newer.
    bool isLatestCached() const { return m_latestCached; }
    bool isEnded() const { return m_ended; }
    // A listener arrived; starts the source the first time.
    void listen() { onListen(); }

    // Called by the source: a new list (`cached` when read from the local
    // cache), a failure, the end.
    void publish(QList<StockModel> list, bool cached = false);
    void fail(const QString &message);
    void end();

Q_SIGNALS:
    void published(const QList<tessaron::StockModel> &stocks);
    // A load failed; `message` is safe to show. The last list stays.
    void failed(const QString &message);
    void ended();

protected:
    virtual void onListen() { }

private:
    std::optional<QList<StockModel>> m_latest;
    bool m_latestCached = false;
    bool m_ended = false;
};

} // namespace tessaron
