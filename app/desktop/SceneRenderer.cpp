/*
 * Turns a gathered scene into GL calls, camera by camera. init must succeed before render, since
 * it supplies the caches, the property ids and the plain mesh shader the draws rely on. Each frame
 * collects the scene, refreshes the water cuts, then takes each camera through its clear, its
 * meshes and its blended flat geometry; small overlay cameras make a detour through an offscreen
 * picture. Lights and the view matrix are worked out once per camera in camera_, and a serial
 * number tells each shader build when its copy of them is stale. Mesh materials are read afresh
 * for every draw, and that reading also picks the shader build.
 */
#include "app/desktop/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "app/desktop/GlyphAtlas.h"
#include "app/desktop/TextPainter.h"
#include "app/desktop/TextureCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace sky {
namespace {

// Lit and fogged per vertex: the meshes are flat-faced low-poly ones, so a face's light is the same at
// its corners and across it, and the fragments, the software renderer's real cost, take the colour
// worked out at the corners as it is, or scale a texel by it and add the rest.
//
// Meshes carry no texture coordinates: "_MainTex" is laid across the object's own x-z plane, one
// tile per unit before the texture's scale, then shifted by its offset (scrolling water and clouds).
// Texels below half alpha are cut out. Up to four point lights, the nearest to the camera, add light
// that fades to nothing at their range.
//
// Height fog: full below _FogMin, none above _FogMax, shaped by _FogFalloff in between; measured in
// the object's own space or the world's (_FogRelativeWorldOrLocal), optionally rippled by the wave
// values, and glowing by _FogEmissionPower where it is thick.
const char* kLitVertex = R"(
uniform mat4 u_world;
uniform mat4 u_viewProj;
uniform mat3 u_normalMatrix;
uniform vec4 u_color;
uniform vec3 u_sunDir;
uniform vec3 u_sunColor;
uniform vec3 u_ambient;
uniform float u_lit;
uniform float u_fog;
uniform vec4 u_fogColor;
uniform vec2 u_fogRange;
uniform float u_fogFalloff;
uniform float u_fogSpace;
uniform vec2 u_fogEmission;
uniform vec3 u_emission;
uniform vec4 u_wave;
uniform vec2 u_waveFreq;
uniform float u_time;
uniform vec4 u_texTransform;
uniform int u_pointCount;
uniform vec4 u_pointPos[4];
uniform vec3 u_pointColor[4];
in vec3 a_position;
in vec3 a_normal;
in vec4 a_color;
out vec4 v_scale;
#ifdef TEXTURED
out vec3 v_add;
out vec2 v_uv;
#endif
void main() {
    vec4 world = u_world * vec4(a_position, 1.0);
    vec3 normal = normalize(u_normalMatrix * a_normal);
    vec3 light = vec3(1.0);
    if (u_lit > 0.5) light = u_ambient + u_sunColor * max(dot(normal, -u_sunDir), 0.0);
    for (int i = 0; i < u_pointCount; ++i) {
        vec3 toLight = u_pointPos[i].xyz - world.xyz;
        float reach = 1.0 - clamp(length(toLight) / max(u_pointPos[i].w, 0.0001), 0.0, 1.0);
        float facing = max(dot(normal, normalize(toLight)), 0.0);
        light += u_pointColor[i] * reach * reach * (0.35 + 0.65 * facing);
    }
    vec4 base = a_color * u_color;
    vec2 fog = vec2(0.0);
    if (u_fog > 0.5) {
        vec3 p = u_fogSpace > 0.5 ? world.xyz : a_position;
        float h = p.y;
        h += sin(u_time * u_wave.x + p.x * u_waveFreq.x) * u_wave.z;
        h += sin(u_time * u_wave.y + p.z * u_waveFreq.y) * u_wave.w;
        float span = max(u_fogRange.y - u_fogRange.x, 0.0001);
        float t = clamp((u_fogRange.y - h) / span, 0.0, 1.0);
        float amount = pow(t, max(u_fogFalloff, 0.0001)) * u_fogColor.a;
        fog = vec2(amount, u_fogEmission.x * amount * exp(-u_fogEmission.y * max(u_fogRange.y - h, 0.0)));
    }
    // mix(lit * texel + emission, fog colour, amount) + fog glow, split into what scales the texel
    // and what is added after it.
    vec3 add = u_emission * (1.0 - fog.x) + u_fogColor.rgb * (fog.x + fog.y);
    v_scale = vec4(base.rgb * light * (1.0 - fog.x), base.a);
#ifdef TEXTURED
    v_add = add;
    v_uv = a_position.xz * u_texTransform.xy + u_texTransform.zw;
#else
    v_scale.rgb += add;
#endif
    gl_Position = u_viewProj * world;
}
)";

