// The screen that lists all the packs of a group.
#pragma once

#include "game/catalogue/view_data/pack_data.h"
#include "game/shared/views/screen_base.h"

namespace Engine {
class Text;
}

namespace Tindra {

class MetaScrollHeader;
class PageScrollController;

// The view `ViewData::PackGroup`, whose value is a `PackGroupDataPtr`.
class UIPackGroupView final : public ScreenBase {
public:
    struct Refs {
        Engine::Text& titleText;
        PageScrollController& scrollController;
        MetaScrollHeader& header;
    };

    explicit UIPackGroupView(const Refs& refs)
        : ScreenBase({.visibleSceneObjects = VisibleSceneObject::Tabs}), _refs(refs) {}

    const PackGroupDataPtr& GroupData() const { return _groupData; }

    void Show(const ViewData& data) override;

private:
    Refs _refs;
    PackGroupDataPtr _groupData;
};

Engine::Object& BuildPackGroupView(Engine::Object& parent);

}  // namespace Tindra
