#pragma once

#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;
class QQuickItem;
Q_MOC_INCLUDE(<QQuickItem>)

namespace tessaron {

// One glossary entry of a tool's explainer.
struct ScannerTerm {
    Q_GADGET
    Q_PROPERTY(QString term MEMBER term)
    Q_PROPERTY(QString meaning MEMBER meaning)

public:
    QString term;
    QString meaning;

    bool operator==(const ScannerTerm &) const = default;
};

// What a tool says about itself in its learn sheet. Every field is required;
// the glossary may be empty.
struct ScannerEducation {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString whatItIs MEMBER whatItIs)
    Q_PROPERTY(QString howToRead MEMBER howToRead)
    Q_PROPERTY(QString newToThis MEMBER newToThis)
    Q_PROPERTY(QString ifYouTrade MEMBER ifYouTrade)
    Q_PROPERTY(QVariantList glossary READ glossaryList)

public:
    QString title;
    QString subtitle;
    QString icon; // an icon name of the bundled set
    QString whatItIs;
    QString howToRead;
    QString newToThis;
    QString ifYouTrade;
    QList<ScannerTerm> glossary;

    QVariantList glossaryList() const;
    // What the sheet shows: the same fields, the glossary as [{term, meaning}].
    QVariantMap toMap() const;

    // From a tool's constant, {title, subtitle, icon, ..., glossary: [{term, meaning}]}.
    // Nothing when a field is missing or not text; `error` then names it.
    static std::optional<ScannerEducation> fromMap(const QVariantMap &map, QString *error = nullptr);

    bool operator==(const ScannerEducation &) const = default;
};

// Opens a tool's learn sheet over the whole window of the given item:
//   ScannerLearn.showScannerLearnSheet(page, education).then(() => ...)
// A tool whose sheet is sized otherwise passes shares of the window's height:
//   ScannerLearn.showScannerLearnSheet(page, education, { initialSize: 0.85 })
// (initialSize, minSize, maxSize; a missing one keeps the default). The
// promise settles once the sheet has closed. A malformed record, or a size
// that is not a share in (0, 1] or out of order, raises a QML error naming it
// and opens nothing.
class ScannerLearn : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit ScannerLearn(QQmlEngine &engine, QObject *parent = nullptr);
    static ScannerLearn *create(QQmlEngine *engine, QJSEngine *);

    Q_INVOKABLE QJSValue showScannerLearnSheet(
        QQuickItem *context, const QVariantMap &education, const QVariantMap &sizes = {});

Q_SIGNALS:
    // A selection click for haptic feedback where the platform has one.
    void selectionClick();

private:
    QPointer<QQmlEngine> m_engine;
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::ScannerTerm)
Q_DECLARE_METATYPE(tessaron::ScannerEducation)
