// The presenter of each moment, with its placement and the conditions on which it gets an ad.
#pragma once

#include <memory>

#include "game/shared/ad_display/ad_presenter.h"
#include "game/shared/ad_display/ad_presenter_data.h"

namespace Tindra::AdPresenterFactory {

std::unique_ptr<AdPresenter> CreateAdPresenter(const IAdPresenterData& data);

}  // namespace Tindra::AdPresenterFactory
