// A crowd kept apart on a grid (see physics_crowd.h).
//
// Members are boxes that never turn, so two of them overlap when their
// centres are nearer on both axes than their half sizes together; they part
// along the axis where they overlap least, the way the solver's normal for
// two such boxes points. A cell is as wide as the widest member, so every
// box a member overlaps lies in its own cell or one of the eight round it.
// Each step sorts the members by cell twice, before the step (for the
// drives) and after it (for the parting), and walks each member's
// neighbours once: linear in the members and in the boxes each one meets.
#include "physics_crowd.h"

#include <algorithm>
#include <cmath>

#include "physics_internal.h"
#include "physics_press.h"

namespace pf::detail {

namespace {

constexpr float kScale = kPixelsPerMetre;
// Passes over the crowd's pairs in a step at most: a push runs through a
// few boxes of a crowd in a pass.
constexpr int kPasses = 8;
// A pass that parts no pair by more than this (pixels) ends the parting.
constexpr float kSettledPx = 0.01f;
// Pairs this near (pixels apart) after the step are parted too, in case a
// push closes them.
constexpr float kNearPx = 4;
// Overlaps the step found deeper than this (pixels: a box spawned on others,
// a crowd packed past its floor) ease off by kGive a step, as the solver
// eases bodies apart; the rest, and all a step's own moves add, part at once.
constexpr float kDeepPx = 3;
constexpr float kGive = 0.2f;
// Cells per row of the grid's keys: far more than any map has.
constexpr int64_t kRow = int64_t{1} << 32;

// How far two boxes overlap along each axis (metres; negative: apart).
b2Vec2 overlapOf(b2Vec2 pa, b2Vec2 ha, b2Vec2 pb, b2Vec2 hb) {
  return b2Vec2(ha.x + hb.x - std::fabs(pb.x - pa.x), ha.y + hb.y - std::fabs(pb.y - pa.y));
}

// The unit axis from a towards b along which they overlap least. Boxes on
// one centre part along x, the later one to the right.
b2Vec2 partingAxis(b2Vec2 pa, b2Vec2 pb, b2Vec2 overlap, bool bIsLater) {
  if (overlap.x <= overlap.y) {
    const float d = pb.x - pa.x;
    return b2Vec2(d > 0 || (d == 0 && bIsLater) ? 1.0f : -1.0f, 0);
  }
  return b2Vec2(0, pb.y - pa.y >= 0 ? 1.0f : -1.0f);
}

// `p` no farther than `most` from `from` along either axis.
b2Vec2 within(b2Vec2 p, b2Vec2 from, float most) {
  return b2Vec2(std::clamp(p.x, from.x - most, from.x + most), std::clamp(p.y, from.y - most, from.y + most));
}

// Whether the body touches a static body (a wall, a door): it stops the
// body where the crowd cannot see it, so the crowd gives way round it.
bool againstAWall(const b2Body& body) {
  for (const b2ContactEdge* e = body.GetContactList(); e; e = e->next)
    if (e->other->GetType() == b2_staticBody && e->contact->IsTouching() && !e->contact->GetFixtureA()->IsSensor() &&
        !e->contact->GetFixtureB()->IsSensor())
      return true;
  return false;
}

}  // namespace

float Crowd::shareOf(const Member& a, const Member& b) {
  if (a.held != b.held) return a.held ? 0.0f : 1.0f;
  return b.mass / (a.mass + b.mass);
}

void Crowd::clear() {
  members_.clear();
  pairs_.clear();
  moved_.clear();
}

void Crowd::add(b2Body* body, float halfWidthPx, float halfHeightPx, bool driven) {
  Member m;
  m.body = body;
  m.half = b2Vec2(halfWidthPx / kScale, halfHeightPx / kScale);
  m.p = m.pre = m.start = body->GetPosition();
  m.mass = std::max(body->GetMass(), b2_epsilon);
  m.driven = driven;
  m.order = static_cast<int>(members_.size());
  members_.push_back(m);
}

int64_t Crowd::cellOf(b2Vec2 p) const {
  const auto cx = static_cast<int64_t>(std::floor(p.x / cellSize_));
  const auto cy = static_cast<int64_t>(std::floor(p.y / cellSize_));
  return cy * kRow + cx;   // row-major: a row's three cells are adjacent keys
}

void Crowd::index() {
  cellSize_ = 1 / kScale;
  for (Member& m : members_) {
    m.p = m.body->GetPosition();
    cellSize_ = std::max(cellSize_, 2 * std::max(m.half.x, m.half.y));
  }
  for (Member& m : members_) m.cell = cellOf(m.p);
  std::sort(members_.begin(), members_.end(),
            [](const Member& a, const Member& b) { return a.cell != b.cell ? a.cell < b.cell : a.order < b.order; });
}

template <class Fn>
void Crowd::forNeighbours(std::size_t i, Fn&& fn) const {
  const int64_t own = members_[i].cell;
  for (int64_t row = -1; row <= 1; ++row) {
    const int64_t first = own + row * kRow - 1, last = own + row * kRow + 1;
    auto it = std::lower_bound(members_.begin(), members_.end(), first,
                               [](const Member& m, int64_t cell) { return m.cell < cell; });
    for (; it != members_.end() && it->cell <= last; ++it) {
      const auto j = static_cast<std::size_t>(it - members_.begin());
      if (j != i) fn(j);
    }
  }
}

void Crowd::pressDrives() {
  index();
  for (std::size_t i = 0; i < members_.size(); ++i) {
    Member& a = members_[i];
    a.pre = a.p;
    if (!a.driven) continue;
    b2Vec2 v = a.body->GetLinearVelocity();
    const b2Vec2 was = v;
    forNeighbours(i, [&](std::size_t j) {
      const Member& b = members_[j];
      if (b2Dot(v, b.p - a.p) <= 0) return;   // behind or beside: not pushed by this move
      const b2Vec2 o = overlapOf(a.p, a.half, b.p, b.half);
      if (std::min(o.x, o.y) * kScale <= kPressedOverlapPx) return;
      const b2Vec2 ahead = partingAxis(a.p, b.p, o, b.order > a.order);
      const float into = b2Dot(v, ahead);
      if (into > 0) v -= into * ahead;
    });
    if (v.x != was.x || v.y != was.y) a.body->SetLinearVelocity(v);
  }
}

void Crowd::separate() {
  index();
  for (Member& m : members_) {
    m.start = m.p;
    m.held = againstAWall(*m.body);
    m.moved = false;
  }
  moved_.clear();
  // The pairs that overlap or nearly touch, each once, with how deep each
  // may stay in this step.
  pairs_.clear();
  const float near = kNearPx / kScale, deep = kDeepPx / kScale;
  for (std::size_t i = 0; i < members_.size(); ++i) {
    forNeighbours(i, [&](std::size_t j) {
      if (j < i) return;
      const Member& a = members_[i];
      const Member& b = members_[j];
      const b2Vec2 o = overlapOf(a.p, a.half, b.p, b.half);
      if (o.x <= -near || o.y <= -near) return;
      const b2Vec2 was = overlapOf(a.pre, a.half, b.pre, b.half);
      const float wasDepth = std::min(was.x, was.y);
      pairs_.push_back({static_cast<int>(i), static_cast<int>(j), wasDepth > deep ? wasDepth * (1 - kGive) : 0});
    });
  }
  // Positions move as pairs part, so a box pushed by one neighbour is seen
  // there by the next.
  const float most = kMostCrowdPushPx / kScale, settled = kSettledPx / kScale;
  for (int pass = 0; pass < kPasses; ++pass) {
    float largest = 0;
    // Forwards, then backwards: a push runs through the crowd both ways.
    for (std::size_t k = 0; k < pairs_.size(); ++k) {
      const Pair& pr = pairs_[pass % 2 == 0 ? k : pairs_.size() - 1 - k];
      Member& a = members_[static_cast<std::size_t>(pr.a)];
      Member& b = members_[static_cast<std::size_t>(pr.b)];
      const b2Vec2 o = overlapOf(a.p, a.half, b.p, b.half);
      if (o.x <= 0 || o.y <= 0) continue;
      const float depth = std::min(o.x, o.y) - pr.allowed;
      if (depth <= 0) continue;
      const b2Vec2 axis = partingAxis(a.p, b.p, o, b.order > a.order);
      const float share = shareOf(a, b);
      a.p = within(a.p - (depth * share) * axis, a.start, most);
      b.p = within(b.p + (depth * (1 - share)) * axis, b.start, most);
      a.moved = b.moved = true;
      largest = std::max(largest, depth);
    }
    if (largest < settled) break;
  }
  for (Member& m : members_) {
    if (!m.moved) continue;
    moved_.push_back({m.body, m.body->GetTransform()});
    m.body->SetTransform(m.p, m.body->GetAngle());
  }
}

}  // namespace pf::detail
