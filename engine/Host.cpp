#include "engine/Host.h"

#include <system_error>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/EngineSetup.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {
namespace {

struct HostState {
  HostOptions options;
  Backend* backend = nullptr;
  bool quit = false;
  bool registered = false;
  DrawList frame;
  // The backend holds the draw list of the world's latest frame.
  bool drawn = false;
};

HostState& H() {
  static HostState h;
  return h;
}

// The heap keeps what a round frees (the save's buffer of many megabytes, the copies made on
// the way) for the next round, instead of handing it back to the system and faulting it in
// again page by page: on a map of 100,000 items that alone cost a round half as much again as
// its own work.
void KeepFreedMemory() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
#endif
}

}  // namespace

void Host::Init(const HostOptions& options) {
  HostState& h = H();
  h.options = options;
  h.quit = false;
  if (!options.resources.empty()) Resources::SetRoot(options.resources);
  if (!options.dataDir.empty()) Paths::SetPersistentDataPath(options.dataDir);
  std::error_code ec;
  std::filesystem::create_directories(Paths::PersistentDataPath(), ec);
  if (options.seed) {
    Random::Seed(*options.seed);
  } else {
    Random::SeedFromClock();
  }
  if (!h.registered) {
    h.registered = true;
    KeepFreedMemory();
    RegisterUiComponents();
    RegisterWorldComponents();
  }
  World::SetInputHook([] {
    Input::BeginFrame(Time::unscaledDeltaTime);
    ProcessUiInput();
  });
}

void Backend::PointerIntoInput(PointerAction action, Vec2 point) {
  switch (action) {
    case PointerAction::Down:
      Input::PointerDown(0, point);
      break;
    case PointerAction::Move:
      Input::PointerMove(0, point);
      break;
    case PointerAction::Up:
      Input::PointerUp(0, point);
      break;
  }
}

void Backend::MouseButton(int button, bool down, Vec2 point) {
  if (down) {
    Input::MouseButtonDown(button, point);
  } else {
    Input::MouseButtonUp(button, point);
  }
}

void Backend::MouseMove(Vec2 point) {
  // A held primary pointer follows; otherwise only the mouse's place changes.
  Input::PointerMove(0, point);
  Input::MouseMove(point);
}

void Host::SetBackend(Backend* backend) {
  H().backend = backend;
  H().drawn = false;
}
Backend* Host::backend() { return H().backend; }
const HostOptions& Host::options() { return H().options; }

void Host::CollectDraw(DrawList& out) {
  out.Clear();
  CollectWorldDraw(out);
  CollectUiDraw(out);
}

bool Host::Step() {
  HostState& h = H();
  if (h.quit) return false;
  Backend* b = h.backend;
  if (b && !b->PumpEvents()) {
    h.quit = true;
    return false;
  }
  World::Frame(b ? b->NextFrameSeconds() : 1.0f / 60.0f);
  h.drawn = false;
  if (b && b->drawsEveryFrame()) DrawNow();
  return !h.quit;
}

void Host::DrawNow() {
  HostState& h = H();
  if (!h.backend || h.drawn) return;
  CollectDraw(h.frame);
  h.backend->Present(h.frame);
  h.drawn = true;
}

void Host::Run() {
  while (Step()) {
  }
}

void Host::Quit() { H().quit = true; }
bool Host::quitting() { return H().quit; }

}  // namespace engine
