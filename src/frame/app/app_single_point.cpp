#include "frame/app/app_single_point.h"

#include <stdexcept>

#include "frame/locator/process_wide.h"
#include "frame/time/time_data.h"

namespace Orvane {
namespace {

std::unique_ptr<AppSinglePoint>& Current() {
    return ProcessWide<std::unique_ptr<AppSinglePoint>>();
}

}  // namespace

void AppSinglePoint::Create(std::shared_ptr<IAppData> appData,
                            std::shared_ptr<INetworkFactory> networkFactory) {
    auto point = std::make_unique<AppSinglePoint>();
    point->_appData = std::move(appData);
    point->_networkFactory = std::move(networkFactory);
    Current() = std::move(point);
}

AppSinglePoint& AppSinglePoint::Instance() {
    if (!HasInstance()) throw std::logic_error("There is no app data before CoreInitializer::Init");
    return *Current();
}

bool AppSinglePoint::HasInstance() {
    return Current() != nullptr;
}

IAppData& CurrentAppData() {
    return AppSinglePoint::Instance().AppData();
}

void CoreInitializer::Init(std::shared_ptr<IAppData> appData, std::string serverAddress) {
    AppSinglePoint::Create(std::move(appData), std::make_shared<AppNetworkFactory>(std::move(serverAddress)));
    TimeData::SetStartTime();
}

}  // namespace Orvane
