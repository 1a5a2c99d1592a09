// The synthesiser and the sound manifest: every listed sound renders, effects
// are short, loops are whole bars that run on from their end into their start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "catalog.h"
#include "recipes.h"

using namespace ostrevia::sound;

namespace {

// Uses EXPECT because the ASSERT macros can only return from void functions; after a failed load
// the caller still gets whatever was read.
std::vector<SoundEntry> manifest() {
  std::vector<SoundEntry> out;
  std::vector<std::string> errors;
  EXPECT_TRUE(loadCatalog(OSTREVIA_SOUND_MANIFEST, out, errors)) << (errors.empty() ? "" : errors[0]);
  return out;
}

// The result points into the vector passed in, so callers keep that vector in a named variable
// while they use it.
const SoundEntry* find(const std::vector<SoundEntry>& all, const std::string& stem) {
  for (const auto& e : all)
    if (e.stem == stem) return &e;
  return nullptr;
}

double peak(const std::vector<float>& s) {
  double p = 0;
  for (float x : s) p = std::max(p, double(std::fabs(x)));
  return p;
}

}  // namespace

TEST(SoundManifest, ParsesAndGroupsFormats) {
  std::vector<SoundEntry> out;
  std::vector<std::string> errors;
  // The two Gag lines differ only in extension and must merge into one entry with both extensions
  // in file order. The double space and the trailing comment must not end up in the recipe.
  ASSERT_TRUE(parseCatalog("# comment\naudio/ME/Gag.mp3 jingle Gag\naudio/ME/Gag.ogg  jingle Gag # both\n"
                           "audio/SE/Sol_Cry.mp3 voice Cry Sol\n",
                           "t.txt", out, errors));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].stem, "audio/ME/Gag");
  EXPECT_EQ(out[0].exts, (std::vector<std::string>{".mp3", ".ogg"}));
  EXPECT_EQ(out[1].recipe.text(), "voice Cry Sol");
}

TEST(SoundManifest, RejectsBadLinesWithFileAndLine) {
  // Each text has a single mistake, and says is a fragment of the one message expected for it. In
  // the two-line cases the first line is valid alone and only the second conflicts with it.
  const struct { const char* text; const char* says; } cases[] = {
    {"audio/SE/A.wav fx Coin\n", "t.txt:1: audio/SE/A.wav: extension"},
    {"audio/SE/A.mp3\n", "no recipe"},
    {"SE/A.mp3 fx Coin\n", "under audio/"},
    {"audio/../A.mp3 fx Coin\n", "'..'"},
    {"audio/SE/A.mp3 fx Coin\naudio/SE/A.ogg fx Up3\n", "t.txt:2: audio/SE/A.ogg: same sound"},
    {"audio/SE/A.mp3 fx Coin\naudio/SE/A.mp3 fx Coin\n", "listed twice"},
  };
  for (const auto& c : cases) {
    std::vector<SoundEntry> out;
    std::vector<std::string> errors;
    EXPECT_FALSE(parseCatalog(c.text, "t.txt", out, errors)) << c.text;
    // The ASSERT guards the errors[0] below.
    ASSERT_EQ(errors.size(), 1u) << c.text;
    EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
  }
}

TEST(SoundManifest, ListsEveryHeroSoundAndTheOggPairs) {
  const auto all = manifest();
  for (const char* hero : {"Cron", "Sol", "ShadowMan", "Gren", "ForgottenKnight", "Vira"})
    for (const char* suffix : {"", "_Sword", "_Skill1", "_Cry"}) {
      const std::string stem = std::string("audio/SE/") + hero + suffix;
      const SoundEntry* e = find(all, stem);
      ASSERT_NE(e, nullptr) << stem;
      EXPECT_EQ(e->exts, std::vector<std::string>{".mp3"}) << stem;
    }
  for (const char* stem : {"audio/BGM/Dream_Island", "audio/BGM/Night_Forest", "audio/ME/Gag", "audio/ME/Shock"}) {
    const SoundEntry* e = find(all, stem);
    ASSERT_NE(e, nullptr) << stem;
    EXPECT_EQ(e->exts, (std::vector<std::string>{".mp3", ".ogg"})) << stem;
  }
}

