// Physics on Box2D 2.4: one world per owner, bodies tied to display objects.
//
// Each step first syncs objects to bodies: a static or kinematic body whose
// object the game moved is put there; a dynamic body whose object moved is
// driven there as a velocity for this one step, unless the jump is longer
// than a body can travel in a step, which is a placement. Then the world
// steps and every moving body's position (and rotation, unless fixed) is
// written back to its object. Collisions are collected during the step and
// delivered after it, so handlers may add and remove bodies freely.
//
// Walls hold in two ways, both linear in the moving bodies:
// - Continuous collision (a swept test) only for a body whose move in this
//   step could carry it past a wall: more than half its own smallest extent
//   or half the thinnest static body. Slower bodies cannot skip a wall, and
//   the plain solver stops them; a step where nothing is fast sweeps nothing.
// - A crowd pressing a body into a static wall never pushes it in: after the
//   step, a body that ends deeper than kWallTolerancePx in a static body (and
//   deeper than it was) goes back to where the step found it
//   (physics_walls.cpp).
//
// A game-moved body (fixed rotation: hero, foes) that already overlaps
// another such body by more than half a pixel does not push further into it
// (physics_press.cpp): a crowd squeezed round the hero waits in one layer
// instead of packing ever tighter, each pair it overlaps being work for
// every step after.
//
// Bodies made as one crowd (the fights' foes) never meet each other in
// Box2D: they are kept apart on a grid after the step (physics_crowd.cpp),
// each pair of them touching costing a few checks instead of a solver
// contact, while walls, the hero and every other body meet them in Box2D.
#include "platform/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "physics_crowd.h"
#include "physics_internal.h"
#include "physics_press.h"
#include "physics_walls.h"
#include "platform/scene.h"
#include "platform/storage.h"

namespace pf {

namespace {
constexpr float kStep = 1.0f / 30.0f;
constexpr float kScale = detail::kPixelsPerMetre;
// Moves longer than this in one frame are placements, not motion.
constexpr float kMaxDrivenPx = 64;
constexpr float kPi = 3.14159265358979f;
struct World;
}  // namespace

struct ObjectBody : std::enable_shared_from_this<ObjectBody> {
  std::weak_ptr<World> world;
  b2Body* b = nullptr;
  std::weak_ptr<Object> obj;        // the object it follows (empty for map walls)
  std::weak_ptr<Object> reportAs;   // what collisions name
  BodyType type = BodyType::Dynamic;
  bool fixedRotation = false;
  float offX = 0, offY = 0;         // body centre relative to the object's x, y
  float lastX = 0, lastY = 0;       // object position at the last sync
  float lastRotation = 0;
  bool driven = false;              // moved by the game in this step
  float smallestPx = 1;             // the shape's smallest extent
  bool crowd = false;               // kept apart from the crowd by the grid
  float halfWidthPx = 0, halfHeightPx = 0;
  b2Transform before;               // where the step found the body
  // A fixed-rotation body the game moves itself (hero, foes): contacts give
  // it no velocity of its own; it keeps only the velocity the game set.
  bool steered = false;
  b2Vec2 gameVelocity{0, 0};
  std::function<void(const CollisionEvent&)> onCollision;
  ~ObjectBody();
  void destroyBody();
};

namespace {

struct Contact {
  Phase phase;
  std::weak_ptr<ObjectBody> a, b;
  std::weak_ptr<Object> objA, objB;
};

class Listener : public b2ContactListener {
 public:
  std::vector<Contact>* out = nullptr;
  void BeginContact(b2Contact* c) override { add(Phase::Began, c); }
  void EndContact(b2Contact* c) override { add(Phase::Ended, c); }
  // While the game drives a body it neither bounces off nor rubs along what
  // it meets: it goes where it was put, as far as walls allow, sliding on.
  void PreSolve(b2Contact* c, const b2Manifold*) override {
    ObjectBody* a = bodyOf(c->GetFixtureA());
    ObjectBody* b = bodyOf(c->GetFixtureB());
    if ((a && a->driven) || (b && b->driven)) {
      c->SetFriction(0);
      c->SetRestitution(0);
    } else {
      c->ResetFriction();
      c->ResetRestitution();
    }
  }

