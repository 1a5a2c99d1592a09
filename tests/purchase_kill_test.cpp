// A purchase killed anywhere: an upgrade and a hero are bought on their
// screens while the save folder is copied as a kill would leave it after
// every write and removal the purchase makes, and while each of its writes
// is cut before its rename. The game then starts again on each copy. What
// was bought and the gold it cost are both on disk or neither, and no other
// save is touched.
#include <filesystem>
#include <map>
#include <vector>

#include "front_checks.h"
#include "shell/save_batch.h"
#include "platform/storage.h"

namespace ostrevia {
namespace {

namespace fs = std::filesystem;
using namespace front;

// One purchase: the screen, the touches that buy, the file it grants.
struct Purchase {
  const char* name;
  const char* screen;
  const char* open;      // the button that opens the confirmation
  const char* confirm;
  const char* grantFile;
  const char* grantBefore;
  const char* grantAfter;
  int gold;
  int price;
};

const Purchase kPurchases[] = {
    {"upgrade", "upgrade", "verdeAtt", "mejoraSi", "Cron_AT.txt", "1", "2", 120, 100},
    {"hero", "myHeroes", "caraVira", "compraSi", "Vira_unlock.txt", "0", "1", 8500, 8000},
};

// Saves that no purchase touches, and must come through every kill.
const std::map<std::string, std::string> kOthers = {
    {"W.txt", "9"}, {"Sol_HP.txt", "3"}, {"RecordDm1.txt", "40"}, {"BossVira.txt", "2"}};

struct Copy {
  std::string moment;
  fs::path folder;
  bool bought;   // what the next start must show
};

class PurchaseKill : public FrontScreen {
 protected:
  void TearDown() override { pf::Storage::setWriteHook({}); }

  fs::path files() const { return fs::path(saveDir()) / "files"; }

  fs::path copyFiles(const std::string& name) {
    const fs::path to = fs::path(saveDir()).parent_path() / (fs::path(saveDir()).filename().string() + "-" + name);
    fs::remove_all(to);
    fs::copy(files(), to, fs::copy_options::recursive);
    copies_.push_back(to);
    return to;
  }

  void openShop(const Purchase& p) {
    shutdown();
    fs::remove_all(files());
    presetSave("W.txt", "9");
    for (const auto& [f, v] : kOthers) presetSave(f, v);
    openWithGold(p.screen, std::to_string(p.gold));
    tapTitle(p.open);
  }

  // Starts the game on a copy and checks the purchase came through whole or not at all.
  void restartOn(const Purchase& p, const Copy& c) {
    SCOPED_TRACE(c.moment);
    shutdown();
    fs::remove_all(files());
    fs::copy(c.folder, files(), fs::copy_options::recursive);
    bootUndrawn("", 1);
    const int gold = c.bought ? p.gold - p.price : p.gold;
    EXPECT_EQ(readSave("G.txt"), std::to_string(gold));
    EXPECT_EQ(readSave(p.grantFile), c.bought ? p.grantAfter : p.grantBefore);
    EXPECT_EQ(game().dinero, gold);
    if (std::string(p.name) == "hero") {
      EXPECT_EQ(game().ViraUnlock, c.bought);
    } else {
      EXPECT_EQ(game().nivelesPJ.AT, c.bought ? 2 : 1);
    }
    for (const auto& [f, v] : kOthers) EXPECT_EQ(readSave(f), v) << f;
    EXPECT_FALSE(saveExists(kSaveBatchJournal)) << "a start finishes or drops the journal";
    for (const auto& e : fs::directory_iterator(files()))
      EXPECT_NE(e.path().extension(), ".tmp") << e.path().filename() << " left after a start";
  }

  ~PurchaseKill() override {
    for (const auto& c : copies_) fs::remove_all(c);
  }

  std::vector<fs::path> copies_;
};

TEST_F(PurchaseKill, AKillAtEveryWriteBoundaryLeavesTheWholePurchaseOrNone) {
  for (const Purchase& p : kPurchases) {
    SCOPED_TRACE(p.name);
    openShop(p);
    std::vector<Copy> copies;
    copies.push_back({"before anything", copyFiles(std::string(p.name) + "-0"), false});
    pf::Storage::setWriteHook([&](const std::string& step) {
      copies.push_back({step, copyFiles(std::string(p.name) + "-" + std::to_string(copies.size())), true});
    });
    tapTitle(p.confirm);
    pf::Storage::setWriteHook({});
    ASSERT_TRUE(played(p.name == std::string("hero") ? "Saint6" : "Up3"));
    std::vector<std::string> moments;
    for (const Copy& c : copies) moments.push_back(c.moment);
    const std::string journal = std::string("files/") + kSaveBatchJournal;
    EXPECT_EQ(moments, (std::vector<std::string>{"before anything", "write " + journal,
                                                 std::string("write files/") + p.grantFile,
                                                 "write files/G.txt", "remove " + journal}));
    for (const Copy& c : copies) restartOn(p, c);
  }
}

TEST_F(PurchaseKill, EachWriteKilledBeforeItsRenameIsUndoneOrFinishedByTheNextStart) {
  for (const Purchase& p : kPurchases) {
    SCOPED_TRACE(p.name);
    // The purchase's writes in order; a kill in the first takes nothing,
    // a kill in any later one the whole purchase.
    const std::pair<std::string, bool> rows[] = {{kSaveBatchJournal, false}, {p.grantFile, true}, {"G.txt", true}};
    for (std::size_t k = 0; k < std::size(rows); ++k) {
      SCOPED_TRACE("write " + std::to_string(k) + " killed");
      openShop(p);
      std::size_t writes = 0;
      std::vector<Copy> killed;
      if (k == 0) pf::Storage::killNextWriteBeforeRename();
      pf::Storage::setWriteHook([&](const std::string& step) {
        if (step.rfind("killed ", 0) == 0) {
          killed.push_back({step, copyFiles(std::string(p.name) + "-killed"), rows[k].second});
        } else if (step.rfind("write ", 0) == 0 && ++writes == k) {
          pf::Storage::killNextWriteBeforeRename();
        }
      });
      tapTitle(p.confirm);
      pf::Storage::setWriteHook({});
      ASSERT_EQ(killed.size(), 1u);
      EXPECT_EQ(killed[0].moment, "killed files/" + rows[k].first);
      EXPECT_TRUE(fs::exists(killed[0].folder / (rows[k].first + ".tmp"))) << "a killed write leaves its temporary file";
      // The run goes on as the disk will be after the next start.
      EXPECT_EQ(game().dinero, rows[k].second ? p.gold - p.price : p.gold);
      EXPECT_TRUE(played(rows[k].second ? (p.name == std::string("hero") ? "Saint6" : "Up3") : "Buzzer1"));
      if (std::string(p.name) == "upgrade") {
        // The screen reads the level through the unfinished batch: level 2 is
        // shown and owned, never sold a second time.
        EXPECT_EQ(game().nivelesPJ.AT, rows[k].second ? 2 : 1);
        EXPECT_EQ(textOf("nivelAtt"), rows[k].second ? "2" : "1");
      } else {
        EXPECT_EQ(game().ViraUnlock, rows[k].second);
      }
      restartOn(p, killed[0]);
      EXPECT_TRUE(consoleHas(" Borramos un guardado a medias: " + rows[k].first + ".tmp"));
    }
  }
}

}  // namespace
}  // namespace ostrevia
