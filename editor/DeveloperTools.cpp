/*
 * Sets up four groups of tools (dev, area, big map and test scenes); RegisterScenes registers the
 * components first, so the class names are known before a scene can be built from them.
 */
#include "editor/DeveloperTools.h"

#include "editor/area/AreaScenes.h"
#include "editor/bigmap/BigMapScene.h"
#include "editor/dev/DevScenes.h"
#include "editor/testscenes/TestScenes.h"

namespace developertools {

void RegisterComponents() {
  devscenes::RegisterDevComponents();
  areascene::RegisterAreaComponents();
  bigmapscene::RegisterBigMapComponents();
  testscenes::RegisterTestComponents();
}

void RegisterScenes() {
  RegisterComponents();
  devscenes::RegisterDevScenes();
  areascene::RegisterAreaScenes();
  bigmapscene::RegisterBigMapScene();
  testscenes::RegisterTestScenes();
}

}  // namespace developertools
