/*
 * Drives defaults, reading, range checks and writing of mesh descriptions from one table of kinds
 * and parameters. parseMeshSpec starts from the kind's defaults, overwrites the fields named in
 * the JSON, then checks parameters against each other; meshSpecToJson walks the same rows the
 * other way, and MeshLibrary uses its text as cache key. Each row points at a MeshSpec member,
 * whose type selects the reader and writer.
 */
#include "engine/render/MeshSpec.h"

#include <cmath>
#include <variant>
#include <vector>

#include "engine/render/RunwayMesh.h"

namespace sky {
namespace {

using Member =
    std::variant<float MeshSpec::*, int MeshSpec::*, Vec2 MeshSpec::*, Vec3 MeshSpec::*, Color MeshSpec::*>;
using Value = std::variant<float, int, Vec2, Vec3, Color>;

// Numbers must lie in [lo, hi]; with `aboveLo` they must be strictly above lo (sizes).
struct Param {
    const char* name;
    // The alternative held here decides which JSON shape readParam accepts: a number, a whole
    // number, a list of two or three numbers, or a colour.
    Member member;
    // Must hold exactly the member's type, because applyDefault fetches it with std::get, which
    // throws on another alternative.
    Value fallback;
    // For vectors the range applies to each component. Colours ignore it and need only be finite.
    double lo = -1e6;
    double hi = 1e6;
    bool aboveLo = false;
};

struct Kind {
    const char* name;
    MeshKind kind;
    std::vector<Param> params;
};

// Doubles as the mark of an open upper end: describeRange leaves a limit this large out of its
// text for sizes.
constexpr double kBig = 1e6;
const Color kGrass{0.33f, 0.52f, 0.24f, 1};
const Color kRock{0.55f, 0.52f, 0.47f, 1};
const Color kAsphalt{0.18f, 0.18f, 0.2f, 1};
const Color kPaint{0.95f, 0.95f, 0.92f, 1};
const Color kWhite{1, 1, 1, 1};

Param size(const char* name, float MeshSpec::*m, float fallback) {
    return {name, m, fallback, 0, kBig, true};
}
// The limits travel as doubles, which hold every 32-bit int exactly, so the seed's wide range
// loses nothing.
Param count(const char* name, int MeshSpec::*m, int fallback, int lo, int hi) {
    return {name, m, fallback, double(lo), double(hi)};
}

// Built on first use and never changed, so pointers to its rows stay valid. The same JSON name may
// lead to different members: "size" is boxSize for a box but area for a plane or terrain. A new
// kind needs a row here and a case in MeshLibrary's generate.
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> table = {
        {"box",
         MeshKind::Box,
         {{"size", &MeshSpec::boxSize, Vec3(1, 1, 1), 0, kBig, true}, {"color", &MeshSpec::color, kWhite}}},
        {"sphere",
         MeshKind::Sphere,
         {size("radius", &MeshSpec::radius, 0.5f),
          count("segments", &MeshSpec::segments, 24, 3, 512),
          count("rings", &MeshSpec::rings, 16, 2, 512),
          {"color", &MeshSpec::color, kWhite}}},
        {"cylinder",
         MeshKind::Cylinder,
         {size("radius", &MeshSpec::radius, 0.5f),
          size("height", &MeshSpec::height, 2),
          count("segments", &MeshSpec::segments, 24, 3, 512),
          {"color", &MeshSpec::color, kWhite}}},
        {"cone",
         MeshKind::Cone,
         {size("radius", &MeshSpec::radius, 0.5f),
          size("height", &MeshSpec::height, 1),
          count("segments", &MeshSpec::segments, 24, 3, 512),
          {"color", &MeshSpec::color, kWhite}}},
        {"torus",
         MeshKind::Torus,
         {size("radius", &MeshSpec::radius, 1),
          size("tube", &MeshSpec::tube, 0.25f),
          count("segments", &MeshSpec::segments, 32, 3, 512),
          count("sides", &MeshSpec::sides, 12, 3, 512),
          {"color", &MeshSpec::color, kWhite}}},
        {"plane",
         MeshKind::Plane,
         {{"size", &MeshSpec::area, Vec2(10, 10), 0, kBig, true},
          count("resolution", &MeshSpec::resolution, 1, 1, 1024),
          {"color", &MeshSpec::color, kWhite}}},
        {"terrain",
         MeshKind::Terrain,
         {{"size", &MeshSpec::area, Vec2(500, 500), 0, kBig, true},
          count("resolution", &MeshSpec::resolution, 64, 1, 1024),
          size("height", &MeshSpec::height, 40),
          count("seed", &MeshSpec::seed, 1, -2147483647, 2147483647),
          count("octaves", &MeshSpec::octaves, 4, 1, 12),
          size("featureSize", &MeshSpec::featureSize, 100),
          {"persistence", &MeshSpec::persistence, 0.5f, 0, 1, true},
          {"lacunarity", &MeshSpec::lacunarity, 2.0f, 1, 8},
          {"flatRadius", &MeshSpec::flatRadius, 0.0f, 0, kBig},
          {"flatCenter", &MeshSpec::flatCenter, Vec2(0, 0)},
          {"flatHeight", &MeshSpec::flatHeight, 0.0f},
          {"color", &MeshSpec::color, kGrass},
          {"peakColor", &MeshSpec::peakColor, kRock}}},
        {"runway",
         MeshKind::Runway,
         {size("length", &MeshSpec::length, 400),
          size("width", &MeshSpec::width, 30),
          size("dashLength", &MeshSpec::dashLength, 12),
          size("dashGap", &MeshSpec::dashGap, 8),
          size("lineWidth", &MeshSpec::lineWidth, 0.9f),
          size("edgeLineWidth", &MeshSpec::edgeLineWidth, 0.9f),
          size("thresholdLength", &MeshSpec::thresholdLength, 30),
          count("thresholdBars", &MeshSpec::thresholdBars, 8, 0, 32),
          {"color", &MeshSpec::color, kAsphalt},
          {"markingColor", &MeshSpec::markingColor, kPaint}}},
    };
    return table;
}

std::string describeRange(const Param& p) {
    auto num = [](double d) {
        std::string s = std::to_string(d);
        // std::to_string gives six decimals, so 512 arrives as "512.000000"; cutting the zeros
        // leaves "512." and the next line drops the point. The point also stops the cut from
        // eating the zeros of 100.
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    };
    // Persistence, above 0 and up to 1, reads "must be above 0 and at most 1"; a radius, whose
    // upper limit is kBig, reads just "must be above 0".
    if (p.aboveLo)
        return p.hi >= kBig ? "must be above " + num(p.lo)
                            : "must be above " + num(p.lo) + " and at most " + num(p.hi);
    return "must be from " + num(p.lo) + " to " + num(p.hi);
}

std::string checkNumber(double v, const Param& p) {
    if (!std::isfinite(v)) return "not a finite number";
    // With aboveLo the lower limit itself is refused, so a radius of 0 fails while a flatRadius of
    // 0 passes.
    const bool low = p.aboveLo ? !(v > p.lo) : v < p.lo;
    if (low || v > p.hi) return describeRange(p);
    return {};
}

// Fills `out` item by item and may stop halfway, so callers pass a scratch array and copy it only
// after success. `check` is false for colours, which may therefore hold components outside 0 to 1.
std::string readFloats(const Json& j, float* out, int n, const Param& p, bool check) {
    if (!j.is_array() || int(j.size()) != n) return "expected a list of " + std::to_string(n) + " numbers";
    for (int i = 0; i < n; ++i) {
        if (!j[i].is_number()) return "item " + std::to_string(i) + ": expected a number";
        const double d = j[i].get<double>();
        if (!std::isfinite(d)) return "item " + std::to_string(i) + ": not a finite number";
        if (check)
            if (auto err = checkNumber(d, p); !err.empty()) return "item " + std::to_string(i) + " " + err;
        out[i] = float(d);
    }
    return {};
}

// Reads one JSON value into the member the row points at. The visit compiles one branch per member
// type, and the slot is written only after the value has passed, so an error leaves that field as
// it was.
std::string readParam(const Json& j, const Param& p, MeshSpec& spec) {
    return std::visit(
        [&](auto member) -> std::string {
            using T = std::remove_reference_t<decltype(spec.*member)>;
            T& slot = spec.*member;
            if constexpr (std::is_same_v<T, float>) {
                if (!j.is_number()) return "expected a number";
                const double d = j.get<double>();
                if (auto err = checkNumber(d, p); !err.empty()) return err;
                slot = float(d);
            } else if constexpr (std::is_same_v<T, int>) {
                if (!j.is_number_integer()) return "expected a whole number";
                // Reading 64 bits lets the range check see a value too large for int: a seed of
                // 3000000000 is refused here rather than changed by the narrowing below.
                const auto v = j.get<std::int64_t>();
                if (auto err = checkNumber(double(v), p); !err.empty()) return err;
                slot = int(v);
            } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
                float v[3];
                if (auto err = readFloats(j, v, T::length(), p, true); !err.empty()) return err;
                for (int i = 0; i < T::length(); ++i) slot[i] = v[i];
            } else {
                // The fourth value stays 1 when only three are given, so [r, g, b] means an opaque
                // colour.
                float v[4] = {1, 1, 1, 1};
                if (!j.is_array() || (j.size() != 3 && j.size() != 4))
                    return "expected a colour [r, g, b] or [r, g, b, a]";
                if (auto err = readFloats(j, v, int(j.size()), p, false); !err.empty()) return err;
                slot = {v[0], v[1], v[2], v[3]};
            }
            return {};
        },
        p.member);
}

