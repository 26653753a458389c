// A player's avatar, which leads to the linking of accounts.
#pragma once

#include "engine/scene/pool.h"
#include "engine/ui/raw_image.h"
#include "game/shared/views/view_manager.h"

namespace Tindra {

// Shows a player's picture in an image that it does not own. The texture is cleared both on
// leaving the pool and on returning to it, so a reused avatar does not start with another player's
// face.
class UIFriendAvatar final : public Engine::Component, public Engine::IPooled {
public:
    static void OpenLinkProfile() { ViewManager::Instance()->StackView(ViewData::Link); }

    explicit UIFriendAvatar(Engine::RawImage& image) : _image(image) {}

    void SyncWithTexture(Engine::TexturePtr texture) { _image.SetTexture(std::move(texture)); }
    void ResetSprite() { SyncWithTexture(nullptr); }

    void OnSpawned() override { ResetSprite(); }
    void OnDespawned() override { ResetSprite(); }

private:
    Engine::RawImage& _image;
};

}  // namespace Tindra
