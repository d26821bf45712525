/*
 * Builds the router's descriptors from the compile-time route specs and matches paths against
 * their patterns. of() converts the spec's Latin-1 texts and typed defaults into Qt values.
 * matchPath() then fills the state's pathParams, which Route::read() consumes.
 */
#include "core/routers/routedescriptor.h"

#include "core/routers/navigationstate.h"

namespace tessaron {

RouteDescriptor RouteDescriptor::of(const RouteSpec &spec)
{
    RouteDescriptor route;
    route.path = QString::fromLatin1(spec.path);
    route.name = QString::fromLatin1(spec.name);
    route.page = QString::fromLatin1(spec.page);
    for (const RouteParam &param : spec.params) {
        QVariant defaultValue;
        if (param.kind == RouteParamKind::IntWithDefault)
            defaultValue = param.defaultValue;
        else if (param.kind == RouteParamKind::BoolWithDefault)
            defaultValue = param.defaultValue != 0;
        route.params.append({QString::fromLatin1(param.name), param.kind, std::move(defaultValue),
            QString::fromLatin1(param.argument)});
    }
    route.extra = {spec.extra.kind, QString::fromLatin1(spec.extra.typeName), QString::fromLatin1(spec.extra.argument)};
    for (const RouteArgument &argument : spec.fixedArguments)
        route.fixedArguments.insert(QString::fromLatin1(argument.name), QString::fromLatin1(argument.value));
    // framed is not taken from the spec and stays false here.
    route.pageRule = spec.pageRule;
    route.ownPage = spec.ownPage;
    return route;
}

bool RouteDescriptor::matchPath(NavigationState &state) const
{
    // Without parameters the state's pathParams are left as they were.
    if (!hasPathParams())
        return state.path == path;
    const QStringList want = path.split(QLatin1Char('/'));
    const QStringList have = state.path.split(QLatin1Char('/'));
    if (want.size() != have.size())
        return false;
    // Collected aside so that a mismatch in a later segment leaves the state untouched.
    QHash<QString, QString> found;
    for (qsizetype i = 0; i < want.size(); ++i) {
        if (want.at(i).startsWith(QLatin1Char(':'))) {
            if (have.at(i).isEmpty())
                return false;
            // Decoding follows the split, so an escaped slash stays within its segment.
            found.insert(want.at(i).mid(1), decodePathSegment(have.at(i)));
        } else if (want.at(i) != have.at(i)) {
            return false;
        }
    }
    state.pathParams = std::move(found);
    return true;
}

} // namespace tessaron
