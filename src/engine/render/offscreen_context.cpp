/*
 * Makes one EGL context on first use and binds it without a surface, so drawing needs a
 * framebuffer object of its own.
 */
#include "engine/render/offscreen_context.h"

#include <array>
#include <stdexcept>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#if __has_feature(address_sanitizer)
// Keeps the driver loaded until the leak check has run, so that what it still points to is not reported.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace Engine {
namespace {

struct OffscreenContext {
    OffscreenContext() {
        constexpr std::array<EGLint, 3> cAttributes{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        // When a step fails, the context stays EGL_NO_CONTEXT, which the function below turns into
        // an exception.
        if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
            context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, cAttributes.data());
        }
    }

    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
};

}  // namespace

void MakeOffscreenContextCurrent() {
    // Built by the first call only, and a failed result is kept too; later calls just make the
    // same context current on their own thread.
    static const OffscreenContext offscreen;
    if (offscreen.context == EGL_NO_CONTEXT ||
        !eglMakeCurrent(offscreen.display, EGL_NO_SURFACE, EGL_NO_SURFACE, offscreen.context)) {
        throw std::runtime_error(
            "No off-screen OpenGL ES 3 context: are libegl-mesa0 and libgl1-mesa-dri installed?");
    }
}

}  // namespace Engine
