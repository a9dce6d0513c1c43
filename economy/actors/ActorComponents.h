#pragma once
// Registers the dressings, figure spawners, figures, the chicken and the road walker key as
// template components.
namespace economy {
void RegisterActorComponents();
}
