// The generator as the build runs it: real encoded files, the same bytes on
// every run, clear errors for a bad manifest.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, so comparing it with a non-empty file fails
// instead of stopping the test.
std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Owns a directory for the length of a test. The process id keeps parallel test processes apart,
// the tag separates directories within one process, and leftovers under the same name are cleared
// first.
struct TempDir {
  fs::path path;
  explicit TempDir(const std::string& tag)
      : path(fs::temp_directory_path() / ("ostrevia_sound_" + tag + "_" + std::to_string(getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
};

// args goes to the shell as it is, so callers quote their paths. The log is overwritten by each
// run and must be read before the next one. The result is the status from std::system, where 0
// means success.
int run(const std::string& args, const fs::path& log) {
  const std::string cmd = std::string("'") + OSTREVIA_SOUNDGEN + "' " + args + " >'" + log.string() + "' 2>&1";
  return std::system(cmd.c_str());
}

}  // namespace

TEST(SoundGenerator, TwoRunsGiveByteIdenticalFiles) {
  TempDir a("a"), b("b");
  const std::string m = std::string("--manifest '") + OSTREVIA_SOUND_MANIFEST + "'";
  ASSERT_EQ(run(m + " --out '" + (a.path / "out").string() + "'", a.path / "log"), 0) << slurp(a.path / "log");
  // The second run uses three jobs, so the order in which encoders finish must not affect the
  // bytes. Each log lies beside the out directory and is therefore not compared.
  ASSERT_EQ(run(m + " --out '" + (b.path / "out").string() + "' --jobs 3", b.path / "log"), 0) << slurp(b.path / "log");
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(a.path / "out")) {
    if (!e.is_regular_file()) continue;
    ++files;
    const fs::path rel = fs::relative(e.path(), a.path / "out");
    const std::string bytes = slurp(e.path());
    EXPECT_EQ(bytes, slurp(b.path / "out" / rel)) << rel << " differs between runs";
    if (rel.extension() == ".ogg") {
      // Ogg pages begin with these four letters.
      EXPECT_EQ(bytes.substr(0, 4), "OggS") << rel;
    } else {
      ASSERT_GE(bytes.size(), 2u);
      // An MPEG audio frame starts with eleven set bits: all of the first byte and the top three
      // of the second.
      EXPECT_EQ(uint8_t(bytes[0]), 0xFF) << rel << " is not an MPEG audio stream";
      EXPECT_EQ(uint8_t(bytes[1]) & 0xE0, 0xE0) << rel;
    }
  }
  // Without a minimum, a run that wrote no files would pass the loop unchecked.
  EXPECT_GE(files, 80);
  EXPECT_TRUE(fs::exists(a.path / "out/audio/BGM/Night_Forest.ogg"));
  EXPECT_TRUE(fs::exists(a.path / "out/audio/SE/Vira_Cry.mp3"));
}

TEST(SoundGenerator, OnlyMakesTheNamedSounds) {
  TempDir a("only");
  const std::string m = std::string("--manifest '") + OSTREVIA_SOUND_MANIFEST + "'";
  // The names are stems without extensions, so Gag brings both of its formats.
  ASSERT_EQ(run(m + " --out '" + (a.path / "out").string() + "' --only audio/ME/Gag,audio/SE/Coin", a.path / "log"), 0);
  EXPECT_TRUE(fs::exists(a.path / "out/audio/ME/Gag.mp3"));
  EXPECT_TRUE(fs::exists(a.path / "out/audio/ME/Gag.ogg"));
  EXPECT_TRUE(fs::exists(a.path / "out/audio/SE/Coin.mp3"));
  EXPECT_FALSE(fs::exists(a.path / "out/audio/SE/Up3.mp3"));
}

TEST(SoundGenerator, BadManifestFailsNamingFileAndLine) {
  TempDir a("bad");
  // The temporary stream closes at the end of this statement, so the manifest is complete on disk
  // before the generator starts.
  std::ofstream(a.path / "sounds.txt") << "audio/SE/Coin.mp3 fx Coin\naudio/SE/Odd.mp3 fx NoSuchEffect\n";
  const std::string args = "--manifest '" + (a.path / "sounds.txt").string() + "' --out '" + (a.path / "out").string() + "'";
  EXPECT_NE(run(args, a.path / "log"), 0);
  const std::string log = slurp(a.path / "log");
  // The expected text joins the manifest name and the sound's stem to the message that
  // renderRecipe builds.
  EXPECT_NE(log.find("sounds.txt: audio/SE/Odd: recipe \"fx NoSuchEffect\": unknown fx name"), std::string::npos) << log;
  EXPECT_NE(run("--manifest '" + (a.path / "missing.txt").string() + "' --out x", a.path / "log"), 0);
  EXPECT_NE(slurp(a.path / "log").find("missing.txt: cannot open the sound manifest"), std::string::npos);
  // With no manifest option at all, the generator must fail and print its usage.
  EXPECT_NE(run("--out x", a.path / "log"), 0);
  EXPECT_NE(slurp(a.path / "log").find("usage"), std::string::npos);
}
