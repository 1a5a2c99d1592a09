// Display objects as the player sees them: pixels of the headless frame.
#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include "engine_fixture.h"

namespace pf {
namespace {

Sequence seq(std::string name, std::vector<int> frames, int start, int count, double time, int loops,
             LoopDirection dir = LoopDirection::Forward) {
  Sequence q;
  q.name = std::move(name);
  q.frames = std::move(frames);
  q.start = start;
  q.count = count;
  q.time = time;
  q.loopCount = loops;
  q.direction = dir;
  return q;
}

class DisplayTest : public testing::HeadlessEngine {
 protected:
  static std::string tempDir() {
    auto d = std::filesystem::temp_directory_path() /
             ("ostrevia_display_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(d / "charas");
    return d.string();
  }
  // Draws frames of 140x210 (4 columns, 2 rows), frame n in colour kFrame[n-1],
  // and saves it as charas/sheet.png; restarts the engine with that asset folder.
  std::string makeSheet() {
    static const Color kFrame[8] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0},
                                    {0, 1, 1}, {1, 0, 1}, {1, 1, 1}, {0.5f, 0.5f, 0.5f}};
    for (int n = 0; n < 8; ++n) {
      auto r = Display::newRect(float(n % 4) * 140 + 70, float(n / 4) * 210 + 105, 140, 210);
      r->setFillColor(kFrame[n]);
    }
    step();
    std::string dir = tempDir();
    EXPECT_TRUE(Engine::screenshot(dir + "/charas/sheet.png"));
    Engine::shutdown();
    Options o;
    o.assetDir = dir;
    start(o);
    return dir;
  }
};

TEST_F(DisplayTest, MissingImageIsReportedByNameAndDrawnMagenta) {
  auto img = Display::newImageRect("charas/Nobody.png", 40, 40);
  img->x = 100;
  img->y = 100;
  step();
  ASSERT_FALSE(Display::loadErrors().empty());
  EXPECT_NE(Display::loadErrors().back().find("charas/Nobody.png"), std::string::npos);
  EXPECT_TRUE(printed("charas/Nobody.png"));
  EXPECT_EQ(pixel(100, 100), (Rgb{255, 0, 255}));
  EXPECT_EQ(pixel(130, 100), (Rgb{0, 0, 0}));
  // The same for a sheet: the sprite still exists and animates.
  auto sheet = Display::newImageSheet("charas/Ghost.png", {32, 32, 4});
  auto spr = Display::newSprite(sheet, {seq("walk", {}, 1, 4, 400, kForever)});
  spr->play();
  step(5);
  EXPECT_GT(spr->frame(), 1);
  EXPECT_NE(Display::loadErrors().back().find("charas/Ghost.png"), std::string::npos);
}

TEST_F(DisplayTest, LetterBoxOriginAndDrawingOutsideTheContentArea) {
  struct Case { int w, h; float ox, oy, actualW, actualH; };
  const Case cases[] = {{560, 420, 0, 0, 560, 420},
                        {1120, 840, 0, 0, 560, 420},
                        {700, 420, -70, 0, 700, 420},
                        {560, 600, 0, -90, 560, 600},
                        {1400, 840, -70, 0, 700, 420}};
  for (const auto& c : cases) {
    Engine::shutdown();
    Options o;
    o.windowWidth = c.w;
    o.windowHeight = c.h;
    o.windowGiven = true;
    start(o);
    EXPECT_FLOAT_EQ(Display::screenOriginX(), c.ox) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(Display::screenOriginY(), c.oy) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(Display::actualContentWidth(), c.actualW);
    EXPECT_FLOAT_EQ(Display::actualContentHeight(), c.actualH);
  }
  // 700x420: a HUD piece at the visible left edge is drawn, left of the content area.
  Engine::shutdown();
  Options o;
  o.windowWidth = 700;
  o.windowHeight = 420;
  o.windowGiven = true;
  start(o);
  auto r = Display::newRect(Display::screenOriginX() + 10, 10, 20, 20);
  r->setFillColor(0, 1, 0);
  step();
  EXPECT_EQ(pixel(10, 10), (Rgb{0, 255, 0}));
  EXPECT_EQ(pixel(40, 10), (Rgb{0, 0, 0}));
}

TEST_F(DisplayTest, SheetFramesAreRowMajorAndSequencesPlay) {
  makeSheet();
  auto sheet = Display::newImageSheet("charas/sheet.png", {140, 210, 8});
  EXPECT_EQ(sheet->columns(), 4);
  auto f6 = sheet->frame(6);
  EXPECT_EQ(f6.x, 140);
  EXPECT_EQ(f6.y, 210);
  std::vector<std::string> events;
  auto spr = Display::newSprite(
      sheet, {seq("idle", {7}, 1, 1, 100, kForever),
              seq("walk", {}, 2, 3, 300, 1),   // frames 2, 3, 4 once
              seq("wave", {5, 6}, 1, 1, 200, 2),
              seq("bob", {}, 1, 3, 500, kForever, LoopDirection::Bounce)});
  spr->anchorX = spr->anchorY = 0;
  spr->xScale = 0.25f;   // 35x52 on screen
  spr->yScale = 0.25f;
  spr->onSpriteEvent = [&](const std::string& p) { events.push_back(p); };
  step();
  EXPECT_EQ(spr->sheetFrame(), 7);
  EXPECT_EQ(pixel(10, 10), (Rgb{255, 255, 255}));

  spr->setSequence("walk");
  EXPECT_EQ(spr->sheetFrame(), 2);
  EXPECT_FALSE(spr->isPlaying());   // set, not started
  spr->play();
  std::vector<int> seen;
  for (int i = 0; i < 12; ++i) {
    step();
    seen.push_back(spr->sheetFrame());
  }
  // 100 ms a frame at 33.3 ms a step; stops on its last frame.
  EXPECT_EQ(seen, (std::vector<int>{2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4}));
  EXPECT_EQ(events, (std::vector<std::string>{"ended"}));
  EXPECT_EQ(pixel(10, 10), (Rgb{255, 255, 0}));   // frame 4 is yellow

  spr->setSequence("nonsense");   // unknown: nothing changes
  EXPECT_EQ(spr->sequence(), "walk");

  spr->setSequence("bob");
  spr->play();
  seen.clear();
  for (int i = 0; i < 30; ++i) {
    step();
    if (seen.empty() || seen.back() != spr->frame()) seen.push_back(spr->frame());
  }
  EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + 7), (std::vector<int>{1, 2, 3, 2, 1, 2, 3}));
}

