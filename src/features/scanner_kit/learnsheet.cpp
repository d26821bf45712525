/*
 * Checks the explainer record and sizes that QML passes as loose maps, then opens the learn sheet
 * with them. The record goes through fromMap into a typed value and back out through toMap, so the
 * sheet receives only the known fields, each already checked. Any failure leaves a message in one
 * shared error string, which is raised as a QML error before anything opens.
 */
#include "features/scanner_kit/learnsheet.h"

#include "kits/interface/popuppresenter.h"

#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>
#include <iterator>

namespace tessaron {

namespace {

const QUrl SheetUrl(QStringLiteral("qrc:/qt/qml/Tessaron/ScannerKit/qml/mobile/ScannerLearnSheet.qml"));

bool readText(const QVariantMap &map, const QString &key, QString &into, QString *error)
{
    const QVariant value = map.value(key);
    // A missing key gives an invalid variant, so this one type test catches both absent and
    // non-text values. An empty string passes.
    if (value.typeId() != QMetaType::QString) {
        if (error)
            *error = QStringLiteral("the learn sheet's \"%1\" is missing or not text").arg(key);
        return false;
    }
    into = value.toString();
    return true;
}

// The sheet's own sizes, overridden by the caller's; nothing when one is not
// a share of the height or they are out of order.
std::optional<QVariantMap> learnSheetSizes(const QVariantMap &given, QString &error)
{
    double sizes[] = {0.82, 0.5, 0.95};
    const QString names[] = {QStringLiteral("initialSize"), QStringLiteral("minSize"), QStringLiteral("maxSize")};
    for (auto it = given.begin(); it != given.end(); ++it) {
        // The place found here is also the index into sizes, so both arrays must keep the same
        // order. An unknown key ends up at the end of names and is refused below.
        const auto *name = std::find(std::begin(names), std::end(names), it.key());
        // Text such as "0.8" is a caller's slip, not a size.
        const int type = it.value().typeId();
        // Whole numbers are accepted because a QML value of 1 can arrive as an integer, and 1 is a
        // valid share.
        const bool number = type == QMetaType::Double || type == QMetaType::Int || type == QMetaType::LongLong;
        const double share = it.value().toDouble();
        // Written as a negated range so that NaN, for which every comparison is false, is refused
        // too.
        if (name == std::end(names) || !number || !(share > 0 && share <= 1)) {
            error = QStringLiteral("the learn sheet's size \"%1\" is not a share of the height").arg(it.key());
            return std::nullopt;
        }
        sizes[name - std::begin(names)] = share;
    }
    // Checked after the defaults are merged, so a single override can fail: maxSize 0.8 alone is
    // below the default initialSize of 0.82, while initialSize 0.85 alone fits within 0.5 and
    // 0.95. Equal sizes pass.
    if (sizes[1] > sizes[0] || sizes[0] > sizes[2]) {
        error = QStringLiteral("the learn sheet's sizes are out of order: %1 should lie within %2 .. %3")
                    .arg(sizes[0])
                    .arg(sizes[1])
                    .arg(sizes[2]);
        return std::nullopt;
    }
    QVariantMap properties;
    for (std::size_t i = 0; i < std::size(names); ++i)
        properties.insert(names[i], sizes[i]);
    return properties;
}

} // namespace

// Wraps each term as a ScannerTerm value for the QML property, whereas toMap gives plain maps with
// the same two fields.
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
    // The chain stops at the first bad field, so the error names that one and is not overwritten
    // by later ones.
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
        // An entry that is not a map turns into an empty one, so it fails below as a missing
        // "term". One bad entry rejects the whole record.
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

QJSValue ScannerLearn::showScannerLearnSheet(
    QQuickItem *context, const QVariantMap &education, const QVariantMap &sizes)
{
    if (!m_engine)
        return {};
    QString error;
    const std::optional<ScannerEducation> record = ScannerEducation::fromMap(education, &error);
    // Sizes are looked at only when the record is good, so the error string still holds the
    // record's message if that failed.
    const std::optional<QVariantMap> properties = record ? learnSheetSizes(sizes, error) : std::nullopt;
    if (!record || !properties) {
        // This only marks the exception for the calling script and C++ carries on, so the return
        // must follow.
        m_engine->throwError(QStringLiteral("ScannerLearn: ") + error);
        return {};
    }
    // Emitted after both checks, so a refused call gives no click.
    Q_EMIT selectionClick();
    return presentPopup(*m_engine, context, SheetUrl, "present", {record->toMap()}, u"ScannerLearn", *properties);
}

} // namespace tessaron

#include "moc_learnsheet.cpp"
