/*
 * Checks how AssetsManager shares, cancels, releases and reports loads. The fixture writes a small
 * catalogue with a text, a picture and a file that is no picture, and initialises the manager from
 * it. The tests then request keys as different types and compare the returned pointers to tell a
 * shared asset from one loaded anew.
 */
#include "data/assets/assets_manager.h"

#include "engine/render/image_codec.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "engine/storage/files.h"
#include "support/frame_fixture.h"

namespace Orvane {
namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Just Tooltip is put into the template below, so a request for Popup is certain to find nothing.
struct Tooltip final : Engine::Component {};
struct Popup final : Engine::Component {};

struct AssetsManagerTest : FrameFixture {
    AssetsManagerTest() {
        const auto& content = platform.folders.content;
        Engine::WriteFile(content / "catalogue.json", R"({"assets":[{"key":"text","file":"a.json"},
            {"key":"image","file":"a.png"}, {"key":"broken","file":"b.png"}]})");
        Engine::WriteFile(content / "a.json", "words");
        Engine::WriteFile(content / "a.png",
                          Engine::EncodePng(Engine::Bitmap({3, 2}, Engine::PixelFormat::Rgba)));
        Engine::WriteFile(content / "b.png", "not an image");
        // The files are already there, but keys become known through InitializeAsync(), which
        // therefore has to run after they are written.
        EXPECT_FALSE(assets.ContainsKey("text"));
        Await(assets.InitializeAsync());
    }

    AssetsManager assets;
};

TEST_F(AssetsManagerTest, AKeyIsLoadedOnceUntilItIsReleased) {
    EXPECT_TRUE(assets.ContainsKey("image"));
    auto first = assets.LoadAssetAsync<Engine::Texture>("image");
    // Released before the first load has been awaited: both callers must still end up with the
    // same texture.
    assets.ReleaseAsset("image");
    const auto texture = Await(assets.LoadAssetAsync<Engine::Texture>("image"));
    EXPECT_EQ(texture->Size(), Engine::Vec2i(3, 2));
    EXPECT_EQ(first.Result(), texture);
    // Read without Await(), because a key that is loaded has to answer at once.
    EXPECT_EQ(assets.LoadAssetAsync<Engine::Texture>("image").Result(), texture);

    assets.ReleaseAsset("image");
    // The old texture is still held here, so its address cannot be reused and a different pointer
    // proves a second load.
    EXPECT_NE(Await(assets.LoadAssetAsync<Engine::Texture>("image")), texture);
}

TEST_F(AssetsManagerTest, ACallerThatLeavesEndsOnlyItsOwnWait) {
    const Engine::CancellationTokenSource starter;
    // The caller that leaves is the one that began the load, so the shared work must not depend on
    // its token.
    auto cancelled = assets.LoadAssetAsync<Engine::Texture>("image", starter.Token());
    auto joined = assets.LoadAssetAsync<Engine::Texture>("image");
    starter.Cancel();
    EXPECT_TRUE(Await(std::move(joined)));
    EXPECT_TRUE(cancelled.IsCancelled());

    // The only caller dies, and another comes before the abandoned load has noticed.
    static_cast<void>(assets.LoadAssetAsync<TextAsset>("text"));
    EXPECT_EQ(Await(assets.LoadAssetAsync<TextAsset>("text"))->text, "words");
}

TEST_F(AssetsManagerTest, FailuresNameTheKey) {
    // One key is missing from the catalogue and the other cannot be decoded, yet both give the
    // same message. The repeated key shows that an earlier failure does not change the next
    // answer.
    for (const std::string key : {"unknown", "broken", "unknown"}) {
        EXPECT_THAT([&] { Await(assets.LoadAssetAsync<Engine::Texture>(key)); },
                    ThrowsMessage<std::runtime_error>("Load asset exception " + key));
    }
    // Here the picture itself loads and the failure lies in the requested type, so the message
    // names both types.
    EXPECT_THAT([&] { Await(assets.LoadAssetAsync<TextAsset>("image")); },
                ThrowsMessage<std::runtime_error>(
                    "LoadAssetAsync failed, cast failed for key:image, type:Texture, targetType:TextAsset"));
}

TEST_F(AssetsManagerTest, ATemplateYieldsItsComponent) {
    // The template is in no catalogue entry; the manager finds it by the name registered here.
    Engine::Templates::Current().Register("Tooltip", [](Engine::Object& parent) -> Engine::Object& {
        auto& object = parent.AddChild("Tooltip");
        object.Add<Tooltip>();
        return object;
    });
    auto& root = Engine::Stage::Root();
    const auto view = Await(assets.LoadAssetAsync<TemplateAsset>("Tooltip"));
    const Tooltip* tooltip = &view->Instantiate<Tooltip>(root);
    // This call builds a second Tooltip object before it finds that there is no Popup on it.
    EXPECT_THAT([&] { view->Instantiate<Popup>(root); },
                ThrowsMessage<std::runtime_error>(HasSubstr("targetType:Popup")));
    // Gives the object of the failed call time to be removed, after which the first Tooltip must
    // be the one left.
    StepFrames();
    EXPECT_THAT(root.FindAllInChildren<Tooltip>(), testing::ElementsAre(tooltip));
}

}  // namespace
}  // namespace Orvane
