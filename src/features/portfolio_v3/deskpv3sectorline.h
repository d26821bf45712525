#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class DeskPv3Book;

// One line of the sectors legend, read in C++ from the book by its place.
// It writes the shown texts into `line` (its `name`, `valueText` and
// `shareText`) as they change, so a tick makes no script string for them;
// the money, the colour and the tooltip are read from it.
class DeskPv3SectorLine : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DeskPv3Book *book READ book WRITE setBook NOTIFY inputChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY inputChanged)
    Q_PROPERTY(QObject *line READ line WRITE setLine NOTIFY inputChanged)
    Q_PROPERTY(double value READ value NOTIFY valueChanged)
    Q_PROPERTY(int colour READ colour NOTIFY colourChanged)
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY tooltipChanged)
public:
    explicit DeskPv3SectorLine(QObject *parent = nullptr);

    DeskPv3Book *book() const { return m_book; }
    void setBook(DeskPv3Book *book);
    int index() const { return m_index; }
    void setIndex(int index);
    QObject *line() const { return m_line; }
    void setLine(QObject *line);
    double value() const { return m_value; }
    int colour() const { return m_colour; }
    const QString &tooltip() const { return m_tooltip; }

Q_SIGNALS:
    void inputChanged();
    void valueChanged();
    void colourChanged();
    void tooltipChanged();

private:
    void read();
    void show(const char *name, QString &shown, const QString &text, bool always = false);

    QPointer<DeskPv3Book> m_book;
    QMetaObject::Connection m_connection;
    QPointer<QObject> m_line;
    int m_index = -1;
    double m_value = 0;
    int m_colour = 0;
    QString m_tooltip;
    QString m_sourceName;
    QString m_name;
    QString m_valueText;
    QString m_shareText;
};

} // namespace tessaron
