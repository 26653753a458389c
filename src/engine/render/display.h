// Where frames are shown: a window with an OpenGL ES 3 context.
#pragma once

namespace Engine {

class IDisplay {
public:
    virtual ~IDisplay() = default;

    // Makes its context the one that graphics calls go to.
    virtual void MakeCurrent() = 0;
    // Shows what has been drawn.
    virtual void Present() = 0;
};

}  // namespace Engine
