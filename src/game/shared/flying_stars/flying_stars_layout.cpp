/*
 * Registers a template for every kind of star, then builds the layer that they fly in. The rows of
 * `cStars` share one builder and differ only in their look, while the wand's spark has a builder
 * and a component of its own. The kind is both the key of the template and the name of the root
 * object, and it is what callers pass to the manager to choose a star.
 */
#include "engine/scene/templates.h"
#include "engine/ui/blocks/blocks.h"
#include "game/shared/flying_stars/flying_star.h"
#include "game/shared/flying_stars/flying_stars_manager.h"
#include "game/shared/flying_stars/flying_wand_piece.h"
#include "game/shared/widgets/idle_animations.h"

namespace Tindra {

using namespace Engine;

namespace {

struct StarLook {
    const char* kind;
    const char* icon;
    Color color;
    float size;
    float degreesPerSecond = 0;
};

constexpr StarLook cStars[] = {
    {FlyingStarsManager::FlyingStarExperience, "star", Theme::cGold, 26, 240},
    {FlyingStarsManager::FlyingStarRewardedHint, "lightbulb", Theme::cGold, 44},
    {FlyingStarsManager::FlyingStarRewardedWand, "auto-fix", Theme::cAccent, 44},
    {FlyingStarsManager::FlyingStarRewardedNoAds, "crown", Theme::cRose, 44},
    {FlyingStarsManager::FlyingStarRewardedMetaHint, "lightbulb", Theme::cGold, 36},
    {FlyingStarsManager::FlyingStarRewardedMetaWand, "auto-fix", Theme::cAccent, 36},
};

constexpr float cSparkSize = 20;
constexpr Shadow cSparkGlow{.color = Theme::cAccent, .blur = 12};

Object& BuildStar(Object& parent, const StarLook& look) {
    Object& root = parent.AddChild(look.kind);
    Icon& icon = Pin(Symbol(root, look.icon, look.color, look.size), Anchor::Center);
    if (look.degreesPerSecond != 0) icon.GetObject().Add<Rotation>(look.degreesPerSecond);
    // The flight moves the root, while the icon below it is scaled and faded, so the icon serves
    // as both references.
    root.Add<FlyingStar>(FlyingStar::Refs{.content = icon.GetTransform(), .image = icon});
    return root;
}

Object& BuildWandPiece(Object& parent) {
    Object& root = parent.AddChild(FlyingStarsManager::FlyingStarWand);
    Image& spark =
        Sized(Panel(root, "Spark", {.corners = Theme::cRound, .shadow = cSparkGlow}), Vec2(cSparkSize));
    // The spark flies over the interface and must not catch the touches meant for what lies under
    // it.
    spark.SetRaycastTarget(false);
    // The group on the root gives the spark a second alpha, apart from the colour of its image.
    root.Add<FlyingWandPiece>(FlyingWandPiece::Refs{
        .content = spark.GetTransform(), .image = spark, .canvasGroup = root.Add<CanvasGroup>()});
    return root;
}

}  // namespace

FlyingStarsManager& BuildFlyingStars(Object& parent) {
    Templates& templates = Templates::Current();
    for (const StarLook& look : cStars) {
        // The reference to the row stays valid for as long as the template, since `cStars` has
        // static storage.
        templates.Register(look.kind, [&look](Object& space) -> Object& { return BuildStar(space, look); });
    }
    templates.Register(FlyingStarsManager::FlyingStarWand, BuildWandPiece);

    Object& layer = Layer(parent, "Flying stars");
    return layer.Add<FlyingStarsManager>(layer.AddChild("Idle stars").Add<Pool>());
}

}  // namespace Tindra