// The frame drawn is the sprite's frame after every kind of change: a new
// sequence, a frame set, play forward, bouncing, looping and ending, and a
// sequence set from its own "ended" handler; a long step that passes
// several frames at once.
TEST_F(DisplayTest, TheFrameDrawnIsTheSpritesFrameAfterEveryChange) {
  makeSheet();
  const Rgb kColour[8] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0},
                          {0, 255, 255}, {255, 0, 255}, {255, 255, 255}, {128, 128, 128}};
  auto sheet = Display::newImageSheet("charas/sheet.png", {140, 210, 8});
  auto spr = Display::newSprite(
      sheet, {seq("idle", {7}, 1, 1, 100, kForever), seq("walk", {}, 2, 3, 300, 1),
              seq("wave", {5, 6}, 1, 1, 200, 2), seq("bob", {}, 1, 3, 500, kForever, LoopDirection::Bounce),
              seq("rest", {8, 1}, 1, 1, 200, kForever)});
  spr->anchorX = spr->anchorY = 0;
  spr->xScale = spr->yScale = 0.25f;
  spr->onSpriteEvent = [&](const std::string& p) {
    if (p == "ended" && spr->sequence() == "wave") spr->setSequence("rest");
  };
  auto drawn = [&](const std::string& when) {
    step();
    EXPECT_EQ(pixel(10, 10), kColour[spr->sheetFrame() - 1]) << when << ", frame " << spr->sheetFrame();
  };
  drawn("at first");
  spr->setSequence("walk");
  drawn("a new sequence");
  spr->setFrame(3);
  drawn("a frame set");
  spr->setSequence("idle");
  spr->setSequence("walk");
  spr->play();
  for (int i = 0; i < 12; ++i) drawn("walking, step " + std::to_string(i));   // to its end
  spr->play();
  drawn("played again from its end");
  spr->setSequence("walk");
  spr->play();
  spr->advance(1000);
  drawn("past its end in one long step");
  spr->setSequence("bob");
  spr->play();
  for (int i = 0; i < 20; ++i) drawn("bouncing, step " + std::to_string(i));
  spr->setSequence("wave");
  spr->play();
  for (int i = 0; i < 20; ++i) drawn("waving, then resting, step " + std::to_string(i));
  EXPECT_EQ(spr->sequence(), "rest");
  std::set<int> rested;
  spr->play();
  for (int i = 0; i < 12; ++i) {
    drawn("resting, step " + std::to_string(i));
    rested.insert(spr->sheetFrame());
  }
  EXPECT_EQ(rested, (std::set<int>{8, 1}));
}

