#pragma once

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tessaron {

class CappedLoop;
class FestiveRefreshState;

// The sky that the festive pull-to-refresh opens above its content: a
// gradient strip as high as the gap, stars in the dark theme, the red kite
// rising on its string with the pull, and two more kites while a reload
// runs. Its kites move on a 2.8 s loop at the capped rate while any sky
// shows or a reload runs; under reduced motion they hold still.
class FestiveRefreshSky : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        tessaron::FestiveRefreshState *refreshState READ refreshState WRITE setRefreshState NOTIFY refreshStateChanged)
    Q_PROPERTY(double loop READ loop NOTIFY loopChanged)
    Q_PROPERTY(bool looping READ isLooping NOTIFY loopChanged)
public:
    explicit FestiveRefreshSky(QQuickItem *parent = nullptr);
    ~FestiveRefreshSky() override;

    FestiveRefreshState *refreshState() const { return m_state; }
    void setRefreshState(FestiveRefreshState *state);
    double loop() const;
    bool isLooping() const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void refreshStateChanged();
    void loopChanged();

protected:
    void componentComplete() override;

private:
    void syncLoop();
    CappedLoop &kiteLoop();

    QPointer<FestiveRefreshState> m_state;
    std::unique_ptr<CappedLoop> m_loop;
};

} // namespace tessaron
