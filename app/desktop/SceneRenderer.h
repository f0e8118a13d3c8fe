#pragma once
// Draws what RenderScene gathered: every enabled camera in depth order into its viewport, with its
// clear, its projection and its culling mask; the meshes inside its view, nearest first, with the lit
// height-fog shader fed from each draw's effective material values, its main texture and the nearest
// point lights; then sprites, particles and text meshes, unlit and blended. A small view over the
// main one with its own clear (the minimap) is drawn offscreen every few frames, skipping what is
// under a pixel at its scale, and its last picture laid into its viewport every frame.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/desktop/CameraTarget.h"
#include "app/desktop/FlatBatch.h"
#include "app/desktop/GlProgram.h"
#include "app/desktop/MeshCache.h"
#include "app/desktop/RenderStats.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/PropertyNames.h"
#include "engine/render/RenderScene.h"
#include "engine/render/WaterCuts.h"

namespace sky {

class Camera;
class GlyphAtlas;
class Light;
struct MaterialTexture;
class TextureCache;

class SceneRenderer {
  public:
    /// Counts its draws into `stats`; sprites, particles and text draw with `flatShaders` (built).
    bool init(TextureCache& textures, const GlyphAtlas& atlas, const FlatShaders& flatShaders,
              RenderStats& stats, std::string& error);
    /// Gathers the scene and draws every camera into a drawable of `width` × `height` pixels.
    void render(int width, int height, float time);
    const RenderScene& scene() const { return scene_; }

  private:
    struct Uniforms {
        GLint world, viewProj, normalMatrix, color, sunDir, sunColor, ambient, lit;
        GLint fog, fogColor, fogRange, fogFalloff, fogSpace, fogEmission, emission, wave, waveFreq, time;
        GLint mainTex, texTransform, pointCount, pointPos, pointColor;
    };
    enum class Variant { Plain, Textured, CutOut };
    struct Pass {
        GlProgram program;
        Uniforms u{};
        bool tried = false, ready = false;
        std::uint32_t cameraSerial = 0;  // the camera whose uniforms it holds
    };
    static constexpr int kPointLights = 4;
    /// What every mesh of one camera shares.
    struct CameraLights {
        glm::mat4 viewProj{1.0f};
        const Light* sun = nullptr;
        int pointCount = 0;
        std::array<GLfloat, kPointLights * 4> pointPos{};
        std::array<GLfloat, kPointLights * 3> pointColor{};
    };
    struct Ids {
        PropertyId color, fogColor, fogMin, fogMax, fogFalloff, fogSpace, fogEmissionPower,
            fogEmissionFalloff, emissionColor, emissionPower, animation, waveSpeedX, waveSpeedZ, waveAmpX,
            waveAmpZ, waveFreqX, waveFreqZ, mainTex;
    };
    /// A small view redrawn every few frames, with the picture it last made.
    struct CachedView {
        const Camera* camera = nullptr;
        CameraTarget target;
        std::int64_t lastFrame = -2;  // the frame it was last shown in
        bool drawn = false;
    };
    static constexpr int kCachedViews = 2;
    static constexpr int kRedrawEvery = 4;
    void drawCamera(const Camera& camera, int width, int height, float time);
    /// Clears and draws one camera into the viewport set for it; `whole`: that viewport is all of the target.
    void drawView(const Camera& camera, int width, int height, float time, float minRadius, bool whole);
    /// Whether the camera clears its own rect to a colour or the sky (nothing shows through it).
    static bool paintsItsRect(const Camera& camera);
    static bool paintsWholeScreen(const Camera& camera);
    /// The cached view of a small secondary camera, or nullptr when it is drawn straight.
    CachedView* cachedViewFor(const Camera& camera, int w, int h);
    void composite(const CameraTarget& target);
    /// Meshes whose bounds are under `minRadius` world units across are left out.
    void drawMeshes(const Camera& camera, const glm::mat4& viewProj, float time, float minRadius);
    void drawMesh(const MeshDraw& draw, const GpuMesh& gpu, float time);
    const MaterialTexture* mainTexture(const MeshDraw& draw) const;
    /// The shader for a mesh with this main texture (or none) and least alpha of colour and vertices:
    /// texels below half alpha, or a colour below it, are cut out.
    Variant variantOf(const MaterialTexture* texture, float alpha) const;
    /// Whether a mesh draw hides what is behind it: drawn without cutting texels out.
    bool opaque(const MeshDraw& draw) const;
    bool buildPass(Variant variant, std::string& error);
    /// The pass in use with this camera's uniforms; nullptr when its shader does not build.
    Pass* usePass(Variant variant);
    /// The sun and the nearest point lights to the camera, for every mesh this camera draws.
    void gatherLights(const Camera& camera, const glm::mat4& viewProj);
    void setCameraUniforms(const Uniforms& u) const;
    void gatherFlat(const Camera& camera);

    RenderScene scene_;
    MeshCache meshes_;
    WaterCuts waterCuts_;
    std::array<Pass, 3> passes_;
    Pass* current_ = nullptr;
    std::uint32_t cameraSerial_ = 0;
    CameraLights camera_;
    Ids ids_{};
    FlatBatch flat_;
    TextureCache* textures_ = nullptr;
    const GlyphAtlas* atlas_ = nullptr;
    GLuint particleTexture_ = 0;
    std::vector<const SpriteDraw*> sprites_;  // this camera's, by sorting order
    std::vector<DrawKey> order_;              // this camera's meshes in view, in drawing order
    RenderStats* stats_ = nullptr;
    std::array<CachedView, kCachedViews> cached_;
    std::int64_t frame_ = 0;
};

}  // namespace sky
