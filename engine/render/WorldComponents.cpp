// The template names of the world's components (cameras, renderers, hit shapes, animations,
// sound). Each header documents its settings.
#include "engine/Camera.h"
#include "engine/EngineSetup.h"
#include "engine/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TweenAnimation.h"

namespace engine {

// Ties the type string of a template to the class that implements it. The string is part of the
// template format and independent of the C++ name: renaming a class leaves existing templates
// working as long as its string stays, while changing a string breaks the templates that use it.
// Each class must be a complete type here, which is why its header is included above.
void RegisterWorldComponents() {
  ComponentRegistry::Register<Camera>("Camera");
  ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
  ComponentRegistry::Register<LineRenderer>("LineRenderer");
  ComponentRegistry::Register<LightningBolt>("LightningBolt");
  ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
  ComponentRegistry::Register<TextMesh>("TextMesh");
  ComponentRegistry::Register<Animator>("Animator");
  ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
  ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
  ComponentRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
  ComponentRegistry::Register<TweenAnimation>("TweenAnimation");
  ComponentRegistry::Register<AudioSource>("AudioSource");
}

}  // namespace engine