// A loop played for ever lands where frame-by-frame play lands, however
// long a step; a still frame looping at 0 ms costs a pass or two a step.
TEST_F(DisplayTest, EndlessLoopsSkipWholePassesAndLandOnTheSameFrame) {
  makeSheet();
  auto sheet = Display::newImageSheet("charas/sheet.png", {140, 210, 8});
  auto corto = Display::newSprite(sheet, {seq("run", {}, 1, 4, 400, kForever)});
  auto largo = Display::newSprite(sheet, {seq("run", {}, 1, 4, 400, kForever)});
  corto->play();
  largo->play();
  for (int i = 0; i < 250; ++i) corto->advance(10);
  largo->advance(2500);
  EXPECT_EQ(largo->frame(), corto->frame());
  EXPECT_TRUE(largo->isPlaying());

  int loops = 0;
  auto quieto = Display::newSprite(sheet, {seq("still", {3}, 1, 1, 0, kForever)});
  quieto->onSpriteEvent = [&](const std::string& p) { loops += p == "loop"; };
  quieto->play();
  for (int i = 0; i < 30; ++i) quieto->advance(1000.0 / 30);
  EXPECT_EQ(quieto->sheetFrame(), 3);
  EXPECT_LE(loops, 3 * 30) << "passes stepped in a second of frames";
}

TEST_F(DisplayTest, TintAlphaGreyAndBrightnessChangeThePixels) {
  makeSheet();
  struct Case { const char* what; Color tint; float alpha; FillEffect fx; float k; Rgb expect; };
  // Frame 1 is red (255, 0, 0); frame 7 is white.
  const Case cases[] = {
      {"white frame, plain", {1, 1, 1}, 1, FillEffect::None, 0, {255, 255, 255}},
      {"tinted", {1, 0.5f, 0}, 1, FillEffect::None, 0, {255, 128, 0}},
      {"half alpha on black", {1, 1, 1}, 0.5f, FillEffect::None, 0, {128, 128, 128}},
      {"darker", {1, 1, 1}, 1, FillEffect::Brightness, -0.5f, {128, 128, 128}},
  };
  auto sheet = Display::newImageSheet("charas/sheet.png", {140, 210, 8});
  for (const auto& c : cases) {
    auto img = Display::newSprite(sheet, {seq("w", {7}, 1, 1, 100, 1)});
    img->x = 100;
    img->y = 100;
    img->setFillColor(c.tint);
    img->alpha = c.alpha;
    img->setFillEffect(c.fx, c.k);
    step();
    Rgb p = pixel(100, 100);
    EXPECT_NEAR(p.r, c.expect.r, 2) << c.what;
    EXPECT_NEAR(p.g, c.expect.g, 2) << c.what;
    EXPECT_NEAR(p.b, c.expect.b, 2) << c.what;
    img->removeSelf();
  }
  auto red = Display::newSprite(sheet, {seq("r", {1}, 1, 1, 100, 1)});
  red->x = 100;
  red->y = 100;
  red->setFillEffect(FillEffect::Grayscale);
  step();
  Rgb g = pixel(100, 100);
  EXPECT_EQ(g.r, g.g);
  EXPECT_EQ(g.g, g.b);
  EXPECT_GT(g.r, 40);
}

TEST_F(DisplayTest, GroupsDrawInInsertionOrderAndReinsertMovesToTop) {
  auto g = Display::newGroup();
  auto a = Display::newRect(100, 100, 50, 50, g.get());
  auto b = Display::newRect(100, 100, 50, 50, g.get());
  a->setFillColor(1, 0, 0);
  b->setFillColor(0, 0, 1);
  step();
  EXPECT_EQ(pixel(100, 100), (Rgb{0, 0, 255}));
  g->insert(a);   // again: to the top
  step();
  EXPECT_EQ(pixel(100, 100), (Rgb{255, 0, 0}));
  EXPECT_EQ(g->numChildren(), 2);
  auto other = Display::newGroup();
  other->insert(a);   // one parent only
  EXPECT_EQ(g->numChildren(), 1);
  EXPECT_EQ(a->parent(), other.get());
  g->insert(1, a);   // at index 1: below b
  step();
  EXPECT_EQ(pixel(100, 100), (Rgb{0, 0, 255}));

  // Rotation is clockwise, anchors and scale place the box.
  auto bar = Display::newRect(300, 300, 100, 10);
  bar->anchorX = 0;
  bar->rotation = 90;
  bar->setFillColor(0, 1, 0);
  step();
  EXPECT_EQ(pixel(300, 380), (Rgb{0, 255, 0}));
  EXPECT_EQ(pixel(380, 300), (Rgb{0, 0, 0}));
}