// The texture scales the lit colour, as it would the base colour before lighting; emission and
// fog come after it. Three builds of it: untextured (the vertex colour as it is), textured, and
// textured with the texels below half alpha cut out; only the last discards, since a shader that may
// discard makes a software renderer shade every fragment before its depth test.
const char* kLitFragment = R"(
#ifdef TEXTURED
uniform sampler2D u_mainTex;
in vec3 v_add;
in vec2 v_uv;
#endif
in vec4 v_scale;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 c = v_scale * texture(u_mainTex, v_uv);
#ifdef CUT_OUT
    if (c.a < 0.5) discard;
#endif
    fragColor = vec4(c.rgb + v_add, c.a);
#else
    fragColor = v_scale;
#endif
}
)";

// Indexed by Variant, as are kVariantNames and passes_, so the order here must stay Plain,
// Textured, CutOut. The text goes in front of both shader sources, which keeps the in and out
// declarations of the two stages matched.
constexpr const char* kVariantDefines[] = {"", "#define TEXTURED\n", "#define TEXTURED\n#define CUT_OUT\n"};
constexpr const char* kVariantNames[] = {"untextured", "textured", "cut-out"};

// A soft round dot for particles.
GLuint makeParticleTexture() {
    constexpr int n = 32;
    std::vector<unsigned char> rgba(n * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Texel centres are mapped to -1..1, so the dot is symmetric: column 0 gives -0.96875
            // and column 31 gives +0.96875.
            const float dx = (float(x) + 0.5f) / n * 2 - 1, dy = (float(y) + 0.5f) / n * 2 - 1;
            // The clamp matters because the fade below is squared: a corner texel lies at about
            // 1.37, and without the clamp (1 - d)² would rise again there to an alpha of about 34
            // instead of 0.
            const float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            const std::size_t i = std::size_t(y * n + x) * 4;
            rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
            // Only alpha carries the shape; the colour stays white so that a particle's own colour
            // can tint it. The four texels around the centre have d of about 0.044 and so an alpha
            // of 232.
            rgba[i + 3] = (unsigned char)(255.0f * (1 - d) * (1 - d));
        }
    return makeTexture(n, n, rgba.data());
}

// Relies on the TextAnchor values running row by row, three columns to a row: value 5 gives column
// 2 here and row 1 in rowOf. Reordering that enum would misplace text without any compile error.
int columnOf(TextAnchor a) {
    return int(a) % 3;
}
int rowOf(TextAnchor a) {
    return int(a) / 3;
}

}  // namespace

bool SceneRenderer::init(TextureCache& textures, const GlyphAtlas& atlas, const FlatShaders& flatShaders,
                         RenderStats& stats, std::string& error) {
    textures_ = &textures;
    atlas_ = &atlas;
    stats_ = &stats;
    // Room for the usual mesh count up front; the list is cleared for each camera but keeps its
    // storage.
    order_.reserve(1024);
    // The plain build is the only one whose failure stops init. The textured ones are built by
    // usePass, where a failure costs only the meshes that need them.
    if (!buildPass(Variant::Plain, error)) return false;
    flat_.init(flatShaders);
    flat_.countInto(stats);
    auto id = [](const char* name) { return PropertyNames::id(name); };
    // Filled by position: the names must stay in the order of the fields of Ids, or a material
    // value would silently feed the wrong setting.
    ids_ = {id("_Color"),
            id("_FogColor"),
            id("_FogMin"),
            id("_FogMax"),
            id("_FogFalloff"),
            id("_FogRelativeWorldOrLocal"),
            id("_FogEmissionPower"),
            id("_FogEmissionFalloff"),
            id("_EmissionColor"),
            id("_EmissionPower"),
            id("_ANIMATION"),
            id("_FogWaveSpeedX"),
            id("_FogWaveSpeedZ"),
            id("_FogWaveAmplitudeX"),
            id("_FogWaveAmplitudeZ"),
            id("_FogWaveFreqX"),
            id("_FogWaveFreqZ"),
            id("_MainTex")};
    particleTexture_ = makeParticleTexture();
    return true;
}

