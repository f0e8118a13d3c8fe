#pragma once
// Helpers of the game's test fixtures: reading a fixture scene as JSON, reaching an object or a
// component in it to patch before loading, and the error lines a test produced.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"

namespace sky::test {

/// A JSON file of the source tree (tests/fixtures/…); throws when it is missing or does not parse.
inline Json readSourceJson(const std::string& relative) {
    std::ifstream in(std::string(SKYROUTE_SOURCE_DIR) + "/" + relative);
    if (!in) throw std::runtime_error("cannot read " + relative);
    return Json::parse(in);
}

/// The object at a path of names ("HUD/GearButton") in a scene document.
inline Json& objectIn(Json& doc, const std::string& path) {
    Json* list = &doc["objects"];
    std::size_t from = 0;
    while (true) {
        const std::size_t slash = path.find('/', from);
        const std::string name = path.substr(from, slash - from);
        Json* found = nullptr;
        for (Json& o : *list)
            if (o.value("name", "") == name) found = &o;
        if (!found) throw std::runtime_error("fixture has no object " + path);
        if (slash == std::string::npos) return *found;
        list = &(*found)["children"];
        from = slash + 1;
    }
}

/// The component of a type on the object at `path`.
inline Json& componentIn(Json& doc, const std::string& path, const std::string& type) {
    for (Json& c : objectIn(doc, path)["components"])
        if (c["type"] == type) return c;
    throw std::runtime_error("fixture object " + path + " has no " + type);
}

/// Every error line logged so far, one per line (for failure messages).
inline std::string errorLines() {
    std::string all;
    for (const LogLine& line : Log::lines())
        if (line.channel == LogChannel::Error) all += line.text + "\n";
    return all;
}

/// Fails the running test when anything logged an error line.
inline void expectNoErrorLines() {
    EXPECT_EQ(Log::errorCount(), 0u) << errorLines();
}

}  // namespace sky::test