 private:
  static ObjectBody* bodyOf(b2Fixture* f) {
    return reinterpret_cast<ObjectBody*>(f->GetBody()->GetUserData().pointer);
  }
  void add(Phase p, b2Contact* c) {
    ObjectBody* a = bodyOf(c->GetFixtureA());
    ObjectBody* b = bodyOf(c->GetFixtureB());
    if (!a || !b || !out) return;
    out->push_back({p, a->weak_from_this(), b->weak_from_this(), a->reportAs, b->reportAs});
  }
};

// Bodies of a world, in the order they were made. Expired entries are swept
// out only when the list has doubled since the last sweep, so adding N bodies
// costs O(N) in all.
struct BodyList {
  std::vector<std::weak_ptr<ObjectBody>> items;
  std::size_t sweepAt = 64;
  void add(const std::shared_ptr<ObjectBody>& ob) {
    if (items.size() >= sweepAt) {
      items.erase(std::remove_if(items.begin(), items.end(), [](auto& p) { return p.expired(); }),
                  items.end());
      sweepAt = std::max<std::size_t>(64, items.size() * 2);
    }
    items.push_back(ob);
  }
};

// Box2D keeps the proxies made since its last step in a buffer that every
// body destruction scans. After this many new bodies a destruction first
// takes that buffer's pairs in (as the next step would), so tearing a freshly
// loaded map down stays linear.
constexpr int kFreshBodiesBeforeFlush = 256;

struct Driven {
  ObjectBody* ob;
  b2Vec2 velocity;   // what the body had before the game's move
};

struct World {
  OwnerId owner = kAppOwner;
  b2World w{b2Vec2(0, 0)};
  bool running = true;
  bool dead = false;   // torn down (its owner died), maybe during a delivery
  Listener listener;
  std::vector<Contact> contacts;
  BodyList bodies;   // bodies of display objects: synced every step
  BodyList walls;    // map walls (no object): only torn down with the world
  int freshBodies = 0;   // made since the last step took their pairs in
  // The smallest extent of any static body made in the world (walls, doors).
  float thinnestWallPx = std::numeric_limits<float>::infinity();
  int swept = 0;   // bodies given continuous collision in the last step
  // Per-step scratch, kept so that a steady frame allocates nothing.
  std::vector<std::shared_ptr<ObjectBody>> live;
  std::vector<Driven> driven;
  std::vector<Contact> delivering;
  detail::Crowd crowd;
  World() {
    listener.out = &contacts;
    w.SetContactListener(&listener);
    w.SetAllowSleeping(false);   // doors and gates appear next to resting bodies
  }
};

std::map<OwnerId, std::shared_ptr<World>>& worlds() {
  static std::map<OwnerId, std::shared_ptr<World>> m;
  return m;
}

std::shared_ptr<World> worldOf(OwnerId owner) {
  auto it = worlds().find(owner);
  return it == worlds().end() ? nullptr : it->second;
}

// The world of the scene being run: the current owner's, else the current scene's.
std::shared_ptr<World> activeWorld() {
  if (auto w = worldOf(currentOwner())) return w;
  if (currentOwner() == kAppOwner)
    if (Scene* s = SceneManager::current()) return worldOf(s->ownerId());
  return nullptr;
}

// Half extent in metres of a box's core. Box2D wraps every polygon in a skin
// of b2_polygonRadius; taking it off the core makes the outline that collides
// the size drawn, so a 32-pixel body fits a 32-pixel gap between walls.
float coreHalf(float sizePx) {
  return std::max(sizePx * 0.5f / kScale - b2_polygonRadius, 0.5f * b2_linearSlop);
}

// A moving box has its corners cut by under half a pixel: a wall of stacked tiles has
// seams between its boxes, and a square corner sliding along it catches on
// every seam, while a cut corner rides over them.
void setMovingBox(b2PolygonShape& shape, float hx, float hy) {
  const float cut = std::min(0.4f / kScale, std::min(hx, hy) * 0.25f);
  const b2Vec2 v[8] = {{-hx + cut, -hy}, {hx - cut, -hy}, {hx, -hy + cut}, {hx, hy - cut},
                       {hx - cut, hy},   {-hx + cut, hy}, {-hx, hy - cut}, {-hx, -hy + cut}};
  shape.Set(v, 8);
}

b2BodyType toB2(BodyType t) {
  switch (t) {
    case BodyType::Static: return b2_staticBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Dynamic: break;
  }
  return b2_dynamicBody;
}

b2Vec2 toMetres(float px, float py) { return b2Vec2(px / kScale, py / kScale); }

// Where the body's centre goes for the object's current position.
void centreOf(const ObjectBody& ob, const Object& o, float& cx, float& cy) {
  cx = o.x + ob.offX;
  cy = o.y + ob.offY;
}

void syncIn(ObjectBody& ob, Object& o, bool paused) {
  const float dx = o.x - ob.lastX, dy = o.y - ob.lastY;
  const bool moved = dx != 0 || dy != 0;
  const bool turned = o.rotation != ob.lastRotation;
  float cx, cy;
  centreOf(ob, o, cx, cy);
  const float angle = o.rotation * kPi / 180.0f;
  if (ob.type != BodyType::Dynamic || paused || std::hypot(dx, dy) > kMaxDrivenPx) {
    if (moved || turned) ob.b->SetTransform(toMetres(cx, cy), angle);
  } else {
    if (turned) ob.b->SetTransform(ob.b->GetPosition(), angle);
    // Driven: this step's velocity carries the body to where the game put it.
    if (moved) ob.b->SetLinearVelocity(b2Vec2(dx / kScale / kStep, dy / kScale / kStep));
  }
  ob.lastRotation = o.rotation;
  ob.lastX = o.x;
  ob.lastY = o.y;
}

void syncOut(ObjectBody& ob, Object& o) {
  if (ob.type != BodyType::Static) {
    const b2Vec2 p = ob.b->GetPosition();
    o.x = p.x * kScale - ob.offX;
    o.y = p.y * kScale - ob.offY;
    if (!ob.fixedRotation) o.rotation = ob.b->GetAngle() * 180.0f / kPi;
  }
  ob.lastX = o.x;
  ob.lastY = o.y;
  ob.lastRotation = o.rotation;
}

void deliver(World& w) {
  if (w.contacts.empty()) return;
  auto& batch = w.delivering;
  batch.clear();
  batch.swap(w.contacts);
  OwnerScope scope(w.owner);
  for (const Contact& c : batch) {
    for (int side = 0; side < 2; ++side) {
      if (w.dead) return;   // a handler ended the scene: nothing more of it runs
      auto self = (side == 0 ? c.a : c.b).lock();
      if (!self || !self->onCollision) continue;
      CollisionEvent ev;
      ev.phase = c.phase;
      ev.self = (side == 0 ? c.objA : c.objB).lock();
      ev.other = (side == 0 ? c.objB : c.objA).lock();
      auto fn = self->onCollision;   // the handler may remove its own body
      fn(ev);
    }
  }
}

b2Body* makeBody(World& w, ObjectBody& ob, b2BodyType type, float cx, float cy, float angleDeg) {
  b2BodyDef def;
  def.type = type;
  def.position = toMetres(cx, cy);
  def.angle = angleDeg * kPi / 180.0f;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&ob);
  ++w.freshBodies;
  return w.w.CreateBody(&def);
}

// The new pairs of the proxies made since the last step, found now (the next
// step finds none left to find). Contacts start touching only in a step, so
// no callback comes of it.
void takeNewPairs(World& w) {
  const_cast<b2ContactManager&>(w.w.GetContactManager()).FindNewContacts();
  w.freshBodies = 0;
}

// A move longer than this in one step could carry the body past a wall, or
// past a body as thin as the thinnest wall, between two discrete tests.
float tunnelFreeTravelPx(const World& w, const ObjectBody& ob) {
  return 0.5f * std::min(ob.smallestPx, w.thinnestWallPx);
}

// Continuous collision for the bodies that need it in this step, and for
// the world only while one does.
void markFastBodies(World& w, const std::vector<std::shared_ptr<ObjectBody>>& live) {
  w.swept = 0;
  for (const auto& ob : live) {
    if (ob->type != BodyType::Dynamic || !ob->b) continue;
    const float travelPx = ob->b->GetLinearVelocity().Length() * kStep * kScale;
    const bool fast = travelPx > tunnelFreeTravelPx(w, *ob);
    if (ob->b->IsBullet() != fast) ob->b->SetBullet(fast);
    w.swept += fast;
  }
  w.w.SetContinuousPhysics(w.swept > 0);
}

void noteWall(World& w, float widthPx, float heightPx) {
  w.thinnestWallPx = std::min(w.thinnestWallPx, std::min(widthPx, heightPx));
}

}  // namespace

