/*
 * Stores the new lookup before raising OnChanged, so that listening labels already read from it.
 */
#include "engine/ui/text_source.h"

namespace Engine {

void TextSource::Bind(Lookup lookup) {
    _lookup = std::move(lookup);
    OnChanged.Raise();
}

}  // namespace Engine
