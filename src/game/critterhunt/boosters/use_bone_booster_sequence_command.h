// Throws as many bones as a level's start allows, one after another, from the HUD's bone widget.
#pragma once

#include "frame/commands/command.h"
#include "game/critterhunt/level/boosters_service.h"
#include "game/critterhunt/level/level_config_provider.h"
#include "ui/elements/ui_manager_interface.h"

namespace Tindra {

struct UseBoneBoostersData {
    bool IgnorePlayShowAnimation = false;
    bool IgnorePlayHideAnimation = false;
};

class UseBoneBoosterSequenceCommand final : public Orvane::IAsyncCommandT<UseBoneBoostersData> {
public:
    UseBoneBoosterSequenceCommand(ILevelConfigProvider& configProvider, IBoostersService& boostersService,
                                  Orvane::IUIManager& uiManager)
        : _configProvider(configProvider), _boostersService(boostersService), _uiManager(uiManager) {}

    Engine::Task<> ExecuteAsync(UseBoneBoostersData data, Engine::CancellationToken token) override;

private:
    ILevelConfigProvider& _configProvider;
    IBoostersService& _boostersService;
    Orvane::IUIManager& _uiManager;
};

}  // namespace Tindra
