// Display objects and groups: tree, transforms, removal.
#include <algorithm>
#include <limits>

#include "display_internal.h"
#include "engine_internal.h"
#include "platform/physics.h"

namespace pf {

using detail::Affine;

namespace detail {

// Places display objects in a tree and maps between their local spaces, their parents' coordinates
// and content units. Matrices are built from an object's own fields and multiplied up the parent
// chain, and bounds, hit tests and group sizes all rest on them. A group keeps two lists that must
// change together: children_ holds the children in order, and shown_ holds raw pointers to the
// visible ones, sorted by order_. Insertion, removal and visibility changes keep both in step.
bool isGroup(const Object& o) { return o.kind() == Object::Kind::Group; }

// The rightmost factor applies first: anchor shift, scale, rotation, then the move to x, y. With
// both anchors 0.5 on a 100 by 40 leaf, local (50, 20) becomes the origin and so lands on (o.x,
// o.y) at any scale or rotation.
Affine localMatrix(const Object& o) {
  Affine m = Affine::translate(o.x, o.y) * Affine::rotateDeg(o.rotation) *
             Affine::scale(o.xScale, o.yScale);
  if (isGroup(o)) return m;
  return m * Affine::translate(-o.anchorX * o.width(), -o.anchorY * o.height());
}

Affine parentMatrix(const Object& o) {
  Affine m;
  // Multiplying on the left applies the nearest parent first and the root last.
  for (const Group* p = o.parent(); p; p = p->parent()) m = localMatrix(*p) * m;
  return m;
}

bool localBox(const Object& o, float& x0, float& y0, float& x1, float& y1) {
  const auto* g = dynamic_cast<const Group*>(&o);
  if (!g) {
    x0 = 0;
    y0 = 0;
    x1 = o.width();
    y1 = o.height();
    return true;
  }
  bool any = false;
  // The box starts inside out, so the first measured child replaces all four sides.
  x0 = y0 = std::numeric_limits<float>::max();
  x1 = y1 = std::numeric_limits<float>::lowest();
  for (const auto& c : g->children()) {
    float cx0, cy0, cx1, cy1;
    // An empty subgroup is skipped, as its zero box would stretch the union to its position.
    // Hidden children are not skipped and do count.
    if (!localBox(*c, cx0, cy0, cx1, cy1)) continue;
    localMatrix(*c).applyBox(cx0, cy0, cx1, cy1);
    x0 = std::min(x0, cx0);
    y0 = std::min(y0, cy0);
    x1 = std::max(x1, cx1);
    y1 = std::max(y1, cy1);
    any = true;
  }
  if (!any) x0 = y0 = x1 = y1 = 0;
  return any;
}

}  // namespace detail

Object::Object(Kind kind) : kind_(kind), owner_(currentOwner()) { detail::registerObject(this); }

Object::~Object() { detail::unregisterObject(this); }

void Object::onTouch(TouchHandler h) { touch_ = std::move(h); }
void Object::removeTouch() { touch_ = nullptr; }

void Object::removeSelf() {
  if (removed_) return;
  auto self = weak_from_this().lock();   // keeps us alive while the parent lets go
  removed_ = true;
  touch_ = nullptr;
  detail::cancelTweensOf(this);
  if (body && self) Physics::removeBody(self);
  if (auto* g = dynamic_cast<Group*>(this)) {
    // Iterates over a copy, because each child erases itself from children_ as it goes.
    auto kids = g->children_;   // removal of a group removes what it holds
    for (auto& k : kids) k->removeSelf();
  }
  if (parent_ && self) parent_->remove(self);
  else if (parent_) {
    // Without a shared pointer to pass to remove(), the object is taken out of both lists by
    // address.
    if (isVisible) parent_->dropShown(this);
    auto& v = parent_->children_;
    v.erase(std::remove_if(v.begin(), v.end(), [&](const ObjectPtr& p) { return p.get() == this; }),
            v.end());
    parent_ = nullptr;
  }
}

bool Object::shownOnStage() const {
  const Object* o = this;
  while (o) {
    if (!o->isVisible || o->removed_) return false;
    if (o == &Display::stage()) return true;
    o = o->parent_;
  }
  return false;
}

std::pair<float, float> Object::parentToContent(float px, float py) const {
  float ox, oy;
  detail::parentMatrix(*this).apply(px, py, ox, oy);
  return {ox, oy};
}

Object::Bounds Object::contentBounds() const {
  float x0, y0, x1, y1;
  // An empty group yields a zero-sized box at its own position.
  if (!detail::localBox(*this, x0, y0, x1, y1)) {
    auto [cx, cy] = parentToContent(x, y);
    return {cx, cy, 0, 0};
  }
  (detail::parentMatrix(*this) * detail::localMatrix(*this)).applyBox(x0, y0, x1, y1);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Object::containsContentPoint(float cx, float cy) const {
  if (detail::isGroup(*this)) {
    Bounds b = contentBounds();
    return b.w > 0 && b.h > 0 && cx >= b.x && cx <= b.x + b.w && cy >= b.y && cy <= b.y + b.h;
  }
  // A leaf is tested in its local space, so a rotated one is hit by its true shape, while a group
  // uses its upright content box. A transform that cannot be inverted, such as a zero scale, is
  // never hit.
  Affine m = detail::parentMatrix(*this) * detail::localMatrix(*this), inv;
  if (!m.invert(inv)) return false;
  float lx, ly;
  inv.apply(cx, cy, lx, ly);
  return lx >= 0 && ly >= 0 && lx <= width() && ly <= height();
}

Visibility& Visibility::operator=(bool on) {
  // Returning early on no change matters: addShown does not look for duplicates.
  if (on == on_) return *this;
  on_ = on;
  if (Group* g = self_->parent_) on ? g->addShown(self_) : g->dropShown(self_);
  return *this;
}

Group::~Group() {
  // Children held elsewhere may outlive the group, so their raw parent pointer is cleared.
  for (auto& c : children_)
    if (c->parent_ == this) c->parent_ = nullptr;
}

void Group::insert(const ObjectPtr& child) { insert(numChildren() + 1, child); }

void Group::insert(int index1, const ObjectPtr& child) {
  if (!child || child.get() == this || child->removed_ || removed_) return;
  for (const Group* p = this; p; p = p->parent_)   // never inside itself
    if (p == child.get()) return;
  // The reference may point into the old parent's children_, which remove() erases from.
  ObjectPtr keep = child;
  if (child->parent_) child->parent_->remove(keep);
  // The index is clamped after the child has left its old place. Moving A to 3 in A, B, C leaves
  // B, C, so idx is 2 and the result is B, C, A.
  const int idx = std::clamp(index1 - 1, 0, numChildren());
  const bool first = idx == 0, last = idx == numChildren();
  const auto at = static_cast<std::size_t>(idx);
  double order = 0;
  if (last) order = first ? 0 : children_[at - 1]->order_ + 1;
  else if (first) order = children_[at]->order_ - 1;
  else order = 0.5 * (children_[at - 1]->order_ + children_[at]->order_);
  // Between orders 1 and 2 the child gets 1.5. Repeated halving runs out of double precision, and
  // the midpoint then equals a neighbour.
  const bool crowded = !first && !last && (order <= children_[at - 1]->order_ || order >= children_[at]->order_);
  children_.insert(children_.begin() + idx, keep);
  keep->parent_ = this;
  keep->order_ = order;
  if (crowded)   // no room left between the two: number them all afresh, in order
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->order_ = double(i);
  // Must follow the numbering, since addShown searches by order_. Renumbering keeps the relative
  // order, so shown_ stays sorted.
  if (keep->isVisible) addShown(keep.get());
}

// The shown children stay sorted by their order: a child is found, or its
// place made, by a binary search.
void Group::addShown(Object* child) {
  const auto it = std::lower_bound(shown_.begin(), shown_.end(), child->order_,
                                   [](const Object* o, double v) { return o->order_ < v; });
  shown_.insert(it, child);
}

void Group::dropShown(Object* child) {
  const auto it = std::lower_bound(shown_.begin(), shown_.end(), child->order_,
                                   [](const Object* o, double v) { return o->order_ < v; });
  // Orders within a group are distinct, so the search lands on the child itself if it is listed;
  // the pointer check makes dropping an unlisted one a no-op.
  if (it != shown_.end() && *it == child) shown_.erase(it);
}

void Group::remove(const ObjectPtr& child) {
  if (!child || child->parent_ != this) return;
  ObjectPtr keep = child;   // child may be a reference into children_
  auto it = std::find(children_.begin(), children_.end(), keep);
  if (keep->isVisible) dropShown(keep.get());
  keep->parent_ = nullptr;
  if (it != children_.end()) children_.erase(it);
}

float Group::width() const {
  float x0, y0, x1, y1;
  return detail::localBox(*this, x0, y0, x1, y1) ? x1 - x0 : 0;
}
float Group::height() const {
  float x0, y0, x1, y1;
  return detail::localBox(*this, x0, y0, x1, y1) ? y1 - y0 : 0;
}

Image::Image(std::shared_ptr<Texture> tex, std::string file, float w, float h)
    : Object(Kind::Image), tex_(std::move(tex)), file_(std::move(file)) {
  width_ = w;
  height_ = h;
}

}  // namespace pf
