/*
 * Turns a route's declaration and its parameter values into a location and back, and into the page
 * to build with its arguments. A Route comes either from make(), which converts the caller's
 * values, or from read(), which takes them from a matched NavigationState and can refuse. Both
 * hand the constructor one value per declared parameter, so location() and page() pair values with
 * parameters by position alone. An invalid variant stands for an absent optional text throughout.
 * read() needs the path parameters that RouteDescriptor::matchPath() puts in the state, so
 * matching comes first.
 */
#include "core/routers/route.h"

#include <QMetaType>

namespace tessaron {

namespace {

bool isMissing(const QVariant &value)
{
    // A variant holding nullptr counts as valid in Qt, so isValid() alone would take a null for a
    // value.
    return !value.isValid() || value.metaType() == QMetaType::fromType<std::nullptr_t>();
}

QString unqualified(const char *typeName)
{
    const QString name = QString::fromLatin1(typeName);
    // "tessaron::Route" has its last colons at 8, so the name starts at 10; without colons the
    // whole name is kept.
    const qsizetype colons = name.lastIndexOf(QLatin1String("::"));
    return colons >= 0 ? name.mid(colons + 2) : name;
}

bool isInteger(const QVariant &value)
{
    // Bool and double are left out on purpose of the switch: an extra of true must not select tab
    // 1.
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong: return true;
    default: return false;
    }
}

// One parameter by the reading rules; false when it makes the location
// unreadable. An absent optional text leaves the value invalid.
bool readParam(const RouteParamSpec &spec, const NavigationState &state, QVariant &value)
{
    using Kind = RouteParamSpec::Kind;
    if (spec.kind == Kind::PathText) {
        const QString segment = state.pathParams.value(spec.name);
        // A parameter missing from pathParams also reads as empty, so a state that was never
        // matched is refused here.
        if (segment.isEmpty())
            return false;
        value = segment;
        return true;
    }

    const std::optional<QString> text = state.queryValue(spec.name);
    switch (spec.kind) {
    case Kind::RequiredText:
        if (!text)
            return false;
        value = *text;
        return true;
    case Kind::OptionalText:
        if (text)
            value = *text;
        return true;
    case Kind::IntWithDefault:
    case Kind::RequiredInt: {
        if (!text) {
            if (spec.kind == Kind::RequiredInt)
                return false;
            value = spec.defaultValue.toInt();
            return true;
        }
        // A number that is present but unreadable refuses the location; the default only stands in
        // for an absent one.
        const std::optional<int> number = parseRouteInt(*text);
        if (!number)
            return false;
        value = *number;
        return true;
    }
    case Kind::BoolWithDefault:
        // Only these two exact spellings are read; "1" or "True" refuses the location.
        if (!text)
            value = spec.defaultValue.toBool();
        else if (*text == QLatin1String("true"))
            value = true;
        else if (*text == QLatin1String("false"))
            value = false;
        else
            return false;
        return true;
    case Kind::PathText: break;
    }
    return false;
}

} // namespace

Route::Route(RouteDescriptor descriptor, QVariantList values, QVariant extra)
    : m_descriptor(std::move(descriptor)), m_values(std::move(values)), m_extra(std::move(extra))
{
}

Route Route::make(const RouteDescriptor &descriptor, const QVariantList &values, const QVariant &extra)
{
    // Checked in debug builds only; otherwise surplus values are ignored, as the loop runs over
    // the parameters.
    Q_ASSERT_X(values.size() <= descriptor.params.size(), "Route::make", "more values than parameters");
    using Kind = RouteParamSpec::Kind;
    QVariantList normalised;
    normalised.reserve(descriptor.params.size());
    for (qsizetype i = 0; i < descriptor.params.size(); ++i) {
        const RouteParamSpec &spec = descriptor.params.at(i);
        // Past the end of the list this is an invalid variant, so trailing values may be left out:
        // a required integer then becomes 0 and a required text becomes empty.
        const QVariant given = values.value(i);
        // Each value is brought to the type read() produces, since operator== compares variants
        // and the text "5" would not equal the integer 5.
        switch (spec.kind) {
        case Kind::RequiredText:
        case Kind::PathText: normalised.append(given.toString()); break;
        // Only null means absent; an empty text stays a value and is written as "name=".
        case Kind::OptionalText: normalised.append(isMissing(given) ? QVariant() : QVariant(given.toString())); break;
        case Kind::IntWithDefault:
            normalised.append(isMissing(given) ? spec.defaultValue.toInt() : given.toInt());
            break;
        case Kind::RequiredInt: normalised.append(given.toInt()); break;
        case Kind::BoolWithDefault:
            normalised.append(isMissing(given) ? spec.defaultValue.toBool() : given.toBool());
            break;
        }
    }
    const bool holdsExtra = descriptor.extra.kind != RouteExtraSpec::Kind::None && !isMissing(extra);
    return Route(descriptor, std::move(normalised), holdsExtra ? extra : QVariant());
}

