// The catalogue's two steps in the start-up funnel. A later rebuild of the library reports nothing.
#pragma once

namespace Tindra::TindraAnalytics {

void TrackStep_6_1_1_categories_ready();
void TrackStep_6_1_2_packs_ready();

}  // namespace Tindra::TindraAnalytics