// Builds one shader and looks up its uniforms. tried is set before the build and ready only at its
// end, so a failed build stays marked as tried but not ready and usePass does not attempt it again
// each frame.
bool SceneRenderer::buildPass(Variant variant, std::string& error) {
    Pass& p = passes_[std::size_t(variant)];
    const std::string defines = kVariantDefines[std::size_t(variant)];
    const std::string vertex = defines + kLitVertex, fragment = defines + kLitFragment;
    // The list ends with nullptr in place of a count.
    const char* attributes[] = {"a_position", "a_normal", "a_color", nullptr};
    p.tried = true;
    if (!p.program.build(vertex.c_str(), fragment.c_str(), attributes, error)) return false;
    const GlProgram& g = p.program;
    // Also filled by position, matching the declaration order in Uniforms. The untextured build
    // has no use for u_mainTex or u_texTransform; GL gives -1 as the location of such a name and
    // ignores values set on it.
    p.u = {g.uniform("u_world"),    g.uniform("u_viewProj"),     g.uniform("u_normalMatrix"),
           g.uniform("u_color"),    g.uniform("u_sunDir"),       g.uniform("u_sunColor"),
           g.uniform("u_ambient"),  g.uniform("u_lit"),          g.uniform("u_fog"),
           g.uniform("u_fogColor"), g.uniform("u_fogRange"),     g.uniform("u_fogFalloff"),
           g.uniform("u_fogSpace"), g.uniform("u_fogEmission"),  g.uniform("u_emission"),
           g.uniform("u_wave"),     g.uniform("u_waveFreq"),     g.uniform("u_time"),
           g.uniform("u_mainTex"),  g.uniform("u_texTransform"), g.uniform("u_pointCount"),
           g.uniform("u_pointPos"), g.uniform("u_pointColor")};
    p.ready = true;
    return true;
}

// Textured builds are made when a mesh first needs one: most screens never do.
SceneRenderer::Pass* SceneRenderer::usePass(Variant variant) {
    // Building, binding and uploading all happen on demand. A failed build is logged once, because
    // tried is already set the next time, and from then on nullptr tells drawMesh to skip the
    // mesh.
    Pass& p = passes_[std::size_t(variant)];
    if (!p.tried) {
        std::string error;
        if (!buildPass(variant, error))
            Log::error(std::string("RENDER: the ") + kVariantNames[std::size_t(variant)] +
                       " mesh shader does not build; those meshes are left out: " + error);
    }
    if (!p.ready) return nullptr;
    // Skips the bind when the previous mesh used the same build. This must come before the uniform
    // calls, as glUniform writes to the program in use.
    if (current_ != &p) {
        p.program.use();
        current_ = &p;
    }
    // Uniform values belong to a program and outlive its binding, so each build needs the camera's
    // values only once per camera. Both serials start at 0, but drawMeshes raises the renderer's
    // before the first mesh, so a new build always gets its upload.
    if (p.cameraSerial != cameraSerial_) {
        p.cameraSerial = cameraSerial_;
        setCameraUniforms(p.u);
    }
    return &p;
}

