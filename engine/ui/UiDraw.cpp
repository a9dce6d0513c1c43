// The UI's part of each frame's draw list.
#include "engine/EngineSetup.h"
#include "engine/Object.h"
#include "engine/ui/UiParts.h"
#include "engine/ui/UiTree.h"

namespace engine {

void CollectUiDraw(DrawList& out) {
  WalkUi(
      [&](const UiNode& n) {
        // Visibility decides drawing alone: the clip below is still pushed, because the second
        // callback pops on clipsChildren without asking Visible.
        if (n.Visible()) {
          for (const UiParts::Drawable& d : PartsOf(*n.object).drawables)
            if (d.component->enabled()) d.draw->DrawUi(n, out);
        }
        if (n.clipsChildren) {
          // Without overlap Intersect gives negative sizes; zero makes the clip empty instead of
          // inverted.
          Rect clip = Intersect(n.clip, n.rect);
          if (clip.w < 0) clip.w = 0;
          if (clip.h < 0) clip.h = 0;
          out.commands.push_back(PushClip{clip});
        }
      },
      [&](const UiNode& n) {
        if (n.clipsChildren) out.commands.push_back(PopClip{});
      });
}

}  // namespace engine
