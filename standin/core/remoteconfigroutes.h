#pragma once

#include <QString>

namespace tessaron::standin {

class Server;

// POST /v1/projects/{project}/namespaces/firebase:fetch: the values of
// valuesFile (a JSON object of key -> text, read on every fetch) as
// {entries, state:"UPDATE"}, or {state:"NO_TEMPLATE"} when it holds none.
void registerRemoteConfigRoutes(Server &server, const QString &valuesFile);

} // namespace tessaron::standin
