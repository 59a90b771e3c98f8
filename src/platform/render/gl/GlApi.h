// GlApi: where the GL entry points come from. On the desktop libepoxy loads
// them (OpenGL ES 3.0 or a desktop core context); in a browser page they are
// Emscripten's WebGL 2 bindings, which speak OpenGL ES 3.0.
//
// Only gl/ includes this.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace platform {

// A desktop context takes "#version 330 core" shaders instead of ES ones.
inline bool IsDesktopGl() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return epoxy_is_desktop_gl();
#endif
}

}  // namespace platform
