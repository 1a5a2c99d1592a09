// Display objects: groups, images, rectangles, texts and sprites, drawn in a
// 560 by 420 content area letter-boxed into the window.
//
// Coordinates: x to the right, y down; an object's x, y are in its parent
// group's coordinates; rotation in degrees, positive turns clockwise.
// Groups draw their children in insertion order; inserting a child again
// moves it to the top; an object has at most one parent.
//
// Objects are shared_ptrs. removeSelf() takes an object out of its parent,
// drops its touch handler, tweens and physics body and marks it removed; a
// removed object is never drawn and never takes touches, and calling
// anything on it is harmless.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core.h"
#include "platform/input.h"

namespace pf {

class Group;
struct Texture;        // engine-internal
struct ObjectBody;     // engine-internal (physics)

enum class FillEffect { None, Brightness, Grayscale };

// An object's visibility, read and set as a bool. Setting it tells the
// object's group, which keeps its shown children in drawing order, so that
// drawing never visits what is hidden.
class Visibility {
 public:
  Visibility(const Visibility&) = delete;
  Visibility& operator=(bool on);
  Visibility& operator=(const Visibility& other) { return *this = other.on_; }
  operator bool() const { return on_; }

 private:
  friend class Object;
  explicit Visibility(Object* self) : self_(self) {}
  Object* self_;
  bool on_ = true;
};

class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object();

  float x = 0, y = 0;
  float anchorX = 0.5f, anchorY = 0.5f;   // 0..1 of the object's size
  float rotation = 0;                      // degrees clockwise
  float xScale = 1, yScale = 1;
  // 0..1. An object whose alpha times its groups' is below 0.02 cannot be
  // seen and is not drawn (nor is anything inside such a group); it still
  // takes touches exactly as a visible one does, so a nearly transparent
  // image can serve as a screen-wide touch area at no drawing cost.
  float alpha = 1;
  Visibility isVisible{this};
  std::string title;                       // for tests and scripts (@TITLE)

  // Tint for images and sprites, the text colour for texts, the fill of a rect.
  void setFillColor(float r, float g, float b) { fill_ = {r, g, b}; }
  void setFillColor(Color c) { fill_ = c; }
  Color fillColor() const { return fill_; }
  // Brightness (intensity -1..1) or grey-scale; None clears.
  void setFillEffect(FillEffect e, float intensity = 0) { effect_ = e; effectIntensity_ = intensity; }
  FillEffect fillEffect() const { return effect_; }
  float fillEffectIntensity() const { return effectIntensity_; }

  // Size before scaling, in the parent's units.
  virtual float width() const { return width_; }
  virtual float height() const { return height_; }

  void onTouch(TouchHandler h);   // replaces any handler
  void removeTouch();
  bool hasTouch() const { return static_cast<bool>(touch_); }

  Group* parent() const { return parent_; }
  void removeSelf();
  bool removed() const { return removed_; }
  OwnerId owner() const { return owner_; }

  // True when this object and every group above it is visible and on stage.
  bool shownOnStage() const;
  // Content-area position of a point in this object's parent coordinates.
  std::pair<float, float> parentToContent(float px, float py) const;
  // Content-area bounds (x, y, w, h) after transforms (axis-aligned box).
  struct Bounds { float x, y, w, h; };
  Bounds contentBounds() const;
  bool containsContentPoint(float cx, float cy) const;

  // Engine internals (used by the renderer, input and physics).
  enum class Kind : unsigned char { Other, Group, Sprite, Image, Rect, Text, Custom };
  Kind kind() const { return kind_; }   // which of the classes below it is
  const TouchHandler& touchHandler() const { return touch_; }
  std::shared_ptr<ObjectBody> body;

 protected:
  explicit Object(Kind kind = Kind::Other);
  float width_ = 0, height_ = 0;

 private:
  friend class Group;
  friend class Visibility;
  Color fill_{};
  FillEffect effect_ = FillEffect::None;
  float effectIntensity_ = 0;
  TouchHandler touch_;
  Group* parent_ = nullptr;
  double order_ = 0;   // rises with the drawing order among its group's children
  bool removed_ = false;
  Kind kind_;
  OwnerId owner_;
};
using ObjectPtr = std::shared_ptr<Object>;

