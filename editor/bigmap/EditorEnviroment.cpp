/*
 * Gives the prop brush the shape of a file-backed tool without any storage. When the base class
 * loads or saves it on a brush change, the calls only print an error.
 */
#include "editor/bigmap/EditorEnviroment.h"

std::string EditorEnviroment::GetPath() {
  LogError("EditorEnviroment.GetPath: not implemented");
  return std::string();
}

void EditorEnviroment::LoadFile() { LogError("EditorEnviroment.LoadFile: not implemented"); }

void EditorEnviroment::SaveFile() { LogError("EditorEnviroment.SaveFile: not implemented"); }

// GetRound leaves out (x, y) itself: for (5, 5) the tiles have x and y from 3 to 5.
bool EditorEnviroment::IsContainProp(int x, int y) const {
  for (const Dot& d : GetRound(x, y))
    if (propPool.count(d)) return true;
  return false;
}

// The helpers below only look around the tile; nothing comes of what they find.
void EditorEnviroment::FullPropAround(int x, int y) const { (void)IsContainProp(x, y); }
void EditorEnviroment::WriteOneProp(int x, int y) const { (void)propPool.count(Dot(x, y)); }
void EditorEnviroment::OneKeyPropCanHold(int x, int y) const { (void)IsContainProp(x, y); }
void EditorEnviroment::SetAround(int x, int y) const { (void)IsContainProp(x, y); }
