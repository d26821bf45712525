#pragma once

#include "core/state/statenotifier.h"
#include "market/models/rankingchoices.h"

#include <QString>
#include <QStringList>

namespace tessaron {

// The chosen period of the top traders screens (starts at 1D); pickers set
// it directly. `state` is the member's index in picker order. A choice has
// nothing to load: it is never loading and has no error.
class TopTradersRangeNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from its watch")
    Q_PROPERTY(int state READ stateIndex WRITE setStateIndex NOTIFY stateChanged)
    Q_PROPERTY(QString label READ label NOTIFY stateChanged)
    Q_PROPERTY(QStringList labels READ labels CONSTANT)
public:
    explicit TopTradersRangeNotifier(QObject *parent = nullptr);
    ~TopTradersRangeNotifier() override;

    TopTradersRange state() const { return m_state; }
    void setState(TopTradersRange range);
    int stateIndex() const { return static_cast<int>(m_state); }
    void setStateIndex(int index);
    QString label() const { return rankingchoices::value(m_state); }
    static QStringList labels();

protected:
    QCoro::Task<> load() override;

private:
    TopTradersRange m_state = TopTradersRange::d1;
};

// A chosen ranking sector (starts at "All Sectors"); pickers set it directly.
// The top traders screens and the hot trending page each have their own.
class TopTradersSectorNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from its watch")
    Q_PROPERTY(int state READ stateIndex WRITE setStateIndex NOTIFY stateChanged)
    Q_PROPERTY(QString label READ label NOTIFY stateChanged)
    Q_PROPERTY(QStringList labels READ labels CONSTANT)
public:
    explicit TopTradersSectorNotifier(QObject *parent = nullptr);
    ~TopTradersSectorNotifier() override;

    TopTradersSector state() const { return m_state; }
    void setState(TopTradersSector sector);
    int stateIndex() const { return static_cast<int>(m_state); }
    void setStateIndex(int index);
    QString label() const { return rankingchoices::label(m_state); }
    static QStringList labels();

protected:
    QCoro::Task<> load() override;

private:
    TopTradersSector m_state = TopTradersSector::all;
};

// The hot trending page's own sector, independent of the top traders one.
class HotTrendingSectorNotifier : public TopTradersSectorNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from its watch")
public:
    using TopTradersSectorNotifier::TopTradersSectorNotifier;
    ~HotTrendingSectorNotifier() override;
};

} // namespace tessaron