void SceneRenderer::render(int width, int height, float time) {
    scene_.collect();
    // The water cuts use the same opacity test that picks the cut-out shader. This comes after
    // collect, which gathers the meshes, and before the cameras, which draw through meshFor.
    waterCuts_.update(scene_.meshes(), [this](const MeshDraw& draw) { return opaque(draw); });
    // Counted before any camera is drawn, so the first frame is 1. An unused view's lastFrame of
    // -2 is then already older than the previous frame, which makes the view free to take.
    ++frame_;
    // With no camera on, the screen is black rather than what the last frame left; a first camera that
    // paints the whole screen clears it anyway.
    const auto cameras = scene_.cameras();
    if (cameras.empty() || !paintsWholeScreen(*cameras.front())) {
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // glClear ignores the viewport but obeys the scissor, so the scissor is what keeps a camera's
    // clear inside its own rect.
    glEnable(GL_SCISSOR_TEST);
    for (const Camera* camera : cameras) drawCamera(*camera, width, height, time);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
}

bool SceneRenderer::paintsItsRect(const Camera& camera) {
    return camera.clearFlags == ClearFlags::SolidColor || camera.clearFlags == ClearFlags::Skybox;
}

bool SceneRenderer::paintsWholeScreen(const Camera& camera) {
    const Rect& r = camera.rect;
    // The rect is in fractions of the screen, so 0,0 to 1,1 is all of it. A full-size camera that
    // clears only depth, or nothing, does not count: old pixels would show through.
    return paintsItsRect(camera) && r.x <= 0 && r.y <= 0 && r.x + r.width >= 1 && r.y + r.height >= 1;
}

// Finds the slot this camera held last frame, or else hands it one that no camera used last frame
// or this one. Returns nullptr when the camera does not qualify or both slots are taken, and
// drawCamera then draws it straight to the screen.
SceneRenderer::CachedView* SceneRenderer::cachedViewFor(const Camera& camera, int w, int h) {
    const auto cameras = scene_.cameras();
    // Only a view that paints its whole rect itself, over another camera, at a small share of the screen.
    const float share = camera.rect.width * camera.rect.height;
    // The first camera is excluded because nothing lies beneath it. A camera 0.2 wide and 0.3 high
    // covers 0.06 of the screen and qualifies; one 0.5 by 0.6 covers 0.3 and does not.
    if (cameras.size() < 2 || cameras.front() == &camera || !paintsItsRect(camera) || share > 0.25f ||
        w < 8 || h < 8)
        return nullptr;
    CachedView* free = nullptr;
    for (CachedView& view : cached_) {
        if (view.camera == &camera && view.lastFrame == frame_ - 1) return &view;
        // A slot shown last frame is left alone even though its camera may not have come up yet
        // this frame: taking it would throw away a picture about to be reused.
        if (!free && view.lastFrame < frame_ - 1) free = &view;
    }
    // A camera not shown last frame may be a new one at an old address: it starts from a fresh picture.
    if (free) {
        free->camera = &camera;
        free->drawn = false;
    }
    return free;
}

void SceneRenderer::drawCamera(const Camera& camera, int width, int height, float time) {
    const Rect& r = camera.rect;
    // Adding a half before the cast rounds to the nearest pixel: 0.75 of 1281 is 960.75 and gives
    // 961, where a plain cast would give 960.
    const int x = int(r.x * float(width) + 0.5f), y = int(r.y * float(height) + 0.5f);
    const int w = int(r.width * float(width) + 0.5f), h = int(r.height * float(height) + 0.5f);
    if (w <= 0 || h <= 0) return;
    CachedView* view = cachedViewFor(camera, w, h);
    if (view) {
        // Marked as shown even in frames that reuse the old picture; otherwise cachedViewFor would
        // take the slot for abandoned on the next frame.
        view->lastFrame = frame_;
        const auto slot = std::int64_t(view - cached_.data());
        // The slot number staggers the redraws so two views do not fall due together by the clock:
        // slot 0 redraws on frames 4, 8, 12 and slot 1 on 3, 7, 11. A missing picture or a changed
        // size forces a redraw at once.
        const bool due = !view->drawn || view->target.width() != w || view->target.height() != h ||
                         (frame_ + slot) % kRedrawEvery == 0;
        if (due && view->target.begin(w, h)) {
            // The offscreen picture starts at its own corner, so x and y play no part until it is
            // laid on the screen.
            glViewport(0, 0, w, h);
            glScissor(0, 0, w, h);
            // At a map's scale a mesh under a pixel across only adds noise.
            const float pixel = camera.orthographic ? 2.0f * camera.orthographicSize / float(h) : 0.0f;
            // For an orthographic size of 50 drawn 200 pixels high, a pixel is 0.5 units, so
            // meshes with a bounding radius under 0.25 are dropped. A perspective camera passes 0
            // and drops none. The full drawable size is passed, as in the direct path, so both get
            // the same projection.
            drawView(camera, width, height, time, pixel * 0.5f, true);
            CameraTarget::end();
            view->drawn = true;
        } else if (due) {
            // If the target could not be started, the old picture is not trusted either: drawn
            // goes false, this frame falls through to the direct path below, and the next frame
            // tries again.
            view->drawn = false;
        }
        if (view->drawn) {
            glViewport(x, y, w, h);
            glScissor(x, y, w, h);
            composite(view->target);
            return;
        }
    }
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    // The last argument tells drawView whether it may clear without the scissor. It must be false
    // for a partial rect, or the clear would wipe the other cameras' pixels.
    drawView(camera, width, height, time, 0.0f, x <= 0 && y <= 0 && x + w >= width && y + h >= height);
}

void SceneRenderer::drawView(const Camera& camera, int width, int height, float time, float minRadius,
                             bool whole) {
    // A clear of the whole target is one the software renderer makes as it starts each tile; a
    // scissored one it fills in pixel by pixel.
    if (whole) glDisable(GL_SCISSOR_TEST);
    // A skybox is cleared to the camera's colour just like a solid colour. Depth keeps the picture
    // beneath but lets this camera's meshes draw over it; Nothing also keeps the old depth, so
    // earlier meshes can still hide new ones.
    switch (camera.clearFlags) {
        case ClearFlags::Skybox:
        case ClearFlags::SolidColor:
            glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, camera.clearColor.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case ClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case ClearFlags::Nothing:
            break;
    }
    glEnable(GL_SCISSOR_TEST);
    const glm::mat4 viewProj = camera.viewProjectionMatrix(camera.aspectFor(float(width), float(height)));
    // Meshes go first because they write the depth buffer without blending; the blended sprites,
    // particles and text come after, so they have finished surfaces to blend with.
    drawMeshes(camera, viewProj, time, minRadius);
    gatherFlat(camera);
    flat_.flush(viewProj, true);
}

void SceneRenderer::composite(const CameraTarget& target) {
    // The corners are already in clip space, so the identity matrix below stretches the picture
    // over exactly the viewport the caller has set. Texture row 0 is the bottom one in GL, hence v
    // = 0 at y = -1.
    const glm::vec3 corners[4] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    const glm::vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    flat_.quad(target.texture(), corners, uv, Color{1, 1, 1, 1});
    flat_.flush(glm::mat4(1.0f), false);
}

void SceneRenderer::drawMesh(const MeshDraw& draw, const GpuMesh& gpu, float time) {
    Color color{1, 1, 1, 1}, fogColor{1, 1, 1, 1}, emissionColor{0, 0, 0, 1};
    // These apply when a material leaves a value out. With fog between -5 and 1 and a falloff of
    // 5, a point at height -2 is halfway down, t = 0.5, and gets 0.5⁵, about 3% fog: the falloff
    // keeps it thin until near the bottom.
    float fogMin = -5, fogMax = 1, falloff = 5, space = 1, fogPower = 0, fogFalloff = 0, emissionPower = 0;
    float animation = 0;
    glm::vec4 wave{0};
    glm::vec2 freq{0};
    bool fog = false;
    // Only the fog colour, minimum or maximum switches fog on; a falloff, space or glow value
    // alone changes nothing visible. A value listed twice takes its last setting.
    for (const PropertyValue& v : scene_.values(draw)) {
        const PropertyId id = v.id;
        if (id == ids_.color)
            color = v.color;
        else if (id == ids_.fogColor)
            fogColor = v.color, fog = true;
        else if (id == ids_.fogMin)
            fogMin = v.value, fog = true;
        else if (id == ids_.fogMax)
            fogMax = v.value, fog = true;
        else if (id == ids_.fogFalloff)
            falloff = v.value;
        else if (id == ids_.fogSpace)
            space = v.value;
        else if (id == ids_.fogEmissionPower)
            fogPower = v.value;
        else if (id == ids_.fogEmissionFalloff)
            fogFalloff = v.value;
        else if (id == ids_.emissionColor)
            emissionColor = v.color;
        else if (id == ids_.emissionPower)
            emissionPower = v.value;
        else if (id == ids_.animation)
            animation = v.value;
        else if (id == ids_.waveSpeedX)
            wave.x = v.value;
        else if (id == ids_.waveSpeedZ)
            wave.y = v.value;
        else if (id == ids_.waveAmpX)
            wave.z = v.value;
        else if (id == ids_.waveAmpZ)
            wave.w = v.value;
        else if (id == ids_.waveFreqX)
            freq.x = v.value;
        else if (id == ids_.waveFreqZ)
            freq.y = v.value;
    }
    // Done after the loop because the animation switch may be listed after the wave values. Zero
    // amplitudes leave the fog height in the shader unrippled.
    if (animation <= 0.5f) wave = glm::vec4(0), freq = glm::vec2(0);
    const MaterialTexture* texture = mainTexture(draw);
    // The lower of the material's alpha and the least vertex alpha decides on the cut-out build,
    // in step with what opaque works out for the water cuts.
    const Pass* pass = usePass(variantOf(texture, std::min(color.a, gpu.minAlpha)));
    if (!pass) return;
    const Uniforms& u = pass->u;
    // The inverse transpose keeps normals perpendicular to their faces when an object is scaled
    // unevenly; the world matrix alone would tilt them. The length may change, but the vertex
    // shader normalizes it.
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(draw.world)));
    glUniformMatrix4fv(u.world, 1, GL_FALSE, glm::value_ptr(draw.world));
    glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
    glUniform4f(u.color, color.r, color.g, color.b, color.a);
    // Every per-mesh value is sent even when it is a default, since the program still holds what
    // the previous mesh set.
    glUniform1f(u.fog, fog ? 1.0f : 0.0f);
    glUniform4f(u.fogColor, fogColor.r, fogColor.g, fogColor.b, fogColor.a);
    glUniform2f(u.fogRange, fogMin, fogMax);
    glUniform1f(u.fogFalloff, falloff);
    glUniform1f(u.fogSpace, space);
    glUniform2f(u.fogEmission, fogPower, fogFalloff);
    glUniform3f(u.emission, emissionColor.r * emissionPower, emissionColor.g * emissionPower,
                emissionColor.b * emissionPower);
    glUniform4fv(u.wave, 1, glm::value_ptr(wave));
    glUniform2fv(u.waveFreq, 1, glm::value_ptr(freq));
    glUniform1f(u.time, time);
    if (texture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textures_->get(texture->path));
        // Wrapping belongs to the texture object, so it is set after the bind. Repeat is needed
        // because the coordinates come from object positions: with a scale of 1, a mesh 10 units
        // wide runs through 10 tiles.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glUniform4f(u.texTransform, texture->scale.x, texture->scale.y, texture->offset.x, texture->offset.y);
    }
    glBindVertexArray(gpu.vao);
    glDrawElements(GL_TRIANGLES, gpu.indexCount, gpu.indexType, nullptr);
    if (stats_) stats_->draw(gpu.indexCount / 3);
}

