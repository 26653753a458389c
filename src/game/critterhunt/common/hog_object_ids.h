// The ids by which tutorials find the objects of the hidden-pet scene.
#pragma once

#include <string>

namespace Tindra::HogObjectIds {

constexpr const char* cLeaveButton = "LeaveButton";
constexpr const char* cProgressWidget = "ProgressWidget";
constexpr const char* cHealthWidget = "HealthWidget";
constexpr const char* cHintButton = "HintButton";
constexpr const char* cBoneWidget = "BoneWidget";

// "Pet0" and so on. A pet is in the world, and its rectangle is that of its picture.
inline std::string Pet(int id) {
    return "Pet" + std::to_string(id);
}

}  // namespace Tindra::HogObjectIds
