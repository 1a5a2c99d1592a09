// 2D physics on Box2D 2.4, in pixels (the engine scales to metres inside).
// One world per owner (a level scene): start() makes it, it dies with the
// scene. Bodies live in the coordinates of their object's parent (the map
// layers), and a body dies with its display object.
//
// Moving bodies the way the game does: the game sets obj->x / obj->y of a
// dynamic body directly each frame. The physics step turns that change into
// a velocity for one step, so walls stop it (never tunnels, up to 20 px per
// frame into a one-tile wall), then writes the body's position back to the
// object. A static body whose object the game moves is moved with it.
// Static bodies hold against any push: however many bodies press one into
// a wall, no step leaves it more than a quarter of a pixel deeper in a
// static body than it was. The bodies of a crowd (BodyOptions::crowd) are
// kept apart outside the solver, each pair touching costing a few checks.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/display.h"

namespace pf {

enum class BodyType { Static, Dynamic, Kinematic };

struct BodyOptions {
  BodyType type = BodyType::Dynamic;
  bool fixedRotation = false;
  float density = 1, friction = 0.3f, bounce = 0.2f;
  bool isSensor = false;
  // Shape: a box of the object's size unless given; or a circle.
  std::optional<float> boxWidth{}, boxHeight{};
  float offsetX = 0, offsetY = 0;
  std::optional<float> radius{};
  float linearDamping = 0;
  // One of the world's crowd (foes): a box that never turns, kept apart from
  // the other crowd members on a grid instead of by the solver, so that a
  // crowd packed tight does not fill the solver with its pairs. It meets
  // every other body (walls, the hero, balls) as any body.
  bool crowd = false;
};

struct CollisionEvent {
  Phase phase = Phase::Began;    // Began or Ended
  ObjectPtr self, other;
};

class Physics {
 public:
  static void start();            // world for the current owner (scene)
  static void pause();
  static void resume();
  static bool running();
  static void setGravity(float gx, float gy);
  static bool addBody(const ObjectPtr& obj, BodyOptions opts = {});
  static void removeBody(const ObjectPtr& obj);
  static bool hasBody(const ObjectPtr& obj);
  static void setLinearVelocity(const ObjectPtr& obj, float vx, float vy);   // px per second
  static std::pair<float, float> linearVelocity(const ObjectPtr& obj);
  static void onCollision(const ObjectPtr& obj, std::function<void(const CollisionEvent&)> fn);
  // Engine: one 1/30 s step of the current scene's world.
  static void step();
  static void destroyWorld(OwnerId owner);
  static int bodyCount(OwnerId owner);
};

}  // namespace pf
