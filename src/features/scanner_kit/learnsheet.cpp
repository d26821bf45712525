#include "features/scanner_kit/learnsheet.h"

#include "kits/interface/popuppresenter.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace tessaron {

namespace {

const QUrl SheetUrl(QStringLiteral("qrc:/qt/qml/Tessaron/ScannerKit/qml/mobile/ScannerLearnSheet.qml"));

bool readText(const QVariantMap &map, const QString &key, QString &into, QString *error)
{
    const QVariant value = map.value(key);
    if (value.typeId() != QMetaType::QString) {
        if (error)
            *error = QStringLiteral("the learn sheet's \"%1\" is missing or not text").arg(key);
        return false;
    }
    into = value.toString();
    return true;
}

} // namespace

QVariantList ScannerEducation::glossaryList() const
{
    QVariantList list;
    list.reserve(glossary.size());
    for (const ScannerTerm &term : glossary)
        list.append(QVariant::fromValue(term));
    return list;
}

QVariantMap ScannerEducation::toMap() const
{
    QVariantList terms;
    for (const ScannerTerm &entry : glossary)
        terms.append(QVariantMap {{QStringLiteral("term"), entry.term}, {QStringLiteral("meaning"), entry.meaning}});
    return {
        {QStringLiteral("title"), title},
        {QStringLiteral("subtitle"), subtitle},
        {QStringLiteral("icon"), icon},
        {QStringLiteral("whatItIs"), whatItIs},
        {QStringLiteral("howToRead"), howToRead},
        {QStringLiteral("newToThis"), newToThis},
        {QStringLiteral("ifYouTrade"), ifYouTrade},
        {QStringLiteral("glossary"), terms},
    };
}

std::optional<ScannerEducation> ScannerEducation::fromMap(const QVariantMap &map, QString *error)
{
    ScannerEducation education;
    const bool texts = readText(map, QStringLiteral("title"), education.title, error)
        && readText(map, QStringLiteral("subtitle"), education.subtitle, error)
        && readText(map, QStringLiteral("icon"), education.icon, error)
        && readText(map, QStringLiteral("whatItIs"), education.whatItIs, error)
        && readText(map, QStringLiteral("howToRead"), education.howToRead, error)
        && readText(map, QStringLiteral("newToThis"), education.newToThis, error)
        && readText(map, QStringLiteral("ifYouTrade"), education.ifYouTrade, error);
    if (!texts)
        return std::nullopt;
    const QVariant glossary = map.value(QStringLiteral("glossary"));
    if (!glossary.canConvert<QVariantList>()) {
        if (error)
            *error = QStringLiteral("the learn sheet's \"glossary\" is missing or not a list");
        return std::nullopt;
    }
    for (const QVariant &entry : glossary.toList()) {
        const QVariantMap fields = entry.toMap();
        ScannerTerm term;
        if (!readText(fields, QStringLiteral("term"), term.term, error)
            || !readText(fields, QStringLiteral("meaning"), term.meaning, error))
            return std::nullopt;
        education.glossary.append(term);
    }
    return education;
}

ScannerLearn::ScannerLearn(QQmlEngine &engine, QObject *parent) : QObject(parent), m_engine(&engine) { }

ScannerLearn *ScannerLearn::create(QQmlEngine *engine, QJSEngine *)
{
    return new ScannerLearn(*engine);
}

QJSValue ScannerLearn::showScannerLearnSheet(QQuickItem *context, const QVariantMap &education)
{
    if (!m_engine)
        return {};
    QString error;
    const std::optional<ScannerEducation> record = ScannerEducation::fromMap(education, &error);
    if (!record) {
        m_engine->throwError(QStringLiteral("ScannerLearn: ") + error);
        return {};
    }
    Q_EMIT selectionClick();
    return presentPopup(*m_engine, context, SheetUrl, "present", {record->toMap()}, u"ScannerLearn");
}

} // namespace tessaron

#include "moc_learnsheet.cpp"