ObjectBody::~ObjectBody() { destroyBody(); }

void ObjectBody::destroyBody() {
  if (!b) return;
  if (auto w = world.lock()) {
    if (w->freshBodies >= kFreshBodiesBeforeFlush) takeNewPairs(*w);
    w->w.DestroyBody(b);
  }
  b = nullptr;
}

void Physics::start() {
  auto& w = worlds()[currentOwner()];
  if (!w) {
    w = std::make_shared<World>();
    w->owner = currentOwner();
  }
  w->running = true;
}

void Physics::pause() {
  if (auto w = activeWorld()) w->running = false;
}

void Physics::resume() {
  if (auto w = activeWorld()) w->running = true;
}

bool Physics::running() {
  auto w = activeWorld();
  return w && w->running;
}

void Physics::setGravity(float gx, float gy) {
  if (auto w = activeWorld()) w->w.SetGravity(toMetres(gx, gy));
}

bool Physics::addBody(const ObjectPtr& obj, BodyOptions opts) {
  if (!obj || obj->removed()) return false;
  auto w = activeWorld();
  if (!w) w = worldOf(obj->owner());
  if (!w) {
    print("physics: addBody without a world (Physics::start first)" +
          (obj->title.empty() ? std::string() : " for " + obj->title));
    return false;
  }
  removeBody(obj);
  auto ob = std::make_shared<ObjectBody>();
  ob->world = w;
  ob->obj = obj;
  ob->reportAs = obj;
  ob->type = opts.type;
  ob->crowd = opts.crowd && opts.type == BodyType::Dynamic && !opts.isSensor;
  ob->fixedRotation = opts.fixedRotation || ob->crowd;
  const float sw = std::fabs(obj->xScale), sh = std::fabs(obj->yScale);
  // The shape is centred on the object's middle, whatever its anchor.
  ob->offX = (0.5f - obj->anchorX) * obj->width() * sw + opts.offsetX;
  ob->offY = (0.5f - obj->anchorY) * obj->height() * sh + opts.offsetY;
  float cx, cy;
  centreOf(*ob, *obj, cx, cy);
  ob->b = makeBody(*w, *ob, toB2(opts.type), cx, cy, obj->rotation);
  ob->b->SetFixedRotation(ob->fixedRotation);
  ob->b->SetLinearDamping(opts.linearDamping);

  b2PolygonShape box;
  b2CircleShape circle;
  b2FixtureDef fix;
  if (opts.radius) {
    circle.m_radius = std::max(*opts.radius, 0.5f) / kScale;
    fix.shape = &circle;
    ob->smallestPx = 2 * circle.m_radius * kScale;
    ob->halfWidthPx = ob->halfHeightPx = circle.m_radius * kScale;
  } else {
    const float bw = std::max(opts.boxWidth.value_or(obj->width() * sw), 1.0f);
    const float bh = std::max(opts.boxHeight.value_or(obj->height() * sh), 1.0f);
    if (opts.type == BodyType::Static)
      box.SetAsBox(coreHalf(bw), coreHalf(bh));
    else
      setMovingBox(box, coreHalf(bw), coreHalf(bh));
    fix.shape = &box;
    ob->smallestPx = std::min(bw, bh);
    ob->halfWidthPx = 0.5f * bw;
    ob->halfHeightPx = 0.5f * bh;
  }
  if (opts.type == BodyType::Static && !opts.isSensor) noteWall(*w, ob->smallestPx, ob->smallestPx);
  fix.density = opts.density;
  fix.friction = opts.friction;
  fix.restitution = opts.bounce;
  fix.isSensor = opts.isSensor;
  if (ob->crowd) fix.filter.groupIndex = detail::kCrowdGroup;
  ob->b->CreateFixture(&fix);
  ob->lastX = obj->x;
  ob->lastY = obj->y;
  ob->lastRotation = obj->rotation;
  obj->body = ob;
  w->bodies.add(ob);
  return true;
}