// Without a texture the answer is Plain whatever the alpha, as meshes are drawn with blending off.
// With one, the shader multiplies texel and colour alpha, so a colour alpha of 0.4 falls below the
// 0.5 cut even on a solid texel.
SceneRenderer::Variant SceneRenderer::variantOf(const MaterialTexture* texture, float alpha) const {
    if (!texture) return Variant::Plain;
    return textures_->cutsOut(texture->path) || alpha < 0.5f ? Variant::CutOut : Variant::Textured;
}

// Reaches the same choice as drawMesh but scans the mesh's vertices for their least alpha, as it
// has no GpuMesh to ask. The draw must have a mesh.
bool SceneRenderer::opaque(const MeshDraw& draw) const {
    const PropertyValue* color = scene_.findValue(draw, ids_.color);
    float alpha = color ? color->color.a : 1.0f;
    for (const Vertex& v : draw.mesh->vertices()) alpha = std::min(alpha, v.color.a);
    return variantOf(mainTexture(draw), alpha) != Variant::CutOut;
}

const MaterialTexture* SceneRenderer::mainTexture(const MeshDraw& draw) const {
    const MaterialTexture* texture = nullptr;
    // There is no break, so the last "_MainTex" entry with a path wins; entries with an empty path
    // count as no texture.
    if (draw.material)
        for (const MaterialTexture& t : draw.material->textures())
            if (t.id == ids_.mainTex && !t.path.empty()) texture = &t;
    return texture;
}

