// The hint and wand buttons, with their counts.
#pragma once

namespace Tindra {

class UIConsumableController;
struct CoreHudParts;
struct FieldParts;

// The counters go on the slots themselves, where the stars land.
UIConsumableController& BuildConsumables(const CoreHudParts& hud, const FieldParts& field);

}  // namespace Tindra
