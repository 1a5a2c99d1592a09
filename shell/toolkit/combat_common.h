// Small helpers shared by the combat toolkit files: map layers, facing
// names and the weapon pose of each facing.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/platform.h"
#include "shell/toolkit/hero.h"
#include "shell/valores.h"

namespace ostrevia::combat {

// The map's layer of that name, or nullptr when there is no map or layer.
pf::Group* layerOf(const pf::TileMapPtr& mapa, const std::string& name);
// Inserts obj on top of the named layer. A missing layer (a broken map) puts
// it into the map's own group and prints "combat: map has no layer NAME".
void insertOnLayer(const pf::TileMapPtr& mapa, const std::string& name, const pf::ObjectPtr& obj);
// Re-insertion for the per-frame movers: a missing layer is skipped quietly.
void reinsert(pf::Group* layer, const pf::ObjectPtr& obj);

// "right", "left", "up", "down".
const char* dirName(Dir d);
// Unit step of a facing on screen axes (y grows downward).
struct Vec {
  float x = 0, y = 0;
};
Vec dirVector(Dir d);

// The weapon's swing angles and its offset from its bearer's centre.
struct WeaponPose {
  float start = 0, end = 0;   // rotation, degrees clockwise
  float dx = 0, dy = 0;
};
WeaponPose weaponPose(Dir d, const Valores& v);

bool isSet(const Facing& mira, Dir d);
// Calls fn(d) for every facing flag that is set, in the given order (one is
// set in a sound scene; the toolkit does not rely on it).
template <class Fn>
void forEachSet(const Facing& mira, std::initializer_list<Dir> order, Fn fn) {
  for (Dir d : order)
    if (isSet(mira, d)) fn(d);
}

}  // namespace ostrevia::combat