// Fills camera_ for setCameraUniforms. The first directional light becomes the sun and further
// ones are ignored; point lights are ranked by distance to the camera alone, not by brightness or
// by which mesh they reach.
void SceneRenderer::gatherLights(const Camera& camera, const glm::mat4& viewProj) {
    CameraLights& out = camera_;
    out.viewProj = viewProj;
    out.sun = nullptr;
    for (const Light* light : scene_.lights())
        if (light->type == LightType::Directional) {
            out.sun = light;
            break;
        }
    struct Near {
        const Light* light;
        float distance;
    };
    std::array<Near, kPointLights> nearest{};
    int count = 0;
    const Vec3 eye = camera.transform().position();
    for (const Light* light : scene_.lights()) {
        // A light with no range could add nothing, so it must not use up one of the four places.
        if (light->type != LightType::Point || light->range <= 0) continue;
        const float d = glm::length(light->transform().position() - eye);
        // Insertion into a short sorted list. With 3, 5, 7, 9 held, a light at 4 stops at place 1,
        // the rest shift up and 9 falls off, leaving 3, 4, 5, 7. At equal distance the earlier
        // light stays ahead.
        int at = count;
        while (at > 0 && nearest[std::size_t(at - 1)].distance > d) --at;
        // The list is full and this light is farther than all it holds, or no nearer than the
        // last.
        if (at >= kPointLights) continue;
        // Moves from the back so that no entry is overwritten before it is copied; when the list
        // is full it starts at the last place, which drops the farthest light.
        for (int i = std::min(count, kPointLights - 1); i > at; --i)
            nearest[std::size_t(i)] = nearest[std::size_t(i - 1)];
        nearest[std::size_t(at)] = {light, d};
        count = std::min(count + 1, kPointLights);
    }
    GLfloat* pos = out.pointPos.data();
    GLfloat* color = out.pointColor.data();
    // All four places are uploaded whatever the count, so places left from another camera are
    // zeroed.
    out.pointPos.fill(0);
    out.pointColor.fill(0);
    out.pointCount = count;
    for (int i = 0; i < count; ++i) {
        const Light& light = *nearest[std::size_t(i)].light;
        const Vec3 p = light.transform().position();
        // The range travels in w, where the shader reads it: at distance 5 with a range of 10,
        // reach is 0.5 and the light adds 0.25 of its colour to a surface facing it.
        pos[i * 4] = p.x, pos[i * 4 + 1] = p.y, pos[i * 4 + 2] = p.z, pos[i * 4 + 3] = light.range;
        color[i * 3] = light.color.r * light.intensity;
        color[i * 3 + 1] = light.color.g * light.intensity;
        color[i * 3 + 2] = light.color.b * light.intensity;
    }
}