void applyDefault(const Param& p, MeshSpec& spec) {
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(spec.*member)>;
            spec.*member = std::get<T>(p.fallback);
        },
        p.member);
}

Json writeParam(const Param& p, const MeshSpec& spec) {
    return std::visit([&](auto member) { return encodeValue(spec.*member); }, p.member);
}

// Returns a pointer into the static table, or null for a value that has no row.
const Kind* findKind(MeshKind k) {
    for (const Kind& kind : kinds())
        if (kind.kind == k) return &kind;
    return nullptr;
}

// Checks across parameters, once each one is in its own range.
std::string checkTogether(const MeshSpec& s) {
    // Equality is refused too: the tube would then reach the centre and close the hole. The
    // defaults, 0.25 against 1, pass.
    if (s.kind == MeshKind::Torus && s.tube >= s.radius)
        return "torus mesh \"tube\": must be below \"radius\"";
    if (s.kind == MeshKind::Runway) {
        // With the defaults this is 4 × 0.9 + 0.9 = 4.5, well below the width of 30.
        if (4 * s.edgeLineWidth + s.lineWidth >= s.width)
            return "runway mesh \"width\": too narrow for its edge and centre lines";
        // Both ends need room for the threshold, the end margin and a gap, with one dash between.
        // The margin grows with the length; the defaults need 2 × (30 + 8) + 12 = 88 plus 800 ×
        // kRunwayEndMargin, against 400.
        if (2 * (s.thresholdLength + kRunwayEndMargin * s.length + s.dashGap) + s.dashLength > s.length)
            return "runway mesh \"length\": too short for its threshold markings and one dash";
    }
    return {};
}

}  // namespace