std::optional<Route> Route::read(const RouteDescriptor &descriptor, const NavigationState &state)
{
    QVariantList values;
    values.reserve(descriptor.params.size());
    for (const RouteParamSpec &spec : descriptor.params) {
        QVariant value;
        if (!readParam(spec, state, value))
            return std::nullopt;
        values.append(std::move(value));
    }

    QVariant extra;
    switch (descriptor.extra.kind) {
    case RouteExtraSpec::Kind::None: break;
    case RouteExtraSpec::Kind::Required:
        // A required extra lives in memory only, so a location opened without its object cannot be
        // read.
        if (isMissing(state.extra) || !holdsType(state.extra, descriptor.extra.typeName))
            return std::nullopt;
        extra = state.extra;
        break;
    case RouteExtraSpec::Kind::Optional:
        if (!isMissing(state.extra)) {
            // An optional extra may be absent, but one of the wrong type still refuses the
            // location.
            if (!holdsType(state.extra, descriptor.extra.typeName))
                return std::nullopt;
            extra = state.extra;
        }
        break;
    }
    return Route(descriptor, std::move(values), std::move(extra));
}

QString Route::location() const
{
    using Kind = RouteParamSpec::Kind;
    QString path = m_descriptor.path;
    QStringList query;
    for (qsizetype i = 0; i < m_descriptor.params.size(); ++i) {
        const RouteParamSpec &spec = m_descriptor.params.at(i);
        const QVariant value = m_values.value(i);
        QString written;
        switch (spec.kind) {
        // The value goes into the path itself, and continue skips the query append below:
        // "/stock/:symbol" with ABC gives "/stock/ABC".
        case Kind::PathText: path.replace(QLatin1Char(':') + spec.name, encodeUriComponent(value.toString())); continue;
        case Kind::RequiredText: written = value.toString(); break;
        case Kind::OptionalText:
            if (!value.isValid())
                continue;
            written = value.toString();
            break;
        case Kind::IntWithDefault:
            // A value equal to the default is not written, because read() restores it: with a
            // default of 20, 20 adds nothing and 50 adds "name=50".
            if (value.toInt() == spec.defaultValue.toInt())
                continue;
            written = QString::number(value.toInt());
            break;
        case Kind::RequiredInt: written = QString::number(value.toInt()); break;
        case Kind::BoolWithDefault:
            if (value.toBool() == spec.defaultValue.toBool())
                continue;
            written = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
            break;
        }
        query.append(encodeUriComponent(spec.name) + QLatin1Char('=') + encodeUriComponent(written));
    }
    if (query.isEmpty())
        return path;
    return path + QLatin1Char('?') + query.join(QLatin1Char('&'));
}

PageBinding Route::page(const NavigationState &state) const
{
    // Later inserts replace earlier ones of the same name: fixed arguments, then parameters, then
    // the extra, then the page rule.
    PageBinding binding {m_descriptor.page, m_descriptor.fixedArguments};
    int initialIndex = 0;
    for (qsizetype i = 0; i < m_descriptor.params.size(); ++i) {
        const RouteParamSpec &spec = m_descriptor.params.at(i);
        const QVariant value = m_values.value(i);
        // An absent optional text passes no argument, which leaves the page's own initial value in
        // place.
        if (value.isValid())
            binding.arguments.insert(spec.argumentName, value);
        if (spec.name == QLatin1String("initial-index"))
            initialIndex = value.toInt();
    }
    if (m_descriptor.extra.kind != RouteExtraSpec::Kind::None && m_extra.isValid())
        binding.arguments.insert(m_descriptor.extra.argumentName, m_extra);

    switch (m_descriptor.pageRule) {
    case RoutePageRule::Plain: break;
    case RoutePageRule::TabRule: {
        // The tab query wins, then an integer extra, then the initial-index parameter, then 0.
        // With initial-index 1, extra 2 and tab=3 the result is 3; without the tab query it is 2.
        // An unreadable tab falls through instead of refusing.
        int tab = initialIndex;
        const std::optional<QString> tabText = state.queryValue(QStringLiteral("tab"));
        const std::optional<int> tabQuery = tabText ? parseRouteInt(*tabText) : std::nullopt;
        if (tabQuery)
            tab = *tabQuery;
        else if (isInteger(state.extra))
            tab = state.extra.toInt();
        binding.arguments.insert(QStringLiteral("initialIndex"), tab);
        break;
    }
    case RoutePageRule::SeasonalitySymbol: {
        const std::optional<QString> symbol = state.queryValue(QStringLiteral("symbol"));
        // A blank symbol is not passed; any other goes on untrimmed.
        if (symbol && !symbol->trimmed().isEmpty())
            binding.arguments.insert(QStringLiteral("symbol"), *symbol);
        break;
    }
    case RoutePageRule::BrokerCodeExtra:
        // Only an actual string counts, with no conversion from other types. The extra comes from
        // the state, so the descriptor need not declare it.
        if (state.extra.metaType() == QMetaType::fromType<QString>())
            binding.arguments.insert(QStringLiteral("brokerCode"), state.extra);
        break;
    }
    return binding;
}

bool Route::operator==(const Route &other) const
{
    return path() == other.path() && m_values == other.m_values && m_extra == other.m_extra;
}

bool Route::holdsType(const QVariant &value, const QString &typeName)
{
    if (isMissing(value))
        return false;
    const QMetaType type = value.metaType();
    if (type.flags().testFlag(QMetaType::PointerToQObject)) {
        const QObject *object = value.value<QObject *>();
        // Climbing the superclasses lets a subclass instance pass for the named type; a null
        // pointer has no class and fails. Types that are not QObject pointers must match by name
        // exactly.
        for (const QMetaObject *meta = object ? object->metaObject() : nullptr; meta; meta = meta->superClass()) {
            if (unqualified(meta->className()) == typeName)
                return true;
        }
        return false;
    }
    return unqualified(type.name()) == typeName;
}

} // namespace tessaron
