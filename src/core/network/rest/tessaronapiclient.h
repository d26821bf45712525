#pragma once

#include "core/network/rest/restclient.h"

#include <memory>

namespace tessaron {

class IdTokenSource;

// The client of the REST API: its base address, time-outs and headers, and
// the steps that sign requests and make failures safe to show. The token
// source and the clock must outlive it.
std::unique_ptr<RestClient> tessaronApiClient(
    IdTokenSource &tokens, Clock &clock, RestClientOptions options = RestClientOptions::defaults());

} // namespace tessaron
