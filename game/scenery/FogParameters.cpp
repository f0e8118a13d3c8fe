/*
 * Moves one set of fog values between the struct, materials and property blocks. Prop is the
 * common index: kNames gives each entry its shader property name, ids turns those names into ids,
 * and writeTo and readFrom both go through that table. Switches and the fog space travel as
 * floats, while decodeValue and encodeValue handle the fog space in its scene file form.
 */
#include "game/scenery/FogParameters.h"

#include <array>

namespace sky {
namespace {

// The material properties, in the order they are always written.
enum Prop {
    kColor,
    kSpace,
    kFogColor,
    kFogMin,
    kFogMax,
    kFogFalloff,
    kFogEmissionPower,
    kFogEmissionFalloff,
    kEmissionColor,
    kEmissionPower,
    kStandardFog,
    kOverrideFogColor,
    kAnimation,
    kWaveSpeedX,
    kWaveSpeedZ,
    kWaveAmplitudeX,
    kWaveAmplitudeZ,
    kWaveFreqX,
    kWaveFreqZ,
    // Stays last so that it equals the number of properties, 19, which sizes both tables.
    kPropCount
};

// Matched to Prop by position alone: a name moved without its enumerator would send a value to the
// wrong property. A name left out would still compile, because std::array accepts too few
// initialisers, and would leave a null pointer at the end.
constexpr std::array<const char*, kPropCount> kNames = {"_Color",
                                                        "_FogRelativeWorldOrLocal",
                                                        "_FogColor",
                                                        "_FogMin",
                                                        "_FogMax",
                                                        "_FogFalloff",
                                                        "_FogEmissionPower",
                                                        "_FogEmissionFalloff",
                                                        "_EmissionColor",
                                                        "_EmissionPower",
                                                        "_STANDARD_FOG",
                                                        "_OVERRIDE_FOG_COLOR",
                                                        "_ANIMATION",
                                                        "_FogWaveSpeedX",
                                                        "_FogWaveSpeedZ",
                                                        "_FogWaveAmplitudeX",
                                                        "_FogWaveAmplitudeZ",
                                                        "_FogWaveFreqX",
                                                        "_FogWaveFreqZ"};

/// Interned once, so the per-frame writes compare numbers only.
const std::array<PropertyId, kPropCount>& ids() {
    // Built on the first call, not at program start, and the language guarantees a single
    // initialisation even when several threads arrive together.
    static const std::array<PropertyId, kPropCount> table = [] {
        std::array<PropertyId, kPropCount> t{};
        for (std::size_t i = 0; i < kPropCount; ++i) t[i] = PropertyNames::id(kNames[i]);
        return t;
    }();
    return table;
}

// The written form of a switch; readFrom turns it back with a threshold of 0.5.
float flag(bool on) {
    return on ? 1.0f : 0.0f;
}

}  // namespace

// Returns an empty string on success and the error text otherwise, in which case out keeps its
// previous value.
std::string decodeValue(const Json& j, FogSpace& out, DecodeContext&) {
    if (j == "local" || j == 0)
        out = FogSpace::Local;
    else if (j == "world" || j == 1)
        out = FogSpace::World;
    else
        return "expected \"local\" or \"world\"";
    return {};
}

// The word is written even if the number was read, so a file that held 1 comes back as "world".
Json encodeValue(FogSpace v) {
    return v == FogSpace::World ? "world" : "local";
}

void FogParameters::writeTo(MaterialPropertyBlock& block) const {
    const auto& id = ids();
    block.setColor(id[kColor], mainColor);
    // Relies on the enum's fixed numbers: Local goes out as 0 and World as 1, the two values
    // readFrom accepts without an error.
    block.setFloat(id[kSpace], float(int(fogSimulationSpace)));
    block.setColor(id[kFogColor], fogColor);
    block.setFloat(id[kFogMin], fogMinimalHeight);
    block.setFloat(id[kFogMax], fogMaximalHeight);
    block.setFloat(id[kFogFalloff], fogFalloff);
    block.setFloat(id[kFogEmissionPower], fogEmissionPower);
    block.setFloat(id[kFogEmissionFalloff], fogEmissionFalloff);
    block.setColor(id[kEmissionColor], emissionColor);
    block.setFloat(id[kEmissionPower], emissionPower);
    block.setFloat(id[kStandardFog], flag(combineWithStandardFog));
    block.setFloat(id[kOverrideFogColor], flag(overrideStandardFogColor));
    block.setFloat(id[kAnimation], flag(useFogAnimation));
    block.setFloat(id[kWaveSpeedX], fogWaveSpeedX);
    block.setFloat(id[kWaveSpeedZ], fogWaveSpeedZ);
    block.setFloat(id[kWaveAmplitudeX], fogWaveAmplitudeX);
    block.setFloat(id[kWaveAmplitudeZ], fogWaveAmplitudeZ);
    block.setFloat(id[kWaveFreqX], fogWaveFreqX);
    block.setFloat(id[kWaveFreqZ], fogWaveFreqZ);
}

// The reverse of writeTo: it overwrites every parameter, keeping no earlier value, and uses owner
// only in the error line.
void FogParameters::readFrom(const Material& m, const std::string& owner) {
    const auto& id = ids();
    mainColor = m.getColor(id[kColor]);
    const float space = m.getFloat(id[kSpace]);
    // Exact comparison works here because a float holds 0 and 1 exactly. A value such as 0.9 is
    // reported, yet loading carries on.
    if (space != 0.0f && space != 1.0f)
        Log::error("FOG: " + owner + ": material property \"_FogRelativeWorldOrLocal\" is " +
                   std::to_string(space) + ", not 0 (local) or 1 (world); taking the nearer");
    // Splits at 0.5: 0.7 or 3 becomes World, while -2 or exactly 0.5 becomes Local.
    fogSimulationSpace = space > 0.5f ? FogSpace::World : FogSpace::Local;
    fogColor = m.getColor(id[kFogColor]);
    fogMinimalHeight = m.getFloat(id[kFogMin]);
    fogMaximalHeight = m.getFloat(id[kFogMax]);
    fogFalloff = m.getFloat(id[kFogFalloff]);
    fogEmissionPower = m.getFloat(id[kFogEmissionPower]);
    fogEmissionFalloff = m.getFloat(id[kFogEmissionFalloff]);
    emissionColor = m.getColor(id[kEmissionColor]);
    emissionPower = m.getFloat(id[kEmissionPower]);
    // The three switches use the same threshold but log nothing, so 0.7 quietly counts as on and
    // 0.5 as off.
    combineWithStandardFog = m.getFloat(id[kStandardFog]) > 0.5f;
    overrideStandardFogColor = m.getFloat(id[kOverrideFogColor]) > 0.5f;
    useFogAnimation = m.getFloat(id[kAnimation]) > 0.5f;
    fogWaveSpeedX = m.getFloat(id[kWaveSpeedX]);
    fogWaveSpeedZ = m.getFloat(id[kWaveSpeedZ]);
    fogWaveAmplitudeX = m.getFloat(id[kWaveAmplitudeX]);
    fogWaveAmplitudeZ = m.getFloat(id[kWaveAmplitudeZ]);
    fogWaveFreqX = m.getFloat(id[kWaveFreqX]);
    fogWaveFreqZ = m.getFloat(id[kWaveFreqZ]);
}

}  // namespace sky