void SceneRenderer::setCameraUniforms(const Uniforms& u) const {
    const CameraLights& c = camera_;
    glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(c.viewProj));
    if (c.sun) {
        // The direction points the way the light travels, so the shader negates it before
        // comparing it with the normal.
        const Vec3 dir = glm::normalize(c.sun->transform().forward());
        const Color& color = c.sun->color;
        const float k = c.sun->intensity;
        glUniform3f(u.sunDir, dir.x, dir.y, dir.z);
        glUniform3f(u.sunColor, color.r * k, color.g * k, color.b * k);
        glUniform3f(u.ambient, 0.4f, 0.42f, 0.45f);
    }
    // With no sun the shader starts from full white instead of ambient plus sun, so the sun values
    // left unset above are not read. Point lights are added in either case.
    glUniform1f(u.lit, c.sun ? 1.0f : 0.0f);
    // Texture unit 0, the one drawMesh makes active before binding.
    glUniform1i(u.mainTex, 0);
    glUniform1i(u.pointCount, c.pointCount);
    glUniform4fv(u.pointPos, kPointLights, c.pointPos.data());
    glUniform3fv(u.pointColor, kPointLights, c.pointColor.data());
}

void SceneRenderer::drawMeshes(const Camera& camera, const glm::mat4& viewProj, float time, float minRadius) {
    gatherLights(camera, viewProj);
    // This and the reset of current_ must follow gatherLights and precede the first drawMesh. The
    // new serial makes each build take the new camera's values; the reset forces a bind, because
    // flat drawing since the last camera may have left another program in use.
    ++cameraSerial_;
    current_ = nullptr;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Clockwise triangles count as front faces here, the reverse of GL's default, so back-face
    // culling depends on this line.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    const Frustum frustum(viewProj);
    const Vec3 eye = camera.transform().position();
    const std::span<const MeshDraw> meshes = scene_.meshes();
    order_.clear();
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        const MeshDraw& draw = meshes[i];
        if (!draw.mesh || !camera.drawsLayer(draw.layer)) continue;
        // The bounds and the emptiness test use the mesh the water cuts supply, the same one drawn
        // in the second loop. A mesh cut down to nothing is skipped here.
        const Mesh& mesh = *waterCuts_.meshFor(draw);
        if (mesh.indices().empty()) continue;
        const Sphere bounds = worldSphere(mesh.bounds(), draw.world);
        if (bounds.radius < minRadius) continue;
        // The key holds an index into meshes, so order_ is good only until the scene is collected
        // again.
        if (frustum.intersects(bounds)) order_.push_back(drawKeyOf(bounds, eye, std::uint32_t(i)));
    }
    // With the nearest first, the depth test rejects hidden fragments before they are shaded,
    // except in the cut-out build, which may discard.
    sortFrontToBack(order_);
    for (const DrawKey& key : order_) {
        const MeshDraw& draw = meshes[key.index];
        drawMesh(draw, meshes_.get(*waterCuts_.meshFor(draw)), time);
    }
    // Unbound so that a later index buffer bind cannot change the last mesh's vertex array, which
    // records that binding.
    glBindVertexArray(0);
}

