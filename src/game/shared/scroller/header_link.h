// What a list offers the header that follows it: its scroller, and the cell that holds the header's place.
#pragma once

#include "engine/ui/scroll/recycling_list.h"

namespace Tindra {

class HeaderPlaceholder;

struct HeaderSettings {
    // The header's full height.
    float maxHeight = 0;
    // How far it moves up before it stays. Above zero.
    float minHeight = 0;
};

class IHeaderLink {
public:
    virtual ~IHeaderLink() = default;

    virtual Engine::RecyclingList& GetMainScroller() const = 0;
    // Null until the list has made it.
    virtual HeaderPlaceholder* GetHeaderPlaceholder() const = 0;
};

// The first cell of its list.
class HeaderPlaceholder final : public Engine::CellView {
public:
    void Connect(IHeaderLink& controller) { _scroll = controller; }
    // How far it has moved up from where it rests, also once it is out of view.
    float Position() const { return _scroll ? _scroll->GetMainScroller().ScrollPosition() : 0; }

private:
    Engine::Handle<IHeaderLink> _scroll;
};

}  // namespace Tindra
