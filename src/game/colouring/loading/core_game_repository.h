// Fetches what one picture needs before the colouring scene is built: its bundle and the player's progress.
#pragma once

#include <memory>
#include <string>

#include "data/profiles/records/profile_types.h"
#include "data/repository.h"

namespace Tindra {

struct PictureBundle;

// Where in the library the picture was opened.
struct MatchStartInfo {
    bool IsDailyMatch = false;
    bool IsMatchFromPack = false;
    std::string Placement;
    int PosX = 0;
    int PosY = 0;
    std::string ScreenId;
    std::string TabId;
};

class ICoreGameRepository : public Orvane::IRepository {
public:
    // Null when it could not be had. The scene takes its contents.
    virtual const std::shared_ptr<PictureBundle>& Bundle() const = 0;
    virtual const Orvane::MatchProgressPtr& MatchProgress() const = 0;
    virtual const MatchStartInfo& Origin() const = 0;
};

class CoreGameRepository final : public ICoreGameRepository {
public:
    const std::shared_ptr<PictureBundle>& Bundle() const override { return _bundle; }
    const Orvane::MatchProgressPtr& MatchProgress() const override { return _matchProgress; }
    const MatchStartInfo& Origin() const override { return _origin; }

    // By the scene payloads. Throws when one is missing, or a number or a flag is of the wrong type.
    Engine::Task<> LoadAsync(Engine::CancellationToken token) override;
    // Lets go of the bundle.
    Engine::Task<> SaveAsync(Engine::CancellationToken token) override;

private:
    std::shared_ptr<PictureBundle> _bundle;
    Orvane::MatchProgressPtr _matchProgress;
    MatchStartInfo _origin;
};

}  // namespace Tindra
