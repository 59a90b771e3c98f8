/*
 * Translates JSON fields into setter calls on sprite renderers, cameras and particle systems.
 * Registration ties each type name to a reader, which receives a component that already exists and
 * changes it in place. The two drawable kinds first pass through ReadRenderer, so material and
 * sorting order are read the same way for both. Most fields hand ReadInto the component's current
 * value and a setter, because the components expose accessors rather than members.
 */
#include "platform/content/engine/GraphicsComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentReader.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"

namespace platform {
namespace {

using Json = nlohmann::json;

void ReadRenderer(Renderer& renderer, const Json& fields, ContentReader& in) {
    // A null result is skipped, so a renderer whose template names no material keeps the one it
    // already has.
    if (auto material = in.Asset<Material>(fields, "material")) renderer.SetMaterial(std::move(material));
    in.ReadInto(fields, "sortingOrder", renderer.SortingOrder(), [&](int order) { renderer.SetSortingOrder(order); });
}

void ReadSpriteRenderer(SpriteRenderer& sprite, const Json& fields, ContentReader& in) {
    ReadRenderer(sprite, fields, in);
    // Unlike the material above, the sprite is set even when the result is null, which replaces
    // any sprite the component held.
    sprite.SetSprite(in.Asset<Sprite>(fields, "sprite"));
    in.ReadInto(fields, "color", sprite.GetColor(), [&](Color c) { sprite.SetColor(c); });
}

void ReadCamera(Camera& camera, const Json& fields, ContentReader& in) {
    in.ReadInto(fields, "main", camera.IsMain(), [&](bool main) { camera.SetMain(main); });
    in.ReadInto(fields, "orthographicSize", camera.OrthographicSize(), [&](float s) { camera.SetOrthographicSize(s); });
    // Starts from an empty Vec2 instead of a value asked of the camera, unlike the fields around
    // it.
    in.ReadInto(fields, "fitSize", Vec2{}, [&](Vec2 size) { camera.SetFitSize(size); });
    in.ReadInto(fields, "depth", camera.Depth(), [&](float depth) { camera.SetDepth(depth); });
    in.ReadInto(fields, "viewport", camera.Viewport(), [&](Rect viewport) { camera.SetViewport(viewport); });
    in.ReadInto(fields, "backgroundColor", camera.BackgroundColor(), [&](Color c) { camera.SetBackgroundColor(c); });
    in.ReadInto(fields, "cullingMask", camera.CullingMask(), [&](std::uint32_t mask) { camera.SetCullingMask(mask); });
    // ReadEnum writes through a reference and takes no setter, so the mode goes through a local.
    // Starting it from the camera's current mode means the write-back changes nothing when the
    // local is left alone.
    Camera::ClearMode clear = camera.GetClearMode();
    in.ReadEnum(fields, "clearMode",
                {{"SolidColor", Camera::ClearMode::SolidColor}, {"Nothing", Camera::ClearMode::Nothing}}, clear);
    camera.SetClearMode(clear);
}

void ReadParticleSystem(ParticleSystem& particles, const Json& fields, ContentReader& in) {
    ReadRenderer(particles, fields, in);
    in.ReadInto(fields, "startColor", particles.StartColor(), [&](Color c) { particles.SetStartColor(c); });
    in.ReadInto(fields, "startSize", particles.StartSize(), [&](float size) { particles.SetStartSize(size); });
    in.ReadInto(fields, "startLifetime", particles.StartLifetime(),
                [&](float seconds) { particles.SetStartLifetime(seconds); });
    in.ReadInto(fields, "maxParticles", particles.MaxParticles(),
                [&](std::size_t count) { particles.SetMaxParticles(count); });
    in.ReadInto(fields, "rateOverTime", particles.RateOverTime(), [&](float rate) { particles.SetRateOverTime(rate); });
    in.ReadInto(fields, "rateOverDistance", particles.RateOverDistance(),
                [&](float rate) { particles.SetRateOverDistance(rate); });
    in.ReadInto(fields, "textureSheetAnimation", particles.TextureSheetAnimationEnabled(),
                [&](bool on) { particles.SetTextureSheetAnimationEnabled(on); });
    in.ReadInto(fields, "playOnAwake", particles.PlayOnAwake(), [&](bool play) { particles.SetPlayOnAwake(play); });
    in.ReadInto(fields, "startSpeed", particles.StartSpeed(), [&](Vec2 range) { particles.SetStartSpeed(range); });
    in.ReadInto(fields, "direction", particles.Direction(), [&](float degrees) { particles.SetDirection(degrees); });
    in.ReadInto(fields, "spread", particles.Spread(), [&](float degrees) { particles.SetSpread(degrees); });
    in.ReadInto(fields, "gravity", particles.Gravity(), [&](float pull) { particles.SetGravity(pull); });
    // The lambda takes the list by value, which lets it move the colours into the system without a
    // second copy.
    in.ReadInto(fields, "startColors", particles.StartColors(),
                [&](std::vector<Color> colors) { particles.SetStartColors(std::move(colors)); });
    in.ReadInto(fields, "endColor", Color(), [&](Color c) { particles.SetEndColor(c); });
    in.ReadInto(fields, "endSizeScale", particles.EndSizeScale(), [&](float scale) { particles.SetEndSizeScale(scale); });
    in.ReadInto(fields, "burstCount", particles.BurstCount(), [&](int count) {
        // Checked before the setter so that a negative count is reported under its field name: -1
        // fails, while 0 is accepted.
        if (count < 0) in.Fail("burstCount", "must not be negative");
        particles.SetBurstCount(count);
    });
}

}  // namespace

void RegisterGraphicsComponents(ComponentRegistry& registry) {
    // These strings are what a template's "type" must match, so changing one breaks content that
    // uses it, while renaming the C++ class does not.
    registry.Register<SpriteRenderer>("SpriteRenderer", ReadSpriteRenderer);
    registry.Register<Camera>("Camera", ReadCamera);
    registry.Register<ParticleSystem>("ParticleSystem", ReadParticleSystem);
}

}  // namespace platform
