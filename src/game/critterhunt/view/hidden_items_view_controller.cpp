/*
 * Connects the pet views with the level model's items and passes taps on. Construct has to run
 * first: it binds the views, fills the map behind the lookups by id, and follows the camera's
 * zoom. A tap travels from the view to HandleItemClick, which starts the collecting in the model
 * and publishes the click. The found look is not set there, but follows from the view's binding to
 * the model.
 */
#include "game/critterhunt/view/hidden_items_view_controller.h"

#include <fmt/format.h>

#include "engine/core/message_broker.h"
#include "engine/scene/object.h"
#include "game/critterhunt/camera/camera_model.h"
#include "game/critterhunt/common/hog_messages.h"
#include "game/critterhunt/level/level_config_provider.h"
#include "game/critterhunt/level/level_model.h"
#include "game/critterhunt/view/hidden_item_view.h"

namespace Tindra {

using namespace Engine;

void HiddenItemsViewController::Inject(Resolver& resolver) {
    Construct(resolver.Resolve<ICameraModel>(), resolver.Resolve<ILevelModel>(),
              resolver.Resolve<ILevelConfigProvider>(), resolver.Resolve<MessageBroker>());
}

void HiddenItemsViewController::Construct(ICameraModel& cameraModel, ILevelModel& levelModel,
                                          ILevelConfigProvider& configProvider, MessageBroker& broker) {
    _levelModel = &levelModel;
    _broker = &broker;
    const auto views = GetObject().FindAllInChildren<HiddenItemView>();
    // Spare views are allowed, and stay unbound and out of the map. Five views for six pets throw
    // before any is bound.
    if (views.size() < levelModel.Items().size()) {
        throw std::runtime_error(fmt::format("{} shows {} of its {} pets", GetObject().Name(), views.size(),
                                             levelModel.Items().size()));
    }
    for (const auto& item : levelModel.Items()) {
        // The id doubles as the index into the views in tree order, so item 2 gets the third view.
        // Ids therefore have to run from 0 and stay below the number of views.
        HiddenItemView& view = *views[item->Id()];
        view.Bind(*item, configProvider.GetInputConfig());
        view.SubscribeOnClick([this](int id) { HandleItemClick(id); });
        _views[item->Id()] = &view;
    }

    // Comes after the loop, so that the map is full when a zoom arrives. The limits are captured
    // once, and only the zoom is followed.
    Keep(cameraModel.Zoom().Subscribe(
        [this, minZoom = cameraModel.MinZoom().Value(), maxZoom = cameraModel.MaxZoom()](float zoom) {
            for (const auto& [id, view] : _views) view->AdjustClickableRadiusOnZoom(zoom, minZoom, maxZoom);
        }));
}

Vec2 HiddenItemsViewController::GetItemPosition(int itemId) const {
    return _views.contains(itemId) ? ViewOf(itemId).GetTransform().Position() : Vec2(0);
}

Rect HiddenItemsViewController::GetItemBounds(int itemId) const {
    return ViewOf(itemId).GetBounds();
}

void HiddenItemsViewController::CollectItem(int itemId) const {
    ViewOf(itemId).Collect();
}

void HiddenItemsViewController::HighlightItem(int itemId) const {
    ViewOf(itemId).Highlight();
}

void HiddenItemsViewController::HandleItemClick(int itemId) {
    // Not awaited, so the message goes out without waiting for the collecting to finish.
    Start(_levelModel->CollectItem(itemId, 0s));
    _broker->Publish(ItemClickedMsg{itemId, GetItemPosition(itemId)});
}

HiddenItemView& HiddenItemsViewController::ViewOf(int itemId) const {
    if (!_views.contains(itemId)) throw std::out_of_range(fmt::format("Item with id: {0} not found", itemId));
    return *_views.at(itemId);
}

}  // namespace Tindra
