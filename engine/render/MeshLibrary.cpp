/*
 * Turns mesh descriptions into shared meshes and back into JSON. Decoding a field parses it into a
 * spec, looks up the spec's canonical text in one process-wide map and generates a mesh only on a
 * miss. The map holds owning pointers, so an entry lives until clear() even when nothing else uses
 * it.
 */
#include "engine/render/MeshLibrary.h"

#include <map>

#include "engine/core/Runtime.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RunwayMesh.h"
#include "engine/render/TerrainMesh.h"

namespace sky {
namespace {

std::map<std::string, std::shared_ptr<const Mesh>, std::less<>>& cache() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialisation.
    static std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> meshes;
    return meshes;
}

std::shared_ptr<const Mesh> generate(const MeshSpec& spec) {
    switch (spec.kind) {
        case MeshKind::Box:
            return makeBoxMesh(spec);
        case MeshKind::Sphere:
            return makeSphereMesh(spec);
        case MeshKind::Cylinder:
            return makeCylinderMesh(spec);
        case MeshKind::Cone:
            return makeConeMesh(spec);
        case MeshKind::Torus:
            return makeTorusMesh(spec);
        case MeshKind::Plane:
            return makePlaneMesh(spec);
        case MeshKind::Terrain:
            return makeTerrainMesh(spec);
        case MeshKind::Runway:
            return makeRunwayMesh(spec);
    }
    return nullptr;
}

[[maybe_unused]] const bool kMeshLibraryFreshStart = Runtime::onFreshStart(&MeshLibrary::clear);

}  // namespace

std::shared_ptr<const Mesh> MeshLibrary::get(const MeshSpec& spec) {
    // The key holds only the parameters of the spec's own kind, so a stray tube value on a box
    // spec does not cause a second build.
    std::string key = meshSpecToJson(spec).dump();
    if (auto it = cache().find(key); it != cache().end()) return it->second;
    auto mesh = generate(spec);
    cache().emplace(std::move(key), mesh);
    return mesh;
}

std::shared_ptr<const Mesh> MeshLibrary::fromJson(const Json& j, std::string& error) {
    MeshSpec spec;
    error = parseMeshSpec(j, spec);
    return error.empty() ? get(spec) : nullptr;
}

void MeshLibrary::clear() {
    cache().clear();
}
std::size_t MeshLibrary::size() {
    return cache().size();
}

std::string decodeValue(const Json& j, MeshRef& out, DecodeContext&) {
    if (j.is_null()) {
        out.mesh.reset();
        return {};
    }
    // On a parse error `out` keeps the mesh it had; only JSON null empties it.
    std::string error;
    auto mesh = MeshLibrary::fromJson(j, error);
    if (!mesh) return error;
    out.mesh = std::move(mesh);
    return {};
}

Json encodeValue(const MeshRef& ref) {
    return ref ? meshSpecToJson(ref->spec()) : Json(nullptr);
}

}  // namespace sky