class Group : public Object {
 public:
  Group() : Object(Kind::Group) {}
  ~Group() override;
  void insert(const ObjectPtr& child);              // to the top
  void insert(int index1, const ObjectPtr& child);  // at a 1-based index
  void remove(const ObjectPtr& child);              // takes it out, does not removeSelf it
  int numChildren() const { return static_cast<int>(children_.size()); }
  const std::vector<ObjectPtr>& children() const { return children_; }
  // The visible children, in drawing order (what the renderer walks).
  const std::vector<Object*>& shownChildren() const { return shown_; }
  float width() const override;
  float height() const override;
  // Clip drawing of children to a rectangle in this group's coordinates (optional).
  std::optional<Bounds> clip;

 private:
  friend class Object;
  friend class Visibility;
  void addShown(Object* child);
  void dropShown(Object* child);
  std::vector<ObjectPtr> children_;
  std::vector<Object*> shown_;   // the visible children, by their order
};
using GroupPtr = std::shared_ptr<Group>;

class Image : public Object {
 public:
  // file: path relative to the asset folder, e.g. "charas/Cron.png".
  Image(std::shared_ptr<Texture> tex, std::string file, float w, float h);
  const std::string& file() const { return file_; }
  const std::shared_ptr<Texture>& texture() const { return tex_; }
  void setSize(float w, float h) { width_ = w; height_ = h; }

 private:
  std::shared_ptr<Texture> tex_;
  std::string file_;
};
using ImagePtr = std::shared_ptr<Image>;

class Rect : public Object {
 public:
  Rect(float w, float h) : Object(Kind::Rect) { width_ = w; height_ = h; }
  void setSize(float w, float h) { width_ = w; height_ = h; }
  Color strokeColor{0, 0, 0};
  float strokeWidth = 0;
};
using RectPtr = std::shared_ptr<Rect>;

enum class Font { System, SystemBold, File };  // File = "Dungeon.ttf" (or TextOptions::fontFile)
enum class Align { Left, Center, Right };

struct TextOptions {
  std::string text;
  float x = 0, y = 0;
  Font font = Font::System;
  std::string fontFile = "Dungeon.ttf";   // used with Font::File
  float fontSize = 14;
  // Box width for wrapping (at spaces; a word wider than the box keeps a line
  // of its own, and a lone ":", ";", "!" or "?" stays with the word before
  // it) and alignment; 0 = one line per "\n".
  float width = 0;
  Align align = Align::Left;
};

class Text : public Object {
 public:
  explicit Text(TextOptions opts);
  const std::string& text() const { return opts_.text; }
  void setText(std::string t);
  const TextOptions& options() const { return opts_; }
  void setFontSize(float s);
  // The lines the text is laid out in, at its font size.
  std::vector<std::string> lines() const;
  // Engine internal: the rendered texture cache, rebuilt when text or size change.
  std::shared_ptr<Texture> cache;
  bool dirty = true;
  void setMeasuredSize(float w, float h) { width_ = w; height_ = h; }

 private:
  TextOptions opts_;
};
using TextPtr = std::shared_ptr<Text>;

// Options of an image sheet of equal frames, numbered from 1 row-major.
struct SheetOptions {
  int frameWidth = 32, frameHeight = 32, numFrames = 1;
};

class ImageSheet {
 public:
  ImageSheet(std::shared_ptr<Texture> tex, std::string file, SheetOptions opts);
  const SheetOptions& options() const { return opts_; }
  const std::string& file() const { return file_; }
  const std::shared_ptr<Texture>& texture() const { return tex_; }
  int columns() const;
  // Source rectangle of frame n (1-based) in the sheet image.
  struct FrameRect { int x, y, w, h; };
  FrameRect frame(int n) const;

 private:
  std::shared_ptr<Texture> tex_;
  std::string file_;
  SheetOptions opts_;
  int columns_ = 1;
};
using ImageSheetPtr = std::shared_ptr<ImageSheet>;

enum class LoopDirection { Forward, Bounce };

// A named frame sequence. Either `frames` (explicit sheet frames) or
// `start` and `count` (consecutive frames). time is the whole pass in ms.
// loopCount: kForever to repeat for ever, n >= 1 to play n passes.
struct Sequence {
  std::string name;
  std::vector<int> frames;
  int start = 1, count = 1;
  double time = 1000;
  int loopCount = kForever;
  LoopDirection direction = LoopDirection::Forward;
  // Optional own sheet (the sprite's sheet is used otherwise).
  ImageSheetPtr sheet;
};

