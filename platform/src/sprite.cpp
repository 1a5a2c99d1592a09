// Image sheets and sprites with named frame sequences.
#include <algorithm>
#include <cmath>

#include "engine_internal.h"
#include "internal.h"
#include "platform/display.h"

namespace pf {

// Cuts sheet images into numbered frames and plays named sequences of them on sprites.
// animateSprites() collects the sprites on stage and calls advance() on the playing ones, which
// turns elapsed time into steps of frameIndex_. sheetFrame() maps that index to a sheet frame, and
// keepShown() stores the matching texture and rectangle. Whatever changes the sequence or the
// index must therefore call keepShown() afterwards. Frame and sequence indexes count from 1, while
// currentIndex_ counts from 0 and is negative when there is no sequence.
ImageSheet::ImageSheet(std::shared_ptr<Texture> tex, std::string file, SheetOptions opts)
    : tex_(std::move(tex)), file_(std::move(file)), opts_(opts) {
  opts_.frameWidth = std::max(1, opts_.frameWidth);
  opts_.frameHeight = std::max(1, opts_.frameHeight);
  opts_.numFrames = std::max(1, opts_.numFrames);
  // Only whole frames count: a 256 pixel texture with 100 pixel frames has 2 columns. Without a
  // texture all frames are taken to lie in one row.
  columns_ = tex_ ? std::max(1, tex_->w / opts_.frameWidth) : std::max(1, opts_.numFrames);
}

int ImageSheet::columns() const { return columns_; }

// Out-of-range numbers are clamped to the first or last frame. With 4 columns of 32 by 32 frames,
// frame 6 becomes index 5, so column 1, row 1, at x 32, y 32.
ImageSheet::FrameRect ImageSheet::frame(int n) const {
  n = std::clamp(n, 1, opts_.numFrames) - 1;
  return {(n % columns_) * opts_.frameWidth, (n / columns_) * opts_.frameHeight, opts_.frameWidth,
          opts_.frameHeight};
}

Sprite::Sprite(ImageSheetPtr sheet, std::vector<Sequence> seqs)
    : Object(Kind::Sprite), sheet_(std::move(sheet)), seqs_(std::move(seqs)) {
  if (!seqs_.empty()) {
    current_ = seqs_.front().name;
    currentIndex_ = 0;
  }
  if (const auto& sh = currentSheet()) {
    width_ = float(sh->options().frameWidth);
    height_ = float(sh->options().frameHeight);
  }
  keepShown();
}

// The texture is kept as a plain pointer, so it relies on the sheet to keep the texture alive.
void Sprite::keepShown() {
  const ImageSheetPtr& sh = currentSheet();
  shownTexture_ = sh ? sh->texture().get() : nullptr;
  if (sh) shownPart_ = sh->frame(sheetFrame());
}

const Sequence* Sprite::find(const std::string& name) const {
  for (const auto& s : seqs_)
    if (s.name == name) return &s;
  return nullptr;
}

bool Sprite::hasSequence(const std::string& name) const { return find(name) != nullptr; }

// An explicit frame list wins over count, and the result is at least 1, so advance() can divide by
// it.
int Sprite::framesInSequence(const Sequence& s) const {
  return s.frames.empty() ? std::max(1, s.count) : int(s.frames.size());
}

const Sequence* Sprite::playing() const {
  return currentIndex_ < 0 ? nullptr : &seqs_[static_cast<std::size_t>(currentIndex_)];
}

// A sequence may bring its own sheet; otherwise the sprite's own is used.
const ImageSheetPtr& Sprite::currentSheet() const {
  const Sequence* s = playing();
  return s && s->sheet ? s->sheet : sheet_;
}

// An unknown name changes nothing. A known one rewinds and stops the sprite, even if it was
// already current, so play() must follow to animate it.
void Sprite::setSequence(const std::string& name) {
  const Sequence* s = find(name);
  if (!s) return;
  current_ = name;
  currentIndex_ = static_cast<int>(s - seqs_.data());
  frameIndex_ = 1;
  passes_ = 0;
  bounceDir_ = 1;
  elapsed_ = 0;
  playing_ = false;
  if (const auto& sh = currentSheet()) {
    width_ = float(sh->options().frameWidth);
    height_ = float(sh->options().frameHeight);
  }
  keepShown();
}

void Sprite::play() {
  const Sequence* s = playing();
  if (!s) return;
  // A paused sequence resumes where it was; only one that has used up its passes rewinds. A
  // loopCount below 1, other than kForever, counts as one pass.
  if (s->loopCount != kForever && passes_ >= std::max(1, s->loopCount)) {   // ended: start again
    passes_ = 0;
    frameIndex_ = 1;
    bounceDir_ = 1;
    elapsed_ = 0;
    keepShown();
  }
  playing_ = true;
}

void Sprite::pause() { playing_ = false; }

void Sprite::setFrame(int indexInSequence) {
  const Sequence* s = playing();
  if (!s) return;
  frameIndex_ = std::clamp(indexInSequence, 1, framesInSequence(*s));
  elapsed_ = 0;
  keepShown();
}

int Sprite::sheetFrame() const {
  const Sequence* s = playing();
  if (!s) return 1;
  if (!s->frames.empty()) return s->frames[std::clamp(frameIndex_, 1, int(s->frames.size())) - 1];
  // A sequence with start 5 shows sheet frame 7 at index 3.
  return s->start + frameIndex_ - 1;
}

void Sprite::advance(double dtMs) {
  if (!playing_ || removed()) return;
  const Sequence* s = playing();
  if (!s) return;
  const int n = framesInSequence(*s);
  const bool bounce = s->direction == LoopDirection::Bounce && n > 1;
  // A first bounce pass over 3 frames shows 1, 2, 3, 2, 1, which is 2 * 3 - 1 = 5 steps, so 500 ms
  // gives 100 ms each. The lower limit keeps a 0 ms sequence from looping here without end.
  const double per = std::max(1e-3, s->time / (bounce ? 2 * n - 1 : n));
  elapsed_ += dtMs;
  // A forward loop played for ever is back on the same frame after each
  // whole pass, so passes beyond the one in play are dropped: a still
  // frame looping at 0 ms would otherwise step some 30,000 times a frame.
  if (s->loopCount == kForever && !bounce) {
    const double pass = per * n;
    // One whole pass is kept besides the remainder, so "loop" still fires: with a pass of 100 ms,
    // 1050 becomes 150.
    if (elapsed_ > 2 * pass) elapsed_ = pass + std::fmod(elapsed_, pass);
  }
  bool stepped = false;
  // playing_ is tested on each step because a handler may pause the sprite. One that calls
  // setSequence() also sets elapsed_ to 0, which ends the loop before the old s and n are used
  // again. The small addend absorbs rounding in the subtractions.
  while (playing_ && elapsed_ + 1e-9 >= per) {
    stepped = true;
    elapsed_ -= per;
    bool passEnds = false;
    if (s->direction == LoopDirection::Forward || n == 1) {
      if (frameIndex_ < n) ++frameIndex_;
      else passEnds = true;
    } else {   // bounce: 1..n, then n-1..1
      if (bounceDir_ > 0) {
        if (frameIndex_ < n) ++frameIndex_;
        else { bounceDir_ = -1; --frameIndex_; }
      } else {
        if (frameIndex_ > 1) --frameIndex_;
        else passEnds = true;
      }
    }
    if (!passEnds) continue;
    ++passes_;
    if (s->loopCount != kForever && passes_ >= std::max(1, s->loopCount)) {
      // The last frame reached stays shown: n after a forward run, 1 after a bounce. State is
      // settled before the handler runs, so the handler may call play() to start over.
      playing_ = false;
      elapsed_ = 0;
      if (onSpriteEvent) onSpriteEvent("ended");
      break;
    }
    // The index is set before "loop" is sent, so a handler's own choice of frame or sequence is
    // not overwritten. A new bounce pass begins at 2, as frame 1 was just shown.
    if (s->direction == LoopDirection::Forward || n == 1) frameIndex_ = 1;
    else { bounceDir_ = 1; frameIndex_ = std::min(2, n); }
    if (onSpriteEvent) onSpriteEvent("loop");
  }
  if (stepped) keepShown();
}

}  // namespace pf

namespace pf::detail {
namespace {
// Walks nested groups depth first; a removed group is skipped with all it holds. The shared
// pointers keep sprites alive if a handler removes them during the animation.
void collectSprites(const Group& g, std::vector<std::shared_ptr<Sprite>>& out) {
  for (const auto& c : g.children()) {
    if (c->removed()) continue;
    if (dynamic_cast<Sprite*>(c.get())) out.push_back(std::static_pointer_cast<Sprite>(c));
    else if (auto* sub = dynamic_cast<const Group*>(c.get())) collectSprites(*sub, out);
  }
}
}  // namespace

// Advances every sprite on stage (shown or not), in draw order.
void animateSprites(double dtMs) {
  static std::vector<std::shared_ptr<Sprite>> sprites;   // reused: no allocation per frame
  sprites.clear();
  collectSprites(Display::stage(), sprites);
  for (auto& s : sprites) {
    // Tested again here because an earlier sprite's handler may have removed or paused this one.
    if (s->removed() || !s->isPlaying()) continue;
    OwnerScope scope(s->owner());
    s->advance(dtMs);
  }
  sprites.clear();
}
}  // namespace pf::detail
