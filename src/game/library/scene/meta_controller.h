// The main scene's lifecycle: it hands the views their data, opens the first tab and leads out of the scene.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "frame/scenes/scene_lifecycle.h"
#include "game/catalogue/view_data/category_view_data.h"
#include "game/library/scene/meta_ads.h"
#include "game/library/scene/meta_entry_trigger.h"
#include "game/shared/main_screen/meta_controller_interface.h"

namespace Orvane {
class Payloads;
}

namespace Tindra {

class AutomaticChestOpener;
class IDataLinked;
class ItemMatch;
class MetaStateSaveController;
class UIFeatureTabController;
class UIMetaHUDController;
class UITopHeaderController;

// What the main screen's views ask of each other. They subscribe as they are built, ahead of the controller.
struct MetaRequests {
    static MetaRequests& Current();

    // The one that the gallery shows.
    CategoryViewDataPtr SelectedCategory;
    Engine::Event<const CategoryViewDataPtr&> OnCategoryRequested;
    Engine::Event<const CategoryViewDataPtr&, std::uint32_t /*order*/, bool /*changeTab*/>
        OnInsertCategoryRequested;
    // For My Works, with the picture's id.
    Engine::Event<const std::string&> OnMatchDeletionRequested;
};

class MetaController final : public Engine::Component,
                             public Orvane::ISceneLifecycle,
                             public IMetaController {
public:
    struct Refs {
        UIFeatureTabController& featureTabs;
        MetaStateSaveController& metaStateSaveController;
        UITopHeaderController& topHeader;
        UIMetaHUDController& hudController;
        AutomaticChestOpener& chestOpener;
        // Linked in this order.
        std::vector<IDataLinked*> dataReceivers;
    };

    // Null outside the main scene.
    static MetaController* Instance();
    static MetaEntryTrigger GetCurrentTrigger();

    // Asking for the selected category does nothing.
    static void RequestCategorySelection(CategoryViewDataPtr category);
    static void RequestCategoryInsertion(const CategoryViewDataPtr& category, std::uint32_t order,
                                         bool changeTab);
    static void RequestMatchDeletion(const std::string& matchId);

    explicit MetaController(Refs refs) : _refs(std::move(refs)) {}

    Engine::Task<> InitializeAsync(Engine::CancellationToken token) override;
    Engine::Task<> CleanAsync(Engine::CancellationToken token) override;

    void StartMatchPaint(const MatchViewDataPtr& matchData, const MatchOrigin& origin,
                         const Engine::TexturePtr& preview) override;
    void NavigateToCritterHunt() override;
    // Drops whatever might still come up over the scene: the banner, the views and the delayed prompt.
    void PrepareForTransition();
    // What follows a moment after each entry: the reminders, or the question whether to allow them.
    static void HandleMetaLoaded();
    void CancelShowingBanner() { _ads.CancelShowingBanner(); }
    void CancelMetaLoadDelay() { _metaLoadDelay.Stop(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFocusChanged(bool hasFocus) override;

    void StartMeta();
    void PreloadHogPreview();
    void LoadInitialTab() const;
    void ProcessVisualLogic();
    Engine::Task<> ShowPushEnableWindowAsync();
    bool TryReloadApplication(bool hasFocus);
    void ReloadApplication();
    static void AddNewMatchToCategory(const ItemMatch& itemMatch, bool changeTab);
    void Navigate(const char* sceneName, Orvane::Payloads payloads);

    Refs _refs;
    MetaAds _ads;
    int _backgroundReloadTime = 0;
    std::uint32_t _backgroundTime = 0;
    bool _isMetaActive = false;
    Engine::Task<> _metaLoadDelay;
    Engine::Subscription _matchAdded;
};

void BuildMetaScene(Engine::Object& root);

}  // namespace Tindra
