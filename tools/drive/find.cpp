/*
 * Plays the hidden-pet level by asking the scene where things are and then acting on it through
 * the player's fingers alone. `Find` repeats one step for each pet: it taps a pet that a raycast
 * can reach, or else drags the nearest one closer and looks again. `Miss` taps a spot where the
 * raycast meets a `MissClickSender`. No list of pets is kept from one gesture to the next, because
 * each tap or pan can change what is left and where it is.
 */
#include "drive/find.h"

#include <fmt/format.h>

#include "drive/arguments.h"
#include "drive/player.h"
#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/stage.h"
#include "game/critterhunt/level/level_config_provider.h"
#include "game/critterhunt/view/hidden_item_view.h"
#include "game/critterhunt/view/miss_click_sender.h"

namespace Tindra::Drive {
namespace {

using namespace Engine;

constexpr int cMostGestures = 60;
constexpr Seconds cDragTime = 0.3s;
constexpr Seconds cSettleTime = 0.7s;
constexpr int cGroundSamples = 12;

EventSystem& Events() {
    return Runtime::Current().Get<EventSystem>();
}

// What a tap there would reach, if that is a T.
template <class T>
T* ReachedAt(Vec2 point) {
    if (!Screen::Current().Area().Contains(point) || !Events().Admits(point)) return nullptr;
    const Handle<Object> top = Events().Raycast(point).object;
    // Only the topmost object counts, so a pet that lies under something else is not reached.
    return top ? top->Find<T>() : nullptr;
}

std::vector<HiddenItemView*> PetsToFind() {
    auto pets = Stage::Root().FindAllInChildren<HiddenItemView>();
    std::erase_if(pets, [](const HiddenItemView* pet) { return !pet->IsStillToFind(); });
    return pets;
}

Vec2 OnScreen(const HiddenItemView& pet) {
    return Camera::Main()->WorldToScreen(pet.GetTransform().Position());
}

// A tutorial may leave nothing open but one pet.
void WaitForLevel(Player& player) {
    player.WaitUntil("a level with pets to find took taps", [] {
        const auto pets = PetsToFind();
        const auto isOpen = [](Vec2 point) { return Events().Admits(point) && !Events().IsOverUi(point); };
        // `FindOne` relies on the list not being empty when it picks the nearest pet.
        return !pets.empty() &&
               (isOpen(Screen::Current().Area().Center()) || std::ranges::any_of(pets, [](const auto* pet) {
                    return ReachedAt<HiddenItemView>(OnScreen(*pet)) != nullptr;
                }));
    });
}

// The finger moves away from the target, as the ground follows it. On a screen 1000 wide, a pet at
// x = 1300 asks for a shift of -800, which is cut to -400, so the finger goes from 500 to 100 and
// further gestures do the rest.
void PanTowards(Player& player, Vec2 target) {
    const Vec2 center = Screen::Current().Area().Center();
    const Vec2 reach = Screen::Current().Area().Size() * 0.4f;
    const Stroke drag[] = {{center, center + glm::clamp(center - target, -reach, reach)}};
    player.Touch(drag, cDragTime);
    player.Advance(cSettleTime);
}

void FindOne(Player& player) {
    for (int gesture = 0; gesture < cMostGestures; ++gesture) {
        WaitForLevel(player);
        const auto pets = PetsToFind();
        const auto inReach = PetInReach();
        if (!inReach) {
            const auto distance = [](const auto* pet) {
                return glm::distance(OnScreen(*pet), Screen::Current().Area().Center());
            };
            PanTowards(player, OnScreen(*std::ranges::min(pets, {}, distance)));
            continue;
        }
        player.Tap(*inReach);
        // A smaller count is the proof of success. A tap that found nothing uses up a gesture, and
        // the pet is sought afresh.
        if (PetsToFind().size() < pets.size()) return;
    }
    throw std::runtime_error(fmt::format("none of the {} pets left could be reached", PetsToFind().size()));
}

std::optional<Vec2> EmptyGround() {
    // Tries a grid of 12 by 12 points, from 0.25 to about 0.71 of the screen each way, and so
    // stays clear of the edges.
    for (int i = 0; i < cGroundSamples * cGroundSamples; ++i) {
        const Vec2 cell(i % cGroundSamples, i / cGroundSamples);
        const Vec2 point = Screen::Current().Area().At(0.25f + cell / static_cast<float>(2 * cGroundSamples));
        if (ReachedAt<MissClickSender>(point)) return point;
    }
    return std::nullopt;
}

}  // namespace

void Find(Player& player, Arguments& arguments) {
    const int count = arguments.CountOrAll();
    WaitForLevel(player);
    for (int found = 0; found < count && !PetsToFind().empty(); ++found) FindOne(player);
}

void Miss(Player& player, Arguments& arguments) {
    for (auto left = static_cast<int>(arguments.Number()); left > 0; --left) {
        WaitForLevel(player);
        player.Advance(Seconds(LevelConfigProvider().GetInputConfig().MissClickTimeoutSeconds));
        // `WaitUntil` lets no frame pass once its condition holds, so the second search below
        // still finds a point.
        player.WaitUntil("empty ground took taps", [] { return EmptyGround().has_value(); });
        player.Tap(*EmptyGround());
    }
}

std::optional<Vec2> PetInReach() {
    for (const HiddenItemView* pet : PetsToFind()) {
        const auto* reached = ReachedAt<HiddenItemView>(OnScreen(*pet));
        // The object hit may be another pet that overlaps this one, which is as good as long as it
        // is still to find.
        if (reached && reached->IsStillToFind()) return OnScreen(*pet);
    }
    return std::nullopt;
}

}  // namespace Tindra::Drive
