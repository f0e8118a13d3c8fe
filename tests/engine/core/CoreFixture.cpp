/*
 * Keeps one list of recorded hooks that probes append to and tests drain, and wraps each test in a
 * freshly started runtime. Setup restarts the application, registers the probe types and clears
 * the log last, so nothing from the restart is left in it. Teardown restarts again, then drops the
 * entries that were left or added.
 */
#include "tests/engine/core/CoreFixture.h"

namespace sky::test {

std::vector<std::string>& hookLog() {
    static std::vector<std::string> log;
    return log;
}

std::vector<std::string> takeLog() {
    std::vector<std::string> out;
    out.swap(hookLog());
    return out;
}

std::vector<std::string> only(const std::vector<std::string>& log, std::string_view hook) {
    std::vector<std::string> out;
    for (const auto& entry : log) {
        // The split is at the first colon, so an object name must not contain one: "A:b:update"
        // gives "b:update" and would not match "update".
        const auto colon = entry.find(':');
        if (colon != std::string::npos && std::string_view(entry).substr(colon + 1) == hook)
            out.push_back(entry);
    }
    return out;
}

Routine Probe::pulse() {
    while (true) {
        co_await nextFrame();
        note("routine");
    }
}

void registerProbeTypes() {
    // Probe stands for the whole set, as the four types are registered together.
    if (TypeRegistry::has<Probe>()) return;
    TypeRegistry::add<Probe>("Probe").method("mark", &Probe::mark).routine("pulse", &Probe::pulse);
    TypeRegistry::add<EarlyProbe>("EarlyProbe", -10).inherits<Probe>();
    TypeRegistry::add<LateProbe>("LateProbe", 10).inherits<Probe>();
    TypeRegistry::add<SealedProbe>("SealedProbe", 10).inherits<LateProbe>();
}

void CoreTest::SetUp() {
    Log::setPrinting(false);
    Runtime::startApplication();
    registerProbeTypes();
    Log::clear();
    hookLog().clear();
}

void CoreTest::TearDown() {
    Runtime::startApplication();
    hookLog().clear();
}

void CoreTest::frames(int count, float dt) {
    for (int i = 0; i < count; ++i) Runtime::frame(dt);
}

}  // namespace sky::test