void Physics::removeBody(const ObjectPtr& obj) {
  if (!obj || !obj->body) return;
  auto ob = std::move(obj->body);
  obj->body.reset();
  ob->destroyBody();
}

bool Physics::hasBody(const ObjectPtr& obj) { return obj && obj->body && obj->body->b; }

void Physics::setLinearVelocity(const ObjectPtr& obj, float vx, float vy) {
  if (!hasBody(obj)) return;
  obj->body->gameVelocity = toMetres(vx, vy);
  obj->body->b->SetLinearVelocity(obj->body->gameVelocity);
}

std::pair<float, float> Physics::linearVelocity(const ObjectPtr& obj) {
  if (!hasBody(obj)) return {0, 0};
  const b2Vec2 v = obj->body->b->GetLinearVelocity();
  return {v.x * kScale, v.y * kScale};
}

void Physics::onCollision(const ObjectPtr& obj, std::function<void(const CollisionEvent&)> fn) {
  if (obj && obj->body) obj->body->onCollision = std::move(fn);
}

void Physics::step() {
  auto w = activeWorld();
  if (!w) return;
  // Bodies whose objects are gone, or whose world was torn down, drop out.
  auto& live = w->live;
  live.clear();
  std::size_t kept = 0;
  auto& bodies = w->bodies.items;
  for (auto& weak : bodies) {
    auto ob = weak.lock();
    if (!ob || !ob->b) continue;
    bodies[kept++] = weak;
    auto o = ob->obj.lock();
    if (o && o->removed()) {
      Physics::removeBody(o);
      continue;
    }
    if (o) live.push_back(std::move(ob));
  }
  bodies.resize(kept);
  auto& driven = w->driven;
  driven.clear();
  for (auto& ob : live) {
    auto o = ob->obj.lock();
    if (!o) continue;
    const b2Vec2 before = ob->b->GetLinearVelocity();
    const float lx = ob->lastX, ly = ob->lastY;
    syncIn(*ob, *o, !w->running);
    if (w->running && ob->type == BodyType::Dynamic && (lx != ob->lastX || ly != ob->lastY))
      driven.push_back({ob.get(), before});
  }
  if (!w->running) return;
  for (const Driven& d : driven) {
    d.ob->driven = true;
    if (!d.ob->fixedRotation) continue;
    d.ob->steered = true;
    d.ob->b->SetLinearVelocity(detail::pressedDrive(*d.ob->b, d.ob->b->GetLinearVelocity()));
  }
  auto& crowd = w->crowd;
  crowd.clear();
  for (auto& ob : live)
    if (ob->crowd) crowd.add(ob->b, ob->halfWidthPx, ob->halfHeightPx, ob->driven);
  if (!crowd.empty()) crowd.pressDrives();
  for (auto& ob : live)
    if (ob->type == BodyType::Dynamic) ob->before = ob->b->GetTransform();
  markFastBodies(*w, live);
  w->w.Step(kStep, 8, 3);
  w->freshBodies = 0;
  for (auto& ob : live)
    if (ob->type == BodyType::Dynamic && ob->b) detail::holdOutOfStaticWalls(*ob->b, ob->before);
  // The crowd parts after the step, and walls hold against that too: a
  // parted box may have left its broad-phase box, so its new wall contacts
  // are made first.
  if (!crowd.empty()) {
    crowd.separate();
    if (!crowd.moved().empty()) takeNewPairs(*w);
    for (const auto& m : crowd.moved()) detail::holdOutOfStaticWalls(*m.body, m.before);
  }
  // A driven body keeps only the velocity the game gave it, and so does a
  // steered one between the game's moves.
  for (const Driven& d : driven) {
    d.ob->driven = false;
    d.ob->b->SetLinearVelocity(d.velocity);
  }
  for (auto& ob : live)
    if (ob->steered && ob->b) ob->b->SetLinearVelocity(ob->gameVelocity);
  for (auto& ob : live) {
    auto o = ob->obj.lock();
    if (o && ob->b) syncOut(*ob, *o);
  }
  live.clear();
  deliver(*w);
}

