#include "engine/tween/TweenAnimation.h"

#include <algorithm>

#include "engine/DevLog.h"
#include "engine/render/JsonSettings.h"
#include "engine/tween/Tweenable.h"

namespace engine {

void TweenAnimation::Configure(const nlohmann::json& s) {
  id = settings::String(s, "id", id);
  const std::string k = settings::String(s, "kind", "move");
  if (k == "move" || k == "localMove") {
    kind = Kind::Move;
  } else if (k == "worldMove") {
    kind = Kind::WorldMove;
  } else if (k == "scale") {
    kind = Kind::Scale;
  } else if (k == "fade") {
    kind = Kind::Fade;
  } else {
    DevLog::Error("tween animation kind unknown: " + k);
  }
  targetName = settings::String(s, "target", targetName);
  auto readValue = [&](const char* key, Vec3& out, bool& has) {
    auto it = s.find(key);
    if (it == s.end()) return;
    if (kind == Kind::Fade && it->is_number()) {
      out = {it->get<float>(), 0, 0};
      has = true;
    } else if (it->is_array() || it->is_number()) {
      out = settings::ToVec3(*it, {});
      has = true;
    }
  };
  readValue("from", from, hasFrom);
  readValue("to", to, hasTo);
  relative = settings::Bool(s, "relative", relative);
  duration = settings::Float(s, "duration", duration);
  delay = settings::Float(s, "delay", delay);
  if (auto it = s.find("ease"); it != s.end() && it->is_string() && !ParseEase(it->get<std::string>(), ease))
    DevLog::Error("tween ease unknown: " + it->get<std::string>());
  loops = settings::Int(s, "loops", loops);
  loopType = settings::String(s, "loopType", "restart") == "yoyo" ? LoopType::Yoyo : LoopType::Restart;
  autoPlay = settings::Bool(s, "autoPlay", autoPlay);
  autoKill = settings::Bool(s, "autoKill", autoKill);
  unscaled = settings::Bool(s, "unscaled", unscaled);
}

void TweenAnimation::Awake() {
  if (made_) return;  // already driven before the object was first shown
  make();
  if (tween_ && autoPlay) tween_->Goto(0);
}

void TweenAnimation::OnDestroy() {
  if (tween_) tween_->Kill();
  tween_.reset();
}

void TweenAnimation::make() {
  if (made_) return;
  made_ = true;
  GameObject* self = gameObject();
  GameObject* target = targetName.empty() ? self : self->Find(targetName);
  if (!target) {
    DevLog::Error("tween animation target not found: " + targetName + " under " + self->Path());
    return;
  }
  auto ends = [&](Vec3 current) {
    Vec3 a = hasFrom ? from : current;
    Vec3 b = hasTo ? to : current;
    if (relative) {
      if (hasFrom) a = current + from;
      if (hasTo) b = current + to;
    }
    return std::pair{a, b};
  };
  switch (kind) {
    case Kind::Move: {
      if (auto* m = target->GetComponent<Movable>()) {
        auto [a, b] = ends(m->MovePosition());
        tween_ = Tweens::Vector(a, b, duration, [m](Vec3 v) { m->SetMovePosition(v); });
      } else {
        auto [a, b] = ends(target->localPosition);
        tween_ = Tweens::Vector(a, b, duration, [target](Vec3 v) { target->localPosition = v; });
      }
      break;
    }
    case Kind::WorldMove: {
      auto [a, b] = ends(target->position());
      tween_ = Tweens::Vector(a, b, duration, [target](Vec3 v) { target->SetPosition(v); });
      break;
    }
    case Kind::Scale: {
      auto [a, b] = ends(target->localScale);
      tween_ = Tweens::Vector(a, b, duration, [target](Vec3 v) { target->localScale = v; });
      break;
    }
    case Kind::Fade: {
      auto* f = target->GetComponent<Fadeable>();
      if (!f) {
        DevLog::Error("fade animation without a fadeable element on " + target->Path());
        return;
      }
      auto [a, b] = ends({f->FadeAlpha(), 0, 0});
      tween_ = Tweens::Float(a.x, b.x, duration,
                             [f](float v) { f->SetFadeAlpha(std::clamp(v, 0.0f, 1.0f)); });
      break;
    }
  }
  // Killed with the animated object (which goes at the latest with this one).
  tween_->SetTarget(target);
  tween_->SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).SetUnscaled(unscaled).SetAutoKill(autoKill);
  tween_->OnComplete([this] {
    if (onComplete) onComplete();
  });
  tween_->OnRewind([this] {
    if (onRewind) onRewind();
  });
  if (!autoPlay) tween_->Pause();
}

Tween* TweenAnimation::tween() {
  make();
  if (tween_ && !tween_->IsActive()) tween_.reset();
  return tween_.get();
}

bool TweenAnimation::IsPlaying() const { return tween_ && tween_->IsPlaying(); }

void TweenAnimation::PlayForward() {
  if (Tween* t = tween()) t->PlayForward();
}
void TweenAnimation::PlayBackwards() {
  if (Tween* t = tween()) t->PlayBackwards();
}
void TweenAnimation::Restart() {
  if (Tween* t = tween()) t->Restart();
}
void TweenAnimation::Rewind() {
  if (Tween* t = tween()) t->Rewind();
}
void TweenAnimation::Pause() {
  if (Tween* t = tween()) t->Pause();
}
void TweenAnimation::Play() {
  if (Tween* t = tween()) t->Play();
}
void TweenAnimation::Complete() {
  if (Tween* t = tween()) t->Complete();
}

std::vector<TweenAnimation*> TweenAnimation::ListOn(const GameObject* obj, bool withChildren) {
  std::vector<TweenAnimation*> out;
  if (!obj) return out;
  if (withChildren) return obj->GetComponentsInChildren<TweenAnimation>(true);
  for (const auto& c : obj->components())
    if (auto* t = dynamic_cast<TweenAnimation*>(c.get()); t && !t->destroyed()) out.push_back(t);
  return out;
}

TweenAnimation* TweenAnimation::Find(const GameObject* obj, const std::string& name) {
  for (TweenAnimation* t : ListOn(obj, true))
    if (t->id == name) return t;
  return nullptr;
}

void TweenAnimation::PlayForward(const std::vector<TweenAnimation*>& list) {
  for (TweenAnimation* t : list) t->PlayForward();
}
void TweenAnimation::PlayBackwards(const std::vector<TweenAnimation*>& list) {
  for (TweenAnimation* t : list) t->PlayBackwards();
}
void TweenAnimation::Restart(const std::vector<TweenAnimation*>& list) {
  for (TweenAnimation* t : list) t->Restart();
}
void TweenAnimation::Rewind(const std::vector<TweenAnimation*>& list) {
  for (TweenAnimation* t : list) t->Rewind();
}

}  // namespace engine
