/*
 * Lays JSON over configs that already hold values: a key that is present replaces its field, and a
 * missing one leaves it alone. The reward labels differ, as they are added to the existing ones.
 * The JSON library finds these functions through argument-dependent lookup, so their name and
 * namespace matter.
 */
#include "game/critterhunt/common/hog_configs.h"

#include "engine/core/json.h"

namespace Tindra {

namespace {

// The field's present value serves as the fallback. A value of the wrong type, or JSON that is not
// an object, throws.
template <class T>
void Read(const nlohmann::json& json, const char* name, T& field) {
    field = json.value(name, field);
}

}  // namespace

void from_json(const nlohmann::json& json, InputConfig& config) {
    Read(json, "DragThreshold", config.DragThreshold);
    Read(json, "ClickThreshold", config.ClickThreshold);
    Read(json, "ZoomDamping", config.ZoomDamping);
    Read(json, "MinZoom", config.MinZoom);
    Read(json, "DragSensitivity", config.DragSensitivity);
    Read(json, "DragDamping", config.DragDamping);
    Read(json, "DragInertia", config.DragInertia);
    Read(json, "MinClickAreaMultiplier", config.MinClickAreaMultiplier);
    Read(json, "MaxClickAreaMultiplier", config.MaxClickAreaMultiplier);
    Read(json, "MissClickAttempts", config.MissClickAttempts);
    Read(json, "MissClickTimeoutSeconds", config.MissClickTimeoutSeconds);
}

void from_json(const nlohmann::json& json, BoneBoosterStartupConfig& config) {
    Read(json, "AutomaticUsesAtLevelStartCount", config.AutomaticUsesAtLevelStartCount);
    Read(json, "BeforeAutomaticUseAtLevelStartDelay", config.BeforeAutomaticUseAtLevelStartDelay);
    Read(json, "BetweenAutomaticUsesAtLevelStartDelay", config.BetweenAutomaticUsesAtLevelStartDelay);
}

void from_json(const nlohmann::json& json, RewardLabelConfig& config) {
    Read(json, "Periodicity", config.Periodicity);
    // With A and B already in the list, a "Labels" of C gives A, B, C. Reading the same JSON twice
    // into one config adds its labels twice.
    const auto added = json.value("Labels", std::vector<std::string>());
    config.Labels.insert(config.Labels.end(), added.begin(), added.end());
}

}  // namespace Tindra
