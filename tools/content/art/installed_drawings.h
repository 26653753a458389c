// The flat drawings of the ruby-gemojione package (CC BY-SA 4.0), read where it puts them.
#pragma once

#include <string>

namespace Tindra::Content {

// Each is drawn on a square of this side.
inline constexpr float cInstalledDrawingSize = 64;

// What stands inside the <svg> element of a document.
std::string ElementsOf(const std::string& svg);

// The SVG elements of the drawing with this short name, such as "fox". Throws when there is none.
std::string ReadInstalledDrawing(const std::string& name);

}  // namespace Tindra::Content
