#pragma once

#include "core/state/gadgetlist.h"
#include "features/portfolio_v3/deskpv3book.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The holding inspector's figures of one symbol, read in C++ from the book:
// a tick tells only the texts that differ and updates the figure lines in
// place, so the inspector makes no script copy of the holding on a tick.
class DeskPv3HoldingFacts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DeskPv3Book *book READ book WRITE setBook NOTIFY bookChanged)
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY symbolChanged)
    // Whether the portfolio holds the symbol (open or sold), and the rest of
    // the holding's standing, which a tick leaves alone.
    Q_PROPERTY(bool found READ found NOTIFY standingChanged)
    Q_PROPERTY(QString name READ name NOTIFY standingChanged)
    Q_PROPERTY(bool open READ open NOTIFY standingChanged)
    Q_PROPERTY(bool hasPrice READ hasPrice NOTIFY standingChanged)
    Q_PROPERTY(bool lastClose READ lastClose NOTIFY standingChanged)
    Q_PROPERTY(bool missingPrice READ missingPrice NOTIFY standingChanged)
    Q_PROPERTY(QString priceText READ priceText NOTIFY priceTextChanged)
    Q_PROPERTY(QString changeText READ changeText NOTIFY changeTextChanged)
    Q_PROPERTY(QString changePercentText READ changePercentText NOTIFY changePercentTextChanged)
    Q_PROPERTY(QString changeTone READ changeTone NOTIFY changeToneChanged)
    // The position's lines: {label, value, tone, hint}, by label.
    Q_PROPERTY(tessaron::GadgetListModel *figures READ figureModel CONSTANT)
    Q_PROPERTY(int figureCount READ figureCount NOTIFY figureCountChanged)
public:
    explicit DeskPv3HoldingFacts(QObject *parent = nullptr);

    DeskPv3Book *book() const { return m_book; }
    void setBook(DeskPv3Book *book);
    const QString &symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);
    bool found() const { return m_shown.found; }
    const QString &name() const { return m_shown.name; }
    bool open() const { return m_shown.open; }
    bool hasPrice() const { return m_shown.hasPrice; }
    bool lastClose() const { return m_shown.lastClose; }
    bool missingPrice() const { return m_shown.missingPrice; }
    const QString &priceText() const { return m_shown.priceText; }
    const QString &changeText() const { return m_shown.changeText; }
    const QString &changePercentText() const { return m_shown.changePercentText; }
    const QString &changeTone() const { return m_shown.changeTone; }
    GadgetListModel *figureModel() { return &m_figures; }
    const QList<DeskPv3Figure> &figures() const { return m_figures.rows(); }
    int figureCount() const { return m_figures.size(); }

Q_SIGNALS:
    void bookChanged();
    void symbolChanged();
    void standingChanged();
    void priceTextChanged();
    void changeTextChanged();
    void changePercentTextChanged();
    void changeToneChanged();
    void figureCountChanged();
    // After every reading of the figures, moved or not.
    void figuresChanged();

private:
    void refresh();

    QPointer<DeskPv3Book> m_book;
    QMetaObject::Connection m_connection;
    QString m_symbol;
    DeskPv3Detail m_shown;
    GadgetList<DeskPv3Figure> m_figures {&DeskPv3Figure::label};
};

} // namespace tessaron