TEST_F(DisplayTest, TextKeepsLineBreaksTabsAndAligns) {
  TextOptions one;
  one.text = "Main Menu";
  one.fontSize = 20;
  auto t1 = Display::newText(one);
  TextOptions two = one;
  two.text = "HP:\t10\nMP:\t5";
  auto t2 = Display::newText(two);
  EXPECT_EQ(t2->text(), "HP:\t10\nMP:\t5");
  EXPECT_NEAR(t2->height(), 2 * t1->height(), 1);
  EXPECT_GT(t1->width(), 40);
  // In a box, long lines wrap at spaces; the box keeps its width.
  TextOptions boxed = one;
  boxed.text = "one two three four five six seven eight";
  boxed.width = 120;
  auto t4 = Display::newText(boxed);
  EXPECT_FLOAT_EQ(t4->width(), 120);
  EXPECT_GE(t4->height(), 3 * t1->height() - 1);
  t4->setText("one");
  EXPECT_NEAR(t4->height(), t1->height(), 1);
  t4->removeSelf();

  // Right-aligned in a 300 wide box: ink at the right end, none at the left.
  TextOptions right;
  right.text = "ab";
  right.fontSize = 30;
  right.width = 300;
  right.align = Align::Right;
  right.x = 280;
  right.y = 210;
  t1->removeSelf();
  t2->removeSelf();
  auto t3 = Display::newText(right);
  EXPECT_FLOAT_EQ(t3->width(), 300);
  step();
  auto inkIn = [&](int x0, int x1) {
    for (int x = x0; x < x1; ++x)
      for (int y = 195; y < 225; ++y)
        if (pixel(x, y).r > 128) return true;
    return false;
  };
  EXPECT_TRUE(inkIn(380, 430));
  EXPECT_FALSE(inkIn(130, 330));
  // The file font falls back to the system font with a clear line when absent.
  TextOptions file = right;
  file.font = Font::File;
  file.fontFile = "NoSuchFont.ttf";
  Display::newText(file);
  EXPECT_TRUE(printed("NoSuchFont.ttf"));
}

// A custom drawn object blitting one square of the sheet with Tiled's flip flags.
class Blitter : public CustomDraw {
 public:
  std::shared_ptr<Texture> tex;
  bool fx = false, fy = false, fd = false;
  Object::Bounds seen{};
  void draw(DrawContext& ctx) override {
    seen = ctx.visibleLocal();
    ctx.blit(tex, {0, 0, 280, 280}, 0, 0, 280, 280, fx, fy, fd);
  }
};

TEST_F(DisplayTest, CustomDrawBlitsWithTiledFlips) {
  makeSheet();
  // The square (0,0)-(280,280): red top-left, green top-right, cyan bottom-left, magenta bottom-right.
  const Rgb red{255, 0, 0}, green{0, 255, 0}, cyan{0, 255, 255}, magenta{255, 0, 255};
  struct Case { const char* what; bool fx, fy, fd; Rgb topLeft, topRight, bottomLeft; };
  const Case cases[] = {
      {"plain", false, false, false, red, green, cyan},
      {"flip x", true, false, false, green, red, magenta},
      {"flip y", false, true, false, cyan, magenta, red},
      {"diagonal (transpose)", false, false, true, red, cyan, green},
      {"diagonal + x (quarter turn clockwise)", true, false, true, cyan, red, magenta},
      {"diagonal + y (quarter turn anticlockwise)", false, true, true, green, magenta, red},
  };
  auto b = std::make_shared<Blitter>();
  b->tex = Display::texture("charas/sheet.png");
  ASSERT_TRUE(b->tex);
  b->anchorX = b->anchorY = 0;
  b->x = 100;
  b->y = 50;
  Display::stage().insert(b);
  for (const auto& c : cases) {
    b->fx = c.fx;
    b->fy = c.fy;
    b->fd = c.fd;
    step();
    EXPECT_EQ(pixel(110, 60), c.topLeft) << c.what;
    EXPECT_EQ(pixel(370, 60), c.topRight) << c.what;
    EXPECT_EQ(pixel(110, 320), c.bottomLeft) << c.what;
  }
  // The visible part of the content area in the object's own coordinates.
  EXPECT_FLOAT_EQ(b->seen.x, -100);
  EXPECT_FLOAT_EQ(b->seen.y, -50);
  EXPECT_FLOAT_EQ(b->seen.w, 560);
  EXPECT_FLOAT_EQ(b->seen.h, 420);
}

TEST_F(DisplayTest, FindByTitleAndRemovedObjectsAreHarmless) {
  auto a = Display::newRect(10, 10, 5, 5);
  a->title = "Crystal";
  auto g = Display::newGroup();
  auto b = Display::newRect(20, 20, 5, 5, g.get());
  b->title = "Crystal";
  EXPECT_EQ(Display::findByTitle("Crystal").size(), 2u);
  EXPECT_EQ(Display::findByTitle("Crystal").back(), b);   // topmost last
  g->isVisible = false;
  EXPECT_EQ(Display::findByTitle("Crystal").size(), 1u);
  g->removeSelf();
  EXPECT_TRUE(b->removed());
  b->removeSelf();
  b->onTouch([](const TouchEvent&) { return true; });
  Tweens::to(b, TweenTo{});
  g->insert(a);   // a removed group takes nothing
  EXPECT_EQ(a->parent(), &Display::stage());
  step(3);
}

}  // namespace
}  // namespace pf
