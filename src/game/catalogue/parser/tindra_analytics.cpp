/*
 * Reports a loading step only while the bootstrap scene is the active one, so building the
 * catalogue again from another scene sends no loading steps.
 */
#include "game/catalogue/parser/tindra_analytics.h"

#include "engine/scene/scenes.h"
#include "frame/analytics/orvane_analytics.h"
#include "frame/scenes/scene_names.h"

namespace Tindra::TindraAnalytics {
namespace {

using namespace Orvane;

void TrackStep(const char* step) {
    if (Engine::Scenes::Current().ActiveName() == cSceneBootstrap) OrvaneAnalytics::TechLoading(step);
}

}  // namespace

void TrackStep_6_1_1_categories_ready() {
    TrackStep(BATechLoadingStep::step_6_1_1_categories_ready);
}

void TrackStep_6_1_2_packs_ready() {
    TrackStep(BATechLoadingStep::step_6_1_2_packs_ready);
}

}  // namespace Tindra::TindraAnalytics