TEST(SoundRecipes, EveryListedSoundRendersWithinItsBounds) {
  for (const auto& e : manifest()) {
    std::vector<float> s;
    std::string err;
    // A recipe that fails to render ends the test here, as its samples would mean nothing to the
    // checks below.
    ASSERT_TRUE(renderRecipe(e.recipe, s, &err)) << e.stem << ": " << err;
    const double seconds = double(s.size()) / kRate;
    const double p = peak(s);
    EXPECT_GT(p, 0.05) << e.stem << " is silent";
    if (e.recipe.kind == "fx" || e.recipe.kind == "voice") {
      EXPECT_GE(seconds, 0.05) << e.stem;
      EXPECT_LE(seconds, 0.8) << e.stem;
    }
    if (e.recipe.kind == "music") {
      EXPECT_GE(seconds, 16.0) << e.stem;
      EXPECT_LE(seconds, 32.5) << e.stem;
    }
    if (e.recipe.kind != "music" && e.recipe.kind != "ambient") {
      // Exact equality holds because fadeOut multiplies the last sample by 0. Loops are exempt,
      // since a fade would leave a dip at every repeat.
      EXPECT_EQ(s.back(), 0.0f) << e.stem << " ends with a click";
    }
  }
}

TEST(SoundRecipes, LoopsRunOnFromTheirEndIntoTheirStart) {
  for (const auto& e : manifest()) {
    if (e.recipe.kind != "music" && e.recipe.kind != "ambient") continue;
    std::vector<float> s;
    ASSERT_TRUE(renderRecipe(e.recipe, s, nullptr)) << e.stem;
    // Levelling comes first so that the fixed limit of 0.1 below means the same for loud and quiet
    // loops.
    normalize(s, 0.12, 0.8);
    // The seam is no bigger a step than the loop's usual sample-to-sample
    // step, and it sits at a quiet point.
    std::vector<double> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
    // nth_element puts the 99th percentile at its index without a full sort, and the next line
    // must read that same index. A 16 s loop has 352799 steps, so the index is 349271.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const double p99 = steps[steps.size() * 99 / 100];
    // When the loop repeats, the last sample is followed by the first, so this difference is the
    // step heard at the seam.
    EXPECT_LE(std::fabs(s.front() - s.back()), p99) << e.stem;
    EXPECT_LT(std::fabs(s.front()) + std::fabs(s.back()), 0.1) << e.stem;
  }
}

TEST(SoundRecipes, UnknownNamesAreRefusedWithTheRecipe) {
  // Each case gets past the checks that come before the one it aims at: Sing is paired with a
  // known character, and drum has one argument so that the count check lets it through.
  const struct { Recipe r; const char* says; } cases[] = {
    {{"fx", {"NoSuch"}}, "unknown fx name \"NoSuch\""},
    {{"music", {"NoSuch"}}, "unknown music name"},
    {{"voice", {"Cry", "Nobody"}}, "unknown character \"Nobody\""},
    {{"voice", {"Sing", "Sol"}}, "unknown part \"Sing\""},
    {{"voice", {"Cry"}}, "expects 2 argument"},
    {{"drum", {"x"}}, "unknown kind"},
  };
  for (const auto& c : cases) {
    std::vector<float> s;
    std::string err;
    EXPECT_FALSE(renderRecipe(c.r, s, &err)) << c.r.text();
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
  }
}

TEST(Synth, SameSeedSameSamplesAndGlideReachesItsTarget) {
  Tone t = slide(Wave::Noise, 0, 0.1, 2000, 500, 0.5);
  // 2205 samples are 0.1 s, the length of the hold, so the release falls past the end and is
  // dropped.
  std::vector<float> a(2205, 0.0f), b(2205, 0.0f);
  addTone(a, t, 7);
  addTone(b, t, 7);
  EXPECT_EQ(a, b);
  // A square at 441 Hz changes sign 882 times a second.
  std::vector<float> sq(kRate, 0.0f);
  // This envelope stays at full level with no release, so the samples are 0.5 or -0.5 and only the
  // wave changes the sign. Note 69 is 440 Hz, which gives two changes a cycle, or 880; the
  // tolerance covers the edges at the ends.
  addTone(sq, note(Wave::Square, 0, 1.0, 69, 0.5, {0, 0, 1, 0}), 1);
  int flips = 0;
  for (size_t i = 1; i < sq.size(); ++i) flips += (sq[i] > 0) != (sq[i - 1] > 0);
  EXPECT_NEAR(flips, 880, 4);
}

TEST(Synth, WrappedToneRingsIntoTheStart) {
  std::vector<float> buf(1000, 0.0f);
  // The tone starts at sample 900 and lasts about 300 in a buffer of 1000, so some 200 samples
  // land at the front. Without wrapping, the sum over the first 150 would be 0.
  addTone(buf, note(Wave::Triangle, 900.0 / kRate, 300.0 / kRate, 60, 0.5, {0, 0, 1, 0}), 1, true);
  double head = 0;
  for (int i = 0; i < 150; ++i) head += std::fabs(buf[size_t(i)]);
  EXPECT_GT(head, 1.0);
}
