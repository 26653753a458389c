/*
 * Turns a level's description and its loaded textures into an object tree: the ground with its
 * frame, the pets, the cover, and the controller that later binds the pets to the model. Each pet
 * carries a collider, a picture, two marks that start inactive, and sparkles, and its view
 * receives references to them. The marks and sparkles are sized by the pet's radius, so they grow
 * with its picture. What is drawn above what is set by sort orders, while the order of the pets
 * gives them their ids.
 */
#include "game/critterhunt/view/level_view_layout.h"

#include "engine/render/particle_emitter.h"
#include "engine/text/icons.h"
#include "engine/ui/theme.h"
#include "frame/ids/id_component.h"
#include "game/critterhunt/audio/hog_sounds.h"
#include "game/critterhunt/common/hog_object_ids.h"
#include "game/critterhunt/view/click_radius_adjuster.h"
#include "game/critterhunt/view/hidden_item_view.h"
#include "game/critterhunt/view/hidden_items_view_controller.h"
#include "game/critterhunt/view/level_frame.h"
#include "game/critterhunt/view/miss_click_sender.h"
#include "game/critterhunt/view/round_mark.h"
#include "game/critterhunt/view/world_orders.h"
#include "ui/animations/transform_animations.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

namespace {

// The resolution at which the tick is made, not its size in the world.
constexpr int cIconPixels = 96;
// Just enough to tell a found pet from a hidden one at a glance, without spoiling its picture.
constexpr Color cFoundTint = Lerp(Color::White(), Theme::cGreen, 0.08f);

// The picture's image has to be among the textures already, since it is looked up with at().
SpriteRenderer& AddPicture(Object& parent, const PlacedPicture& picture, const LevelTextures& textures,
                           int sortOrder) {
    const Sprite sprite{textures.at(picture.image)};
    Object& object = parent.AddChild("Picture");
    object.GetTransform().SetPosition(picture.area.Center());
    // Stretches the sprite to fill the area exactly: one of 2 by 4 in an area of 3 by 2 is scaled
    // by 1.5 and 0.5. A flip negates the horizontal scale, which mirrors the picture.
    object.GetTransform().SetScale(picture.area.Size() / sprite.Size() * Vec2(picture.flip ? -1 : 1, 1));
    auto& renderer = object.Add<SpriteRenderer>(sprite, 1);
    renderer.SetSortOrder(sortOrder);
    return renderer;
}

// Ends at the natural size. The easing overshoots before it settles, so a start at 0 swells a
// little beyond 1, and a start at 4 shrinks a little below it.
UIAnimation& AddScaleAnimation(Object& object, float from, Seconds duration) {
    return object.Add<TransformScaleAnimation>(
        object.GetTransform(), TweenValues<Vec2>{Vec2(from), Vec2(1), {duration, Ease::OutBack}});
}

// The ring closes in on the pet, and then breathes.
Object& AddHighlight(Object& pet, float radius) {
    // The ring is a child of its own, so that its breathing multiplies with the closing-in scale
    // that AddPet puts on this object. On one object the two animations would overwrite each
    // other.
    Object& highlight = pet.AddChild("Highlight");
    highlight.SetActive(false);
    Object& ring = highlight.AddChild("Ring");
    ring.Add<RoundMark>(RoundMarkStyle{.radius = radius * 1.45f, .rimWidth = radius * 0.34f},
                        WorldOrders::cRings);
    ring.Add<RoundMark>(
        RoundMarkStyle{.radius = radius * 1.38f, .rimColor = Theme::cAccent, .rimWidth = radius * 0.2f},
        WorldOrders::cRings);
    // Yoyo runs the scale back instead of jumping to the start: 0.7 seconds up to 1.12 and 0.7
    // down make a breath of 1.4 seconds.
    ring.Add<TransformScaleAnimation>(
        ring.GetTransform(),
        TweenValues<Vec2>{Vec2(1), Vec2(1.12f), {0.7s, Ease::InOutSine, cEndlessCycles, CycleMode::Yoyo}},
        PlayOptions{.autoPlayOnEnable = true});
    return highlight;
}

Object& AddFoundMark(Object& pet, float radius, const Sprite& tick) {
    Object& mark = pet.AddChild("Found");
    // Stays out of sight until the view's OnFound activates it.
    mark.SetActive(false);
    mark.Add<RoundMark>(RoundMarkStyle{.radius = radius,
                                       .color = Theme::cCard.WithAlpha(0.8f),
                                       .rimColor = Theme::cGreen,
                                       .rimWidth = radius * 0.08f},
                        WorldOrders::cRings);
    Object& badge = mark.AddChild("Tick");
    // An offset of 0.7 radii on both axes lies about 0.99 radii from the centre, which puts the
    // badge on the mark's rim for a pet of any size.
    badge.GetTransform().SetLocalPosition(Vec2(0.7f, -0.7f) * radius);
    badge.Add<RoundMark>(
        RoundMarkStyle{
            .radius = radius * 0.36f, .color = Theme::cGreen, .rimWidth = radius * 0.05f, .icon = tick},
        WorldOrders::cEffects);
    return mark;
}

ParticleEmitter& AddSparkles(Object& pet, float radius) {
    auto& sparkles =
        pet.Add<ParticleEmitter>(ParticleSettings{.count = 18,
                                                  .lifetime = {0.5f, 0.9f},
                                                  .speed = {radius * 4, radius * 9},
                                                  .size = {radius * 0.2f, radius * 0.4f},
                                                  .drag = 3,
                                                  .endScale = 0.3f,
                                                  .colors = {Theme::cGold, Theme::cRose, Theme::cCard}});
    sparkles.SetSortOrder(WorldOrders::cEffects);
    return sparkles;
}

void AddPet(Object& pets, const PlacedPicture& picture, const LevelTextures& textures, const Sprite& tick) {
    // Counted before the pet is added, so the first gets 0 and the third gets 2. This agrees with
    // the controller, which finds the views in tree order, as long as only pets are added to this
    // parent.
    const std::string id = HogObjectIds::Pet(static_cast<int>(pets.ChildCount()));
    // Half the diagonal, so the circle just encloses the picture: an area of 0.6 by 0.8 gives 0.5.
    const float radius = glm::length(picture.area.Size()) / 2;

    Object& pet = pets.AddChild(id);
    pet.GetTransform().SetPosition(picture.area.Center());
    pet.GetTransform().SetSize(picture.area.Size());
    pet.Add<IdComponent>(IdAsset{id});
    auto& collider = pet.Add<CircleCollider>(radius);
    collider.SetSortOrder(WorldOrders::cHiddenPets);

    // Has to be placed and scaled before the ClickRadiusAdjuster is made below, because that
    // measures the picture's world bounds once, in its constructor.
    SpriteRenderer& renderer = AddPicture(pet, picture, textures, WorldOrders::cHiddenPets);
    Object& highlight = AddHighlight(pet, radius);
    Object& foundMark = AddFoundMark(pet, radius, tick);
    // The highlight shrinks from four times its size onto the pet, while the found mark grows from
    // nothing.
    pet.Add<HiddenItemView>(
        HiddenItemView::Refs{.spriteRenderer = renderer,
                             .clickableRadiusAdjuster = pet.Add<ClickRadiusAdjuster>(collider, renderer),
                             .targetCollider = collider,
                             .highlight = highlight,
                             .highlightAnimation = AddScaleAnimation(highlight, 4, 0.5s),
                             .foundMark = foundMark,
                             .foundAnimation = AddScaleAnimation(foundMark, 0, 0.35s),
                             .collectEffect = AddSparkles(pet, radius),
                             .highlightSound = HogSounds::cHint,
                             .collectSound = HogSounds::cFound,
                             .foundColor = cFoundTint});
}

// The first picture is the land itself. Beyond it lies the frame, where a tap is no miss.
void AddGround(Object& level, const LevelDescription& description, const LevelTextures& textures) {
    Object& ground = level.AddChild("Ground");
    for (const PlacedPicture& picture : description.ground)
        AddPicture(ground, picture, textures, WorldOrders::cGround);
    // Needs at least one ground picture, as front() has no meaning on an empty list. The same area
    // bounds both the collider for misses and the frame.
    const Rect land = description.ground.front().area;
    ground.Add<BoxCollider>(land).SetSortOrder(WorldOrders::cGround);
    ground.Add<MissClickSender>();
    ground.Add<LevelFrame>(land, description.surround);
}

}  // namespace

// The name goes to the root, where the controller reads it for its error about missing pet views.
Object& BuildLevelView(std::string name, const LevelDescription& description, const LevelTextures& textures) {
    Object& level = Object::Create(std::move(name));
    AddGround(level, description, textures);

    Object& pets = level.AddChild("Pets");
    // Made once, and shared by the badges of all the pets.
    const Sprite tick = MakeIconSprite("check", cIconPixels);
    for (const PlacedPicture& picture : description.pets) AddPet(pets, picture, textures, tick);

    // These pictures get no collider, so they do not catch a tap meant for a pet below them.
    Object& cover = level.AddChild("Cover");
    for (const PlacedPicture& picture : description.cover)
        AddPicture(cover, picture, textures, WorldOrders::cCover);

    // Sits on the root, so that its search through the children reaches the pets. It does its work
    // only when the resolver injects it, after this function has returned.
    level.Add<HiddenItemsViewController>();
    return level;
}

}  // namespace Tindra
