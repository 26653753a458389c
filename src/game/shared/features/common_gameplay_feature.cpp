/*
 * Keeps one `PopupButtonStylesStaticData` object bound in the locator while the feature is
 * installed. The feature object itself is empty, since `Create` does the binding and `Dispose`
 * undoes it.
 */
#include "game/shared/features/common_gameplay_feature.h"

#include "frame/locator/di.h"
#include "ui/popups/popup_button_styles_static_data.h"

namespace Tindra {
namespace {

using namespace Orvane;

class CommonGameplayFeatureHolder final : public Feature {};

}  // namespace

std::shared_ptr<IFeature> CommonGameplayFeatureInstaller::Create() {
    DI::Bind<PopupButtonStylesStaticData>(std::make_shared<PopupButtonStylesStaticData>());
    return std::make_shared<CommonGameplayFeatureHolder>();
}

void CommonGameplayFeatureInstaller::Dispose() {
    DI::Unbind<PopupButtonStylesStaticData>();
}

}  // namespace Tindra