// Fields the kind does not use keep the struct's initialisers. Values changed in code afterwards
// get no range check, since only parseMeshSpec runs the checks.
MeshSpec meshSpecDefaults(MeshKind kind) {
    MeshSpec spec;
    spec.kind = kind;
    if (const Kind* k = findKind(kind))
        for (const Param& p : k->params) applyDefault(p, spec);
    return spec;
}

const char* meshKindName(MeshKind kind) {
    const Kind* k = findKind(kind);
    return k ? k->name : "?";
}

std::string parseMeshSpec(const Json& j, MeshSpec& out) {
    std::string known;
    for (const Kind& k : kinds()) known += (known.empty() ? "" : ", ") + std::string(k.name);
    if (!j.is_object()) return "expected a mesh {\"kind\": …} with kind one of " + known;
    auto kindIt = j.find("kind");
    if (kindIt == j.end()) return "mesh: missing \"kind\" (one of " + known + ")";
    if (!kindIt->is_string()) return "mesh \"kind\": expected one of " + known;
    const Kind* kind = nullptr;
    for (const Kind& k : kinds())
        if (*kindIt == k.name) kind = &k;
    if (!kind)
        return "mesh \"kind\": unknown kind \"" + kindIt->get<std::string>() + "\" (one of " + known + ")";

    // Starting from the defaults means an omitted parameter needs no handling in the loop.
    MeshSpec spec = meshSpecDefaults(kind->kind);
    const std::string label = std::string(kind->name) + " mesh";
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "kind") continue;
        const Param* param = nullptr;
        for (const Param& p : kind->params)
            if (it.key() == p.name) param = &p;
        // An unknown name is an error, so a misspelt parameter cannot quietly leave its default in
        // force.
        if (!param) {
            std::string names;
            for (const Param& p : kind->params) names += (names.empty() ? "" : ", ") + std::string(p.name);
            return label + ": unknown parameter \"" + it.key() + "\" (expected " + names + ")";
        }
        if (auto err = readParam(*it, *param, spec); !err.empty())
            return label + " \"" + it.key() + "\": " + err;
    }
    // Has to wait until the loop is done, because the keys may come in any order. A torus with
    // radius 6 and tube 2 is fine, but checking the tube as it is read could compare it with the
    // default radius of 1.
    if (auto err = checkTogether(spec); !err.empty()) return err;
    out = spec;
    return {};
}

// Needs a kind that has a row in the table. Only that kind's parameters are written, so a stray
// boxSize in a sphere's spec does not give it a different cache key.
Json meshSpecToJson(const MeshSpec& spec) {
    const Kind* kind = findKind(spec.kind);
    Json j{{"kind", kind->name}};
    for (const Param& p : kind->params) j[p.name] = writeParam(p, spec);
    return j;
}

}  // namespace sky
