// Loads and releases the widgets that only some visits need. Each names its template in `cAssetKey`.
#pragma once

#include "data/assets/assets_manager_interface.h"
#include "frame/locator/di.h"

namespace Tindra {

template <class Widget>
Engine::Task<Engine::Handle<Widget>> LoadWidgetAsync(Engine::Handle<Engine::Object> parent) {
    const auto assets = Orvane::DI::GetShared<Orvane::IAssetsManager>();
    const auto asset = co_await assets->LoadAssetAsync<Orvane::TemplateAsset>(Widget::cAssetKey);
    co_return asset->template Instantiate<Widget>(*parent);
}

// Also for a widget that is gone, or was never loaded.
template <class Widget>
void ReleaseWidget(const Engine::Handle<Widget>& widget) {
    if (widget) widget->GetObject().Destroy();
    if (auto* assets = Orvane::DI::TryGet<Orvane::IAssetsManager>()) assets->ReleaseAsset(Widget::cAssetKey);
}

}  // namespace Tindra
