// The stage, the object registry by owner, the texture cache and the letter-box geometry.
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "engine_internal.h"
#include "internal.h"
#include "platform/display.h"
#include "platform/storage.h"

namespace pf {

namespace {
struct DisplayState {
  std::unordered_map<OwnerId, std::unordered_set<Object*>> byOwner;
  std::map<std::string, std::shared_ptr<Texture>> textures;
  std::set<std::string> failed;
  std::vector<std::string> errors;
  Color background{0, 0, 0};
  int targetW = 560, targetH = 420;
  float scale = 1, offX = 0, offY = 0;
  bool registering = true;
};
DisplayState& S() {
  static auto* s = new DisplayState;   // never destroyed: safe at exit
  return *s;
}

GroupPtr& stagePtr() {
  static GroupPtr* stage = [] {   // never destroyed: safe at exit
    S().registering = false;      // the stage belongs to nobody
    auto* g = new GroupPtr(std::make_shared<Group>());
    S().registering = true;
    return g;
  }();
  return *stage;
}

Group* parentOr(Group* parent) { return parent ? parent : &Display::stage(); }

void collectTitled(const Group& g, const std::string& title, std::vector<ObjectPtr>& out) {
  for (const auto& c : g.children()) {
    if (!c->isVisible || c->removed()) continue;
    if (c->title == title) out.push_back(c);
    if (auto* sub = dynamic_cast<const Group*>(c.get())) collectTitled(*sub, title, out);
  }
}
}  // namespace

namespace detail {

void registerObject(Object* o) {
  if (S().registering) S().byOwner[o->owner()].insert(o);
}
void unregisterObject(Object* o) {
  auto it = S().byOwner.find(o->owner());
  if (it == S().byOwner.end()) return;
  it->second.erase(o);
  if (it->second.empty()) S().byOwner.erase(it);
}

void setTarget(int w, int h) {
  auto& s = S();
  s.targetW = w > 0 ? w : 560;
  s.targetH = h > 0 ? h : 420;
  s.scale = std::min(s.targetW / Display::contentWidth, s.targetH / Display::contentHeight);
  s.offX = (s.targetW - Display::contentWidth * s.scale) / 2;
  s.offY = (s.targetH - Display::contentHeight * s.scale) / 2;
}
float contentScale() { return S().scale; }
float contentOffsetX() { return S().offX; }
float contentOffsetY() { return S().offY; }
Color backgroundColor() { return S().background; }

void clearTextureCache() {
  S().textures.clear();
  S().failed.clear();
}

void resetDisplay() {
  auto kids = Display::stage().children();
  for (auto& k : kids) k->removeSelf();
  auto& s = S();
  // Objects the game still holds keep their registration; only forget the stage.
  s.errors.clear();
  s.failed.clear();
  s.background = {0, 0, 0};
}

}  // namespace detail

float Display::screenOriginX() { return -S().offX / S().scale; }
float Display::screenOriginY() { return -S().offY / S().scale; }
float Display::actualContentWidth() { return S().targetW / S().scale; }
float Display::actualContentHeight() { return S().targetH / S().scale; }

Group& Display::stage() { return *stagePtr(); }

GroupPtr Display::newGroup(Group* parent) {
  auto g = std::make_shared<Group>();
  parentOr(parent)->insert(g);
  return g;
}

ImagePtr Display::newImageRect(const std::string& file, float w, float h, Group* parent) {
  auto img = std::make_shared<Image>(texture(file), file, w, h);
  parentOr(parent)->insert(img);
  return img;
}

RectPtr Display::newRect(float x, float y, float w, float h, Group* parent) {
  auto r = std::make_shared<Rect>(w, h);
  r->x = x;
  r->y = y;
  parentOr(parent)->insert(r);
  return r;
}

TextPtr Display::newText(TextOptions opts, Group* parent) {
  auto t = std::make_shared<Text>(std::move(opts));
  parentOr(parent)->insert(t);
  return t;
}

ImageSheetPtr Display::newImageSheet(const std::string& file, SheetOptions opts) {
  return std::make_shared<ImageSheet>(texture(file), file, opts);
}

SpritePtr Display::newSprite(const ImageSheetPtr& sheet, std::vector<Sequence> seqs, Group* parent) {
  auto s = std::make_shared<Sprite>(sheet, std::move(seqs));
  parentOr(parent)->insert(s);
  return s;
}

void Display::setBackground(float r, float g, float b) { S().background = {r, g, b}; }

std::shared_ptr<Texture> Display::texture(const std::string& file) {
  auto& s = S();
  if (auto it = s.textures.find(file); it != s.textures.end()) return it->second;
  if (s.failed.count(file)) return nullptr;
  std::string err;
  auto t = detail::loadTexture(file, &err);
  if (!t) {
    s.failed.insert(file);
    s.errors.push_back(err);
    print("image not loaded: " + err);
    return nullptr;
  }
  s.textures[file] = t;
  return t;
}

const std::vector<std::string>& Display::loadErrors() { return S().errors; }

std::vector<ObjectPtr> Display::findByTitle(const std::string& title) {
  std::vector<ObjectPtr> out;
  if (stage().isVisible) collectTitled(stage(), title, out);
  return out;
}

void Display::removeAll(OwnerId owner) {
  auto it = S().byOwner.find(owner);
  if (it == S().byOwner.end()) return;
  std::vector<ObjectPtr> keep;
  keep.reserve(it->second.size());
  for (Object* o : it->second)
    if (auto p = o->weak_from_this().lock()) keep.push_back(std::move(p));
  for (auto& p : keep) p->removeSelf();
}

int Display::count(OwnerId owner) {
  auto it = S().byOwner.find(owner);
  if (it == S().byOwner.end()) return 0;
  int n = 0;
  for (Object* o : it->second)
    if (!o->removed()) ++n;
  return n;
}

}  // namespace pf
