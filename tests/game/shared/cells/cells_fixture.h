// A phone's canvas with the cells' templates, their pool, and a main screen that notes what it is asked.
#pragma once

#include "engine/render/screen.h"
#include "engine/ui/blocks/blocks.h"
#include "frame/locator/di.h"
#include "game/shared/cells/meta_pool_factory.h"
#include "game/shared/main_screen/meta_controller_interface.h"
#include "support/cell_templates.h"
#include "support/data/game_data.h"
#include "support/frame_fixture.h"
#include "support/ui_probe.h"

namespace Testing {

// The fixture is itself the main screen that gets bound. The base is private, so derived tests see
// only the ids in `started`, not the controller's calls.
class CellsFixture : public FrameFixture, private Tindra::IMetaController {
protected:
    // Derived fixtures spawn cells in member initializers, which run after this constructor, so
    // the templates, the pool and the bindings all have to be ready by its end. The pool object is
    // created under its expected name before Initialize runs.
    CellsFixture() : canvas(Engine::Object::Create("Canvas")) {
        LoadEmptyTables();
        Engine::Screen::Current().SetSize(Engine::Vec2i(Engine::Theme::cPhoneCanvas));
        Engine::ScreenCanvas(canvas);
        RegisterCellTemplates();
        Engine::Object::Create(Tindra::MetaPoolFactory::cPoolName).Add<Engine::Pool>();
        Tindra::MetaPoolFactory::Initialize();
        Orvane::DI::Bind<Tindra::IMatchPreviewLoader>(previews);
        Orvane::DI::Bind<Tindra::IMetaController>(*this);
    }

    // Two calls with one id give separate objects, so loading state in one is not carried to the
    // other.
    static Tindra::MatchScrollDataPtr Picture(const std::string& id) {
        return std::make_shared<Tindra::MatchScrollData>(std::make_shared<Tindra::MatchViewData>(id),
                                                         "screen", "tab", false);
    }

    Engine::Object& canvas;
    ManualPreviews previews;
    std::vector<std::string> started;

private:
    void StartMatchPaint(const Tindra::MatchViewDataPtr& match, const Tindra::MatchOrigin&,
                         const Engine::TexturePtr&) override {
        started.push_back(match->MatchTypeID());
    }
    void NavigateToCritterHunt() override {}
};

}  // namespace Testing
