#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class DeskPv3HoldingRows;

// One figure cell of the holdings table, read in C++ from the rows: a tick
// tells the cell's texts and tones only when they differ, so the view makes
// no script copy of a row's cells and re-runs only the bindings of what
// moved. A cell out of sight (`live` false) keeps what it shows until it is
// seen again. A footer cell (`footer` true) reads the table's totals.
class DeskPv3Cell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DeskPv3HoldingRows *rows READ rows WRITE setRows NOTIFY inputChanged)
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY inputChanged)
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY inputChanged)
    Q_PROPERTY(bool live READ live WRITE setLive NOTIFY inputChanged)
    Q_PROPERTY(bool footer READ footer WRITE setFooter NOTIFY inputChanged)
    // The row has a cell of the key.
    Q_PROPERTY(bool found READ found NOTIFY foundChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString tone READ tone NOTIFY toneChanged)
    Q_PROPERTY(QString sub READ sub NOTIFY subChanged)
    Q_PROPERTY(QString subTone READ subTone NOTIFY subToneChanged)
public:
    explicit DeskPv3Cell(QObject *parent = nullptr);

    DeskPv3HoldingRows *rows() const { return m_rows; }
    void setRows(DeskPv3HoldingRows *rows);
    const QString &symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);
    const QString &key() const { return m_key; }
    void setKey(const QString &key);
    bool live() const { return m_live; }
    void setLive(bool live);
    bool footer() const { return m_footer; }
    void setFooter(bool footer);
    bool found() const { return m_found; }
    const QString &text() const { return m_text; }
    const QString &tone() const { return m_tone; }
    const QString &sub() const { return m_sub; }
    const QString &subTone() const { return m_subTone; }

Q_SIGNALS:
    void inputChanged();
    void foundChanged();
    void textChanged();
    void toneChanged();
    void subChanged();
    void subToneChanged();

private:
    // Reads the cell afresh while live, and once before it was ever shown.
    void refresh();
    void read();

    QPointer<DeskPv3HoldingRows> m_rows;
    QMetaObject::Connection m_connection;
    QString m_symbol;
    QString m_key;
    bool m_live = true;
    bool m_footer = false;
    bool m_shown = false;
    bool m_found = false;
    QString m_text;
    QString m_tone;
    QString m_sub;
    QString m_subTone;
};

} // namespace tessaron
