// Files in the game's documents folder and a few system facilities.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pf {

class Storage {
 public:
  // The documents folder: --save-dir DIR, else $XDG_DATA_HOME/ostrevia
  // (~/.local/share/ostrevia). Always ends without a slash.
  static const std::string& documentsDir();
  static void setDocumentsDir(std::string dir);
  // Joins a relative path onto the documents folder. Rejects (returns "")
  // paths that are absolute or contain "..", so no text can escape it.
  static std::string path(const std::string& relative);
  static bool makeDir(const std::string& relative);
  static bool exists(const std::string& relative);
  // All lines of a file, without line ends; nullopt when it cannot be opened.
  // Reads at most maxBytes (longer files are read up to there).
  static std::optional<std::vector<std::string>> readLines(const std::string& relative,
                                                           std::size_t maxBytes = 1 << 16);
  // Writes content atomically: temporary file beside it, flush, fsync, rename.
  // A kill at any moment leaves the old or the new content, never a mix.
  // On failure returns false and sets *error to the platform's reason.
  static bool writeAtomic(const std::string& relative, const std::string& content,
                          std::string* error = nullptr);
  // Removes a file (and makes the removal durable). True when the file is
  // gone, also when it was never there; on failure sets *error.
  static bool remove(const std::string& relative, std::string* error = nullptr);
  // Test hook: the next n writes fail with this reason (simulated full disk).
  static void failNextWrites(int n, std::string reason = "simulated write failure");
  // Test hook: the next write stops after the temporary file is written and
  // before the rename, as a kill would.
  static void killNextWriteBeforeRename();
};

// Console output: the game's plain prints. Everything printed is also kept
// (tests read it), then written to stdout.
void print(const std::string& line);
const std::vector<std::string>& consoleLines();
void clearConsole();

class System {
 public:
  static std::string platformName();   // "Linux", "Android", "iOS", ...
  static bool isSimulator();           // false on the desktop build
  // Headless: logged and answered at once with the first button.
  static void showAlert(const std::string& title, const std::string& message,
                        const std::vector<std::string>& buttons);
  static const std::vector<std::string>& alerts();   // "title|message"
  static void quit();                  // ends the loop after this frame
  static bool quitRequested();
  static void clearQuit();             // engine start-up: a fresh run has not quit
  // Folder of the generated assets (OSTREVIA_ASSETS, build folder, install folder).
  static const std::string& assetDir();
  static void setAssetDir(std::string dir);   // --assets DIR ("" goes back to the default)
  static std::string assetPath(const std::string& relative);
};

// One uniform generator for the whole game. Unseeded (from the clock) unless
// --seed N or seed() is used.
class Random {
 public:
  static void seed(unsigned long long s);
  static double uniform();            // [0, 1)
  static int range(int lo, int hi);   // lo..hi inclusive
  static int upTo(int n) { return range(1, n); }
};

}  // namespace pf
