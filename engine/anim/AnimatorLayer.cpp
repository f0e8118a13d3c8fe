/*
 * Looks up Animator states by name and converts layers and states to and from JSON. The decoders
 * return an error text, empty on success, and each level puts its own label before the text from
 * the level below, so a message leads from the layer through the state to the clip. Results are
 * built in a local object and moved out at the end, so a failed decode leaves the output
 * unchanged.
 */
#include "engine/anim/AnimatorLayer.h"

#include <cmath>

#include "engine/anim/ClipCodec.h"
#include "engine/anim/KeyCheck.h"

namespace sky {

int AnimatorLayer::stateIndex(std::string_view state) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return int(i);
    return -1;
}

int AnimatorLayer::defaultIndex() const {
    if (states.empty()) return -1;
    // A name that matches no state gives −1, not the first state; decoding refuses such a layer,
    // but one built in code can have it.
    return defaultState.empty() ? 0 : stateIndex(defaultState);
}

std::string decodeValue(const Json& j, AnimatorState& out, DecodeContext& ctx) {
    if (!j.is_object()) return "expected a state {\"name\": …, \"clip\": {…}}";
    // contains() has to be tested first, since operator[] on a const object requires the key to
    // exist.
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        return "a state needs a \"name\" (text)";
    AnimatorState state;
    state.name = j["name"].get<std::string>();
    const std::string label = "state \"" + state.name + "\"";
    if (auto err = unknownKey(j, {"name", "clip", "speed"}); !err.empty()) return label + ": " + err;
    if (j.contains("speed")) {
        if (!j["speed"].is_number() || !std::isfinite(j["speed"].get<double>()))
            return label + ": \"speed\" must be a number";
        state.speed = j["speed"].get<float>();
    }
    if (!j.contains("clip")) return label + ": needs a \"clip\"";
    if (auto err = decodeValue(j["clip"], state.clip, ctx); !err.empty()) return label + ": " + err;
    out = std::move(state);
    return {};
}

Json encodeValue(const AnimatorState& state) {
    return {{"name", state.name}, {"speed", state.speed}, {"clip", encodeValue(state.clip)}};
}

std::string decodeValue(const Json& j, AnimatorLayer& out, DecodeContext& ctx) {
    if (!j.is_object()) return "expected a layer {\"name\": …, \"states\": […]}";
    AnimatorLayer layer;
    if (j.contains("name")) {
        if (!j["name"].is_string()) return "a layer's \"name\" must be a text";
        layer.name = j["name"].get<std::string>();
    }
    const std::string label = "layer \"" + layer.name + "\"";
    if (auto err = unknownKey(j, {"name", "states", "defaultState"}); !err.empty()) return label + ": " + err;
    if (!j.contains("states") || !j["states"].is_array()) return label + ": needs a list of \"states\"";
    const Json& states = j["states"];
    layer.states.resize(states.size());
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (auto err = decodeValue(states[i], layer.states[i], ctx); !err.empty()) return label + " " + err;
        // Compares with the states read so far: for names a, b, a the third matches index 0.
        // stateIndex() returns the first match, so a second state of the same name could not be
        // reached by name.
        for (std::size_t k = 0; k < i; ++k)
            if (layer.states[k].name == layer.states[i].name)
                return label + ": two states named \"" + layer.states[i].name + "\"";
    }
    if (j.contains("defaultState")) {
        if (!j["defaultState"].is_string()) return label + ": \"defaultState\" must be a state name";
        layer.defaultState = j["defaultState"].get<std::string>();
        // This check has to follow the loop above, because the lookup searches the decoded states.
        if (layer.stateIndex(layer.defaultState) < 0)
            return label + ": default state \"" + layer.defaultState + "\" is not one of its states";
    }
    out = std::move(layer);
    return {};
}

Json encodeValue(const AnimatorLayer& layer) {
    Json states = Json::array();
    for (const AnimatorState& s : layer.states) states.push_back(encodeValue(s));
    Json j = {{"name", layer.name}, {"states", std::move(states)}};
    // Left out when empty, so reading the layer back again selects the first state.
    if (!layer.defaultState.empty()) j["defaultState"] = layer.defaultState;
    return j;
}

}  // namespace sky
