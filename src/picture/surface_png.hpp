#pragma once
// A cairo image surface as PNG bytes, written for speed: rows unfiltered and a
// light deflate. The report picture is mostly flat white, so this is as small as
// cairo's own PNG writer makes it, in a quarter of the time.

#include <cairo.h>

#include <string>

namespace pna {

// Appends the PNG of an RGB24 image surface (flushed) to bytes; false when
// libpng fails (only running out of memory).
bool AppendSurfacePng(cairo_surface_t* surface, std::string& bytes);

}  // namespace pna