void SceneRenderer::gatherFlat(const Camera& camera) {
    sprites_.clear();
    for (const SpriteDraw& s : scene_.sprites())
        if (camera.drawsLayer(s.layer)) sprites_.push_back(&s);
    // Stable, so sprites of equal order keep the order in which they were gathered; otherwise
    // overlapping ones could swap places from frame to frame.
    std::stable_sort(sprites_.begin(), sprites_.end(), [](const SpriteDraw* a, const SpriteDraw* b) {
        return a->sprite->sortingOrder < b->sprite->sortingOrder;
    });
    for (const SpriteDraw* draw : sprites_) {
        const SpriteDraw& s = *draw;
        const SpriteRenderer& sprite = *s.sprite;
        const float hx = sprite.size.x * 0.5f, hy = sprite.size.y * 0.5f;
        const glm::vec3 corners[4] = {
            glm::vec3(s.world * glm::vec4(-hx, -hy, 0, 1)), glm::vec3(s.world * glm::vec4(hx, -hy, 0, 1)),
            glm::vec3(s.world * glm::vec4(hx, hy, 0, 1)), glm::vec3(s.world * glm::vec4(-hx, hy, 0, 1))};
        // Flipping swaps the texture coordinates rather than the corners, so the quad keeps its
        // turning order.
        const float s0 = sprite.flipX ? 1.0f : 0.0f, s1 = 1 - s0;
        const float t0 = sprite.flipY ? 1.0f : 0.0f, t1 = 1 - t0;
        const glm::vec2 uv[4] = {{s0, t0}, {s1, t0}, {s1, t1}, {s0, t1}};
        flat_.quad(textures_->get(sprite.sprite), corners, uv, sprite.color);
    }
    // Particles are spread along the camera's own axes, so they face it whatever its rotation;
    // they have to be rebuilt for each camera.
    const Vec3 right = camera.transform().right(), up = camera.transform().up();
    // The dot is clear outside its circle: an octagon around the circle spares a sixth of the square's
    // fragments, each a texel read and a blend.
    constexpr float k = 0.41421356f;  // tan 22.5°
    constexpr glm::vec2 octagon[8] = {{1, -k}, {1, k}, {k, 1}, {-k, 1}, {-1, k}, {-1, -k}, {-k, -1}, {k, -1}};
    for (const ParticleSystem* system : scene_.particleSystems()) {
        if (!camera.drawsLayer(system->gameObject().layer())) continue;
        for (const Particle& p : system->particles()) {
            const Vec3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
            const Color& c = p.color;
            FlatVertex v[8];
            for (int i = 0; i < 8; ++i) {
                const glm::vec2 o = octagon[i];
                const Vec3 at = p.position + r * o.x + u * o.y;
                // Maps the octagon's -1..1 to texture coordinates: corner (1, -0.414) reads the
                // dot at (1, 0.293).
                v[i] = {at.x, at.y, at.z, 0.5f + 0.5f * o.x, 0.5f + 0.5f * o.y, c.r, c.g, c.b, c.a};
            }
            // A fan from corner 0: eight corners give six triangles.
            for (int i = 1; i + 1 < 8; ++i) flat_.triangle(particleTexture_, v[0], v[i], v[i + 1]);
        }
    }
    for (const TextDraw& t : scene_.texts()) {
        if (!camera.drawsLayer(t.layer) || t.text->text.empty()) continue;
        const TextMesh& text = *t.text;
        // Layout pixels (y down) to the object's plane: 0.1 world units per pixel per character size.
        const float size = float(text.fontSize > 0 ? text.fontSize : 13);
        const float k = 0.1f * text.characterSize;
        TextBox box;
        box.wrap = false;
        const glm::vec2 extent = measureText(*atlas_, text.text, size, box);
        box.column = columnOf(text.anchor);
        box.row = rowOf(text.anchor);
        // Shifts the text so that its anchor lands on the object's origin: for a text 80 pixels
        // wide, columns 0, 1 and 2 start at 0, -40 and -80. The size has to be measured first,
        // with wrapping off, so that it is the text's natural one.
        box.x = -extent.x * 0.5f * float(box.column);
        box.y = -extent.y * 0.5f * float(box.row);
        box.width = extent.x;
        box.height = extent.y;
        // The negative y scale turns the layout's downward y into the object's upward one. With a
        // character size of 1, a 20-pixel line becomes 2 units tall.
        const glm::mat4 toWorld = t.world * glm::scale(glm::mat4(1.0f), glm::vec3(k, -k, k));
        paintText(flat_, *atlas_, text.text, size, box, text.color, toWorld);
    }
}

}  // namespace sky
