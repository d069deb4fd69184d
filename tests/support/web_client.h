#pragma once

#include <functional>

#include "engine/net/http.h"
#include "tests/support/test_world.h"

/// An engine whose frames do not wait for the network, and a component to make requests for.
class WebClient {
public:
    WebClient();

    engine::Http& http() { return world_.engine().http(); }
    engine::Component& owner() { return *owner_; }

    /// Runs frames until `done` holds, and returns how many. Throws if that takes a minute.
    int runUntil(const std::function<bool()>& done);
    engine::HttpResponse fetch(engine::HttpRequest request);

private:
    TestWorld world_;
    engine::Ref<engine::Component> owner_;
};
