// The UI's part of each frame's draw list.
#include "engine/EngineSetup.h"
#include "engine/Object.h"
#include "engine/ui/UiTree.h"

namespace engine {

void CollectUiDraw(DrawList& out) {
  WalkUi(
      [&](const UiNode& n) {
        if (n.Visible()) {
          for (const auto& c : n.object->components()) {
            if (c->destroyed() || !c->enabled()) continue;
            if (const auto* d = dynamic_cast<const UiDrawable*>(c.get())) d->DrawUi(n, out);
          }
        }
        if (ClipsChildren(*n.object)) {
          Rect clip = Intersect(n.clip, n.rect);
          if (clip.w < 0) clip.w = 0;
          if (clip.h < 0) clip.h = 0;
          out.commands.push_back(PushClip{clip});
        }
      },
      [&](const UiNode& n) {
        if (ClipsChildren(*n.object)) out.commands.push_back(PopClip{});
      });
}

}  // namespace engine
