// Chooses the fragments that one wand paints.
#pragma once

#include <vector>

namespace Tindra {

class ColorGroups;
struct FragmentData;

// A configured share of the picture, within a least and a greatest number. As a rule the selected colour
// comes first, then the later ones, then the earlier ones backwards; -1 stands for no selection.
std::vector<const FragmentData*> ChooseWandBatch(const ColorGroups& groups, int selectedColorIndex);

}  // namespace Tindra