void Physics::destroyWorld(OwnerId owner) {
  auto it = worlds().find(owner);
  if (it == worlds().end()) return;
  std::shared_ptr<World> w = it->second;
  worlds().erase(it);
  w->dead = true;
  w->contacts.clear();
  w->listener.out = nullptr;
  for (BodyList* list : {&w->bodies, &w->walls}) {
    for (auto& weak : list->items) {
      auto ob = weak.lock();
      if (!ob) continue;
      if (auto o = ob->obj.lock(); o && o->body == ob) o->body.reset();
      ob->b = nullptr;   // the b2World below frees them all
      ob->world.reset();
    }
    list->items.clear();
  }
}

int Physics::bodyCount(OwnerId owner) {
  auto w = worldOf(owner);
  return w ? w->w.GetBodyCount() : 0;
}

namespace detail {

std::shared_ptr<ObjectBody> addStaticBox(float cx, float cy, float w, float h,
                                         const ObjectPtr& reportAs) {
  auto world = worldOf(currentOwner());
  if (!world) return nullptr;
  auto ob = std::make_shared<ObjectBody>();
  ob->world = world;
  ob->reportAs = reportAs;
  ob->type = BodyType::Static;
  ob->b = makeBody(*world, *ob, b2_staticBody, cx, cy, 0);
  noteWall(*world, w, h);
  b2PolygonShape box;
  box.SetAsBox(coreHalf(w), coreHalf(h));
  b2FixtureDef fix;
  fix.shape = &box;
  fix.friction = 0.3f;
  ob->b->CreateFixture(&fix);
  world->walls.add(ob);
  return ob;
}

bool hasWorld(OwnerId owner) { return worldOf(owner) != nullptr; }

int sweptBodies(OwnerId owner) {
  auto w = worldOf(owner);
  return w ? w->swept : 0;
}

int contactCount(OwnerId owner) {
  auto w = worldOf(owner);
  return w ? w->w.GetContactCount() : 0;
}

}  // namespace detail
}  // namespace pf
