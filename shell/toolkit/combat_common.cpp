/*
 * Small helpers shared by the combat code: they place objects on map layers and translate a
 * direction into a sequence name, a unit vector, a weapon pose or a facing flag. They keep no
 * state of their own.
 */
#include "shell/toolkit/combat_common.h"

namespace ostrevia::combat {

pf::Group* layerOf(const pf::TileMapPtr& mapa, const std::string& name) {
  return mapa ? mapa->layer(name) : nullptr;
}

void insertOnLayer(const pf::TileMapPtr& mapa, const std::string& name, const pf::ObjectPtr& obj) {
  if (!obj) return;
  // If the layer is absent, the object still goes into the map's root group after a message;
  // without a map it is inserted nowhere.
  if (pf::Group* layer = layerOf(mapa, name)) {
    layer->insert(obj);
    return;
  }
  pf::print("combat: map has no layer " + name);
  if (mapa && mapa->group()) mapa->group()->insert(obj);
}

void reinsert(pf::Group* layer, const pf::ObjectPtr& obj) {
  if (layer && obj) layer->insert(obj);
}

const char* dirName(Dir d) {
  switch (d) {
    case Dir::Derecha: return "right";
    case Dir::Izquierda: return "left";
    case Dir::Arriba: return "up";
    case Dir::Abajo: return "down";
  }
  return "down";
}

Vec dirVector(Dir d) {
  switch (d) {
    case Dir::Derecha: return {1, 0};
    case Dir::Izquierda: return {-1, 0};
    // Screen y grows downward, so up is negative.
    case Dir::Arriba: return {0, -1};
    case Dir::Abajo: return {0, 1};
  }
  return {};
}

WeaponPose weaponPose(Dir d, const Valores& v) {
  switch (d) {
    // The order is start rotation, end rotation, x, y, and must match the fields of WeaponPose.
    case Dir::Derecha: return {v.rotacionStartDerecha, v.rotacionEndDerecha, v.armaXDer, v.armaYDer};
    case Dir::Izquierda: return {v.rotacionStartIzquierda, v.rotacionEndIzquierda, v.armaXIzq, v.armaYIzq};
    case Dir::Arriba: return {v.rotacionStartArriba, v.rotacionEndArriba, v.armaXArriba, v.armaYArriba};
    case Dir::Abajo: return {v.rotacionStartAbajo, v.rotacionEndAbajo, v.armaXAbajo, v.armaYAbajo};
  }
  return {};
}

bool isSet(const Facing& mira, Dir d) {
  switch (d) {
    case Dir::Derecha: return mira.miraDerecha;
    case Dir::Izquierda: return mira.miraIzquierda;
    case Dir::Arriba: return mira.miraArriba;
    case Dir::Abajo: return mira.miraAbajo;
  }
  return false;
}

}  // namespace ostrevia::combat
