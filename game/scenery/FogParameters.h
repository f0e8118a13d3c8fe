#pragma once
// The nineteen height-fog parameters that an object fog controller and the global one both carry,
// each bound to one property of the fog material, and their moves to and from materials and
// override blocks. Written always in the same order, the three switches as floats.
#include <string>

#include "engine/core/Core.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace sky {

enum class FogSpace { Local = 0, World = 1 };

// Scene files: "local" or "world" (or the numbers 0 and 1).
std::string decodeValue(const Json& j, FogSpace& out, DecodeContext&);
Json encodeValue(FogSpace v);

struct FogParameters {
    Color mainColor{0, 0, 0, 0};
    FogSpace fogSimulationSpace = FogSpace::Local;
    Color fogColor{0, 0, 0, 0};
    float fogMinimalHeight = 0;
    float fogMaximalHeight = 0;
    float fogFalloff = 0;
    float fogEmissionPower = 0;
    float fogEmissionFalloff = 0;
    Color emissionColor{0, 0, 0, 1};
    float emissionPower = 0;
    bool combineWithStandardFog = false;
    bool overrideStandardFogColor = false;
    bool useFogAnimation = false;
    float fogWaveSpeedX = 0;
    float fogWaveSpeedZ = 0;
    float fogWaveAmplitudeX = 0;
    float fogWaveAmplitudeZ = 0;
    float fogWaveFreqX = 0;
    float fogWaveFreqZ = 0;

    /// Sets the nineteen properties in the block, in table order.
    void writeTo(MaterialPropertyBlock& block) const;
    /// Takes every parameter from the material. A fog space other than 0 or 1 is an error line
    /// naming `owner`, and the nearer of the two is taken.
    void readFrom(const Material& material, const std::string& owner);

    /// Adds the nineteen fields to a class that derives from FogParameters, in table order.
    template <class C>
    static void addFields(TypeInfo& type);
};

template <class C>
void FogParameters::addFields(TypeInfo& type) {
    type.field<C, Color>("mainColor", &C::mainColor)
        .template field<C, FogSpace>("fogSimulationSpace", &C::fogSimulationSpace)
        .template field<C, Color>("fogColor", &C::fogColor)
        .template field<C, float>("fogMinimalHeight", &C::fogMinimalHeight)
        .template field<C, float>("fogMaximalHeight", &C::fogMaximalHeight)
        .template field<C, float>("fogFalloff", &C::fogFalloff)
        .template field<C, float>("fogEmissionPower", &C::fogEmissionPower)
        .template field<C, float>("fogEmissionFalloff", &C::fogEmissionFalloff)
        .template field<C, Color>("emissionColor", &C::emissionColor)
        .template field<C, float>("emissionPower", &C::emissionPower)
        .template field<C, bool>("combineWithStandardFog", &C::combineWithStandardFog)
        .template field<C, bool>("overrideStandardFogColor", &C::overrideStandardFogColor)
        .template field<C, bool>("useFogAnimation", &C::useFogAnimation)
        .template field<C, float>("fogWaveSpeedX", &C::fogWaveSpeedX)
        .template field<C, float>("fogWaveSpeedZ", &C::fogWaveSpeedZ)
        .template field<C, float>("fogWaveAmplitudeX", &C::fogWaveAmplitudeX)
        .template field<C, float>("fogWaveAmplitudeZ", &C::fogWaveAmplitudeZ)
        .template field<C, float>("fogWaveFreqX", &C::fogWaveFreqX)
        .template field<C, float>("fogWaveFreqZ", &C::fogWaveFreqZ);
}

}  // namespace sky
