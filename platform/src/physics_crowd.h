// A crowd: game-moved boxes (foes) that keep apart without solver contacts.
//
// Box2D's cost grows with the pairs of boxes touching, and a crowd larger
// than its floor must overlap: each box then touches more of the others the
// larger the crowd. Members of a crowd therefore never meet in Box2D (they
// share one negative collision group); walls, the hero and every other body
// still meet them there. Between themselves they are kept apart here, on a
// grid of cells one box wide, where a pair touching costs a few checks a
// pass instead of a contact found, collided and solved:
// - before the step, a member's drive into a member it already overlaps by
//   more than kPressedOverlapPx is taken off (pressed, it waits);
// - after it, what the step's moves added to each overlap is undone, each
//   box of a pair moving by the other's share of their masses (a box against
//   a wall does not give way), as the solver stops two boxes that meet; an
//   overlap already deep before the step eases off a little each step, as
//   the solver eases bodies apart, so a crowd packed past its floor settles.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace pf::detail {

// The collision group of every crowd member (negative: never meets its own).
inline constexpr int16_t kCrowdGroup = -1;

// The farthest (pixels, along either axis) a member is pushed in a step by
// the others: boxes spawned on one spot spread out over a few steps instead
// of leaping aside.
inline constexpr float kMostCrowdPushPx = 8;

class Crowd {
 public:
  // The members of this step, gathered afresh each step.
  void clear();
  // `driven`: the game moved it this step (its velocity is that move).
  void add(b2Body* body, float halfWidthPx, float halfHeightPx, bool driven);
  bool empty() const { return members_.empty(); }
  // Before the step: each driven member's velocity loses its part into
  // every member it overlaps deeper than kPressedOverlapPx, ahead of it.
  void pressDrives();
  // Undoes the overlaps of the members as they now stand (after the step).
  // The members it moved are listed in moved(), with where the step left them.
  void separate();
  struct Moved {
    b2Body* body;
    b2Transform before;
  };
  const std::vector<Moved>& moved() const { return moved_; }

 private:
  struct Member {
    b2Body* body = nullptr;
    b2Vec2 half{0, 0};    // half extents, metres
    b2Vec2 p{0, 0};       // centre, metres
    b2Vec2 pre{0, 0};     // centre before the step
    b2Vec2 start{0, 0};   // centre where the step left it
    float mass = 1;
    int order = 0;        // when it was added: ties go by it
    int64_t cell = 0;     // where index() filed it
    bool driven = false;
    bool held = false;    // against a wall
    bool moved = false;
  };
  struct Pair {
    int a, b;
    float allowed;   // how deep (metres) it may stay this step
  };
  // The share of a pair's parting that `a` takes: by the other's mass, all
  // of it when only `b` is against a wall, none when only `a` is.
  static float shareOf(const Member& a, const Member& b);
  int64_t cellOf(b2Vec2 p) const;
  // Sorts the members by cell, at their current positions.
  void index();
  // Calls fn(j) for every member j in member i's cell or round it, j != i.
  template <class Fn>
  void forNeighbours(std::size_t i, Fn&& fn) const;

  std::vector<Member> members_;   // sorted by cell after index()
  std::vector<Pair> pairs_;
  std::vector<Moved> moved_;
  float cellSize_ = 1;   // metres
};

}  // namespace pf::detail
