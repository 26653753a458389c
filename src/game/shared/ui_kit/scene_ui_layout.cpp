/*
 * Builds the layers of a scene and hands them to the managers that fill them. The order of
 * creation matters, because later siblings cover earlier ones. The layers for content and stacked
 * screens sit in a container that can be resized, while the queued views, flying stars and
 * blackout hang from the canvas itself.
 */
#include "engine/ui/blocks/blocks.h"
#include "frame/scenes/sort_orders.h"
#include "game/shared/ui_kit/physical_drag_threshold.h"
#include "game/shared/ui_kit/popup_canvas.h"
#include "game/shared/ui_kit/scene_ui.h"
#include "game/shared/ui_kit/ui_fullscreen_fade.h"
#include "ui/canvas/canvas_resizable_container.h"
#include "ui/canvas/ui_tindra_canvas_controller.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

SceneUi BuildSceneUi(Object& root) {
    Object& canvas = root.AddChild("Canvas");
    ScreenCanvas(canvas, SortOrders::cScene);
    canvas.Add<PhysicalDragThreshold>();

    Object& aboveBanner = Layer(canvas, "Above banner");
    canvas.Add<UITindraCanvasController>(UITindraCanvasController::Settings{
        .resizableContainer = aboveBanner.Add<CanvasResizableContainer>(canvas.GetTransform())});
    Object& content = Layer(aboveBanner, "Content");
    // A screen in this layer covers the content but leaves the tabs and the consumables in view.
    // One in the middle layer covers the tabs as well and leaves just the consumables.
    Object& lowerScreens = Layer(aboveBanner, "Lower screens");
    Object& tabs = Layer(aboveBanner, "Tabs");
    Object& middleScreens = Layer(aboveBanner, "Middle screens");
    Object& consumables = Layer(aboveBanner, "Consumables");

    // Outside `aboveBanner`, so what it holds is not shortened to make room for the banner.
    Object& overlays = Layer(canvas, "Overlays");
    overlays.Add<Canvas>(SortOrders::cViews);
    Object& upperScreens = Layer(aboveBanner, "Upper screens");
    // Keeps these screens within the resizable area, yet sorts them with the views and not with
    // the rest of the scene.
    upperScreens.Add<Canvas>(SortOrders::cViews);
    Object& queued = Layer(overlays, "Queued views");
    queued.Add<PopupCanvas>();
    auto& views = canvas.AddChild("ViewManager")
                      .Add<ViewManager>(ViewManager::Refs{.queueParent = queued,
                                                          .lowerStackParent = lowerScreens,
                                                          .middleStackParent = middleScreens,
                                                          .upperStackParent = upperScreens});
    FlyingStarsManager& stars = BuildFlyingStars(overlays);
    // Comes after the queued views and the stars, so that it covers both.
    Object& blackout = Layer(overlays, "Blackout");
    blackout.Add<UIFullscreenFade>(Backdrop(blackout));

    return {canvas, content, tabs, consumables, views, stars};
}

}  // namespace Tindra