class Sprite : public Object {
 public:
  Sprite(ImageSheetPtr sheet, std::vector<Sequence> seqs);
  // Unknown names do nothing. Setting a sequence stops it on its first frame.
  void setSequence(const std::string& name);
  void play();
  void pause();
  void setFrame(int indexInSequence);   // 1-based
  const std::string& sequence() const { return current_; }
  bool hasSequence(const std::string& name) const;
  int frame() const { return frameIndex_; }          // 1-based index in the sequence
  int sheetFrame() const;                             // frame number in the sheet
  bool isPlaying() const { return playing_; }
  // Called when a sequence pass ends or loops ("ended", "loop").
  std::function<void(const std::string& phase)> onSpriteEvent;
  // Engine internal: advance by dt ms.
  void advance(double dtMs);
  const ImageSheetPtr& currentSheet() const;
  // Engine internal, what drawing reads: the texture of the frame shown
  // (nullptr when there is none) and its part, kept as the frame changes.
  Texture* shownTexture() const { return shownTexture_; }
  const ImageSheet::FrameRect& shownPart() const { return shownPart_; }

 private:
  const Sequence* find(const std::string& name) const;
  const Sequence* playing() const;   // the current sequence
  int framesInSequence(const Sequence& s) const;
  void keepShown();
  Texture* shownTexture_ = nullptr;   // first: read with the object's own fields
  ImageSheet::FrameRect shownPart_{0, 0, 0, 0};
  ImageSheetPtr sheet_;
  std::vector<Sequence> seqs_;
  std::string current_;
  int currentIndex_ = -1;   // of current_ in seqs_, -1 for none
  int frameIndex_ = 1;
  int passes_ = 0;
  int bounceDir_ = 1;
  double elapsed_ = 0;
  bool playing_ = false;
};
using SpritePtr = std::shared_ptr<Sprite>;

// An object that draws itself (the tile map's layers). draw() is called by
// the renderer with the object's transform applied; blit() draws a part of a
// texture in the object's local coordinates.
class DrawContext {
 public:
  virtual ~DrawContext() = default;
  struct Src { int x, y, w, h; };
  virtual void blit(const std::shared_ptr<Texture>& tex, Src src, float x, float y, float w,
                    float h, bool flipX = false, bool flipY = false, bool flipDiagonal = false) = 0;
  // The visible part of the content area in the object's local coordinates.
  virtual Object::Bounds visibleLocal() const = 0;
};

class CustomDraw : public Object {
 public:
  CustomDraw() : Object(Kind::Custom) {}
  virtual void draw(DrawContext& ctx) = 0;
};

// Loading failures are reported on the console with the file name and the
// reason, and the object is still made (drawn as a magenta box) so that the
// game never crashes on a missing asset.
class Display {
 public:
  static constexpr float contentWidth = 560, contentHeight = 420;
  // Visible screen's top-left corner in content units (0 or negative). The
  // visible screen is fixed at start-up: a window resized later shows it whole,
  // between black bars, so these four never change during a run.
  static float screenOriginX();
  static float screenOriginY();
  static float actualContentWidth();   // visible width in content units
  static float actualContentHeight();

  static Group& stage();
  static GroupPtr newGroup(Group* parent = nullptr);
  static ImagePtr newImageRect(const std::string& file, float w, float h, Group* parent = nullptr);
  static RectPtr newRect(float x, float y, float w, float h, Group* parent = nullptr);
  static TextPtr newText(TextOptions opts, Group* parent = nullptr);
  static ImageSheetPtr newImageSheet(const std::string& file, SheetOptions opts);
  static SpritePtr newSprite(const ImageSheetPtr& sheet, std::vector<Sequence> seqs, Group* parent = nullptr);
  static void setBackground(float r, float g, float b);

  // Loads (and caches) a texture; nullptr with a console line when it fails.
  static std::shared_ptr<Texture> texture(const std::string& file);
  // Starts decoding every PNG under these asset folders ("animations") on a
  // background thread of low priority, largest first, so that texture()
  // finds them ready later; it never waits for one the thread has not begun.
  // Nothing is reported from there: a file that cannot be decoded is
  // reported by texture() when it is asked for, as without a preload.
  // Engine::shutdown stops it.
  static void preloadImages(const std::vector<std::string>& assetFolders);
  // Opens each font at its size and lays out its text in it (letters and
  // digits when empty), now, so that the first text later made in that font
  // and size is as quick as any other. Drawn pixels do not change.
  static void preloadFonts(const std::vector<TextOptions>& faces);
  // Errors seen while loading, newest last ("file: reason").
  static const std::vector<std::string>& loadErrors();

  // Objects on stage with this title, topmost last (tests, scripts).
  static std::vector<ObjectPtr> findByTitle(const std::string& title);
  // Removes every object of an owner from wherever it is (scene death).
  static void removeAll(OwnerId owner);
  static int count(OwnerId owner);
};

}  // namespace pf
