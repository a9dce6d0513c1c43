#pragma once
// What the window painter did in its last frame, for benchmarks and tests. No SDL types.

namespace engine {

struct PaintStats {
  int drawCalls = 0;     // batches sent to the renderer (SDL_RenderGeometry calls) last frame
  int pictures = 0;      // sprites drawn from a picture last frame
  int placeholders = 0;  // sprites stood in for by a placeholder last frame
  int culled = 0;
  int redrawnPixels = 0; // pixels of the content area drawn anew (all unless the frame is kept)        // shapes not sent last frame: off screen, outside their clip or covered
  int atlasPages = 0;    // atlas pages alive now
  int ownTextures = 0;   // pictures too big for a page, with a texture each, alive now
  int textPages = 0;     // pages of rendered texts alive now
  int rasterised = 0;    // vector pictures rasterised since the painter started
};

}  // namespace engine
