// Opens a window of the given width and height, draws one triangle, and stops itself to be measured.
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/render/gl_object.h"

int main(int argc, char** argv) {
    if (argc != 3) return EXIT_FAILURE;
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window =
        SDL_CreateWindow("", 0, 0, std::atoi(argv[1]), std::atoi(argv[2]), SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return EXIT_FAILURE;
    }

    // No vertex buffer is needed: the ids 0, 1 and 2 give the corners (0, 0), (1, 0) and (0, 1).
    auto program = Engine::GlObject::MakeProgram(
        "void main() { gl_Position = vec4(gl_VertexID & 1, gl_VertexID >> 1, 0, 1); }",
        "out vec4 oColor; void main() { oColor = vec4(1); }");
    glUseProgram(program.Name());
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    SDL_GL_SwapWindow(window);
    // Waits for the drawing itself, so that the stop marks a finished frame and not just queued
    // commands.
    glFinish();
    std::raise(SIGSTOP);
    // Reached only once the process is continued. Left to the end of main, the program would be
    // released after SDL_Quit has shut the video down.
    program = {};
    SDL_Quit();
}
