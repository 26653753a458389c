#include "content/levels/hiding_places.h"

#include <optional>
#include <set>

#include <fmt/format.h>

namespace Tindra::Content {
namespace {

constexpr int cMostTries = 20000;
// Of so many fair places, a pet takes the best.
constexpr int cPlacesCompared = 10;

// Shares of a pet's drawing.
constexpr float cLeastHidden = 0.16f;
constexpr float cMostHidden = 0.42f;
constexpr float cMostOfHeadHidden = 0.12f;
constexpr float cLeastOfChinHidden = 0.9f;
// Fractions of its height.
constexpr float cHeadEnd = 0.55f;
constexpr float cEyesEnd = 0.68f;  // Of a face without a body.
constexpr float cChinStart = 0.85f;

// Behind anything narrower, a pet seems to be perched on it.
constexpr float cLeastCoverWidth = 0.55f;
// Keeps the pets' tap circles apart.
constexpr float cLeastDistance = 2;
// Fractions of the level's height: the buttons' bands at the top and bottom, and what a phone shows at first.
constexpr Vec2 cMargin{0.04f, 0.16f};
constexpr Vec2 cFirstView{0.32f, 0.56f};

class Hider final {
public:
    explicit Hider(const Scenery& scenery) : _scenery(scenery), _dice(scenery.Recipe().seed) {
        for (const Piece& piece : scenery.Pieces()) {
            if (!piece.cutout->GetProp().isFlat) _upright.push_back(&piece);
        }
    }

    void Hide(const Cutout& pet, const Rect& within) {
        std::optional<Piece> best;
        for (int tries = 0, found = 0; tries < cMostTries && found < cPlacesCompared && !_upright.empty();
             ++tries) {
            const Piece piece = Behind(*_upright[_dice.Below(static_cast<int>(_upright.size()))], pet);
            if (!within.Contains(piece.rect.Center()) || RoomAround(piece) < cLeastDistance) continue;
            if (!_scenery.SuitsGround(piece) || !IsFair(piece)) continue;
            ++found;
            if (!best || Merit(piece) > Merit(*best)) best = piece;
        }
        if (!best)
            throw std::runtime_error(
                fmt::format("no fair hiding place for \"{}\": try another seed", pet.Name()));
        _cover = CoverWith(*best);
        _pets.push_back(*best);
    }

    LevelLayers Layers() const {
        LevelLayers layers{.pets = _pets};
        for (const Piece& piece : _scenery.Pieces()) {
            // A flower under a pet would only blur its outline.
            const auto liesOnIt = [&](const Piece& pet) { return pet.ShareUnder(piece) > 0; };
            if (piece.cutout->GetProp().isFlat && std::ranges::any_of(_pets, liesOnIt)) continue;
            (_cover.contains(&piece) ? layers.cover : layers.behind).push_back(piece);
        }
        return layers;
    }

private:
    using Cover = std::set<const Piece*>;

    Piece Behind(const Piece& host, const Cutout& pet) {
        const Vec2 foot = host.Foot() + Vec2(_dice.Around(host.rect.Width() / 2 + pet.Size().x / 4),
                                             -_dice.Between(0.05f, host.rect.Height()));
        return Piece::Standing(pet, foot, 1, _dice.Chance(0.5f));
    }

    float RoomAround(const Piece& piece) const {
        float room = std::numeric_limits<float>::max();
        for (const Piece& pet : _pets)
            room = std::min(room, glm::distance(pet.rect.Center(), piece.rect.Center()));
        return room;
    }

    // The very first pet is the easiest: the tutorial points at it without moving the camera.
    float Merit(const Piece& piece) const {
        return _pets.empty() ? -glm::length(piece.rect.Center()) : RoomAround(piece);
    }

    // What stands before a piece of the cover belongs to the cover too.
    void AddThoseBefore(const Piece& piece, Cover& cover) const {
        for (const Piece* other : _upright) {
            if (other->Depth() > piece.Depth() && other->rect.Overlaps(piece.rect) &&
                cover.insert(other).second)
                AddThoseBefore(*other, cover);
        }
    }

    Cover CoverWith(const Piece& pet) const {
        Cover cover = _cover;
        AddThoseBefore(pet, cover);
        return cover;
    }

    bool IsFair(const Piece& pet) const {
        std::vector<const Piece*> before;
        for (const Piece* other : _upright) {
            if (!other->rect.Overlaps(pet.rect)) continue;
            if (other->Depth() > pet.Depth()) {
                if (other->rect.Width() < cLeastCoverWidth) return false;
                before.push_back(other);
            } else if (pet.ShareUnder(*other) > 0) {
                return false;  // It would be lost against what is behind it, or be drawn under it.
            }
        }
        const float hidden = pet.ShareUnder(before);
        if (hidden < cLeastHidden || hidden > cMostHidden) return false;
        if (!pet.cutout->GetProp().isFace) return pet.ShareUnder(before, 0, cHeadEnd) <= cMostOfHeadHidden;
        return pet.ShareUnder(before, cChinStart, 1) >= cLeastOfChinHidden &&
               pet.ShareUnder(before, 0, cEyesEnd) <= cMostOfHeadHidden / 2;
    }

    const Scenery& _scenery;
    Dice _dice;
    std::vector<const Piece*> _upright;
    std::vector<Piece> _pets;
    Cover _cover;
};

}  // namespace

LevelLayers HidePets(const Scenery& scenery) {
    const LevelRecipe& recipe = scenery.Recipe();
    Hider hider(scenery);
    int id = 0;
    for (const std::string& name : recipe.pets) {
        const Vec2 room = id++ < cPetsInFirstView ? cFirstView * recipe.size.y
                                                  : recipe.size - 2.0f * cMargin * recipe.size.y;
        hider.Hide(scenery.Cutouts().at(name), Rect::FromCenter({0, 0}, room));
    }
    return hider.Layers();
}

}  // namespace Tindra::Content
