// Files in the game's documents folder and a few system facilities.
#pragma once

#include <functional>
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
  // Makes a folder (and the documents folder above it). On failure *error
  // says which folder could not be made and why.
  static bool makeDir(const std::string& relative, std::string* error = nullptr);
  static bool exists(const std::string& relative);

  // Why a read gave nothing: the file is not there, or it is there and
  // cannot be read ("is a folder", "is not a regular file", the platform's
  // reason).
  struct ReadError {
    bool missing = false;
    std::string reason;
  };
  // The bytes of a regular file, at most maxBytes of them. Only regular files
  // are read: a folder, a named pipe or a device (also behind a symlink) is
  // refused without waiting on it. nullopt on failure, with *error saying why.
  static std::optional<std::string> readText(const std::string& relative, std::size_t maxBytes,
                                             ReadError* error = nullptr);
  // All lines of a file, without line ends; nullopt when it cannot be read
  // (as readText). Reads at most maxBytes (longer files are read up to there).
  static std::optional<std::vector<std::string>> readLines(const std::string& relative,
                                                           std::size_t maxBytes = 1 << 16,
                                                           ReadError* error = nullptr);
  // Writes content atomically: temporary file beside it (NAME.tmp), flush,
  // fsync, rename, fsync of the folder. A kill at any moment leaves the old
  // or the new content, never a mix. On failure returns false and sets
  // *error to the platform's reason.
  static bool writeAtomic(const std::string& relative, const std::string& content,
                          std::string* error = nullptr);
  // Removes a file (and makes the removal durable). True when the file is
  // gone, also when it was never there; on failure sets *error.
  static bool remove(const std::string& relative, std::string* error = nullptr);
  // Removes the temporary files that writes cut short by a kill left in a
  // folder ("" for the documents folder itself). Returns their names.
  static std::vector<std::string> removeLeftoverTemps(const std::string& relativeFolder);

  // While one of these lives, writeAtomic and remove skip the fsync of their
  // folder; the outermost one's end makes each changed folder durable with
  // one fsync. Every file stays atomic on its own.
  class DeferFolderSyncs {
   public:
    DeferFolderSyncs();
    ~DeferFolderSyncs();
    DeferFolderSyncs(const DeferFolderSyncs&) = delete;
    DeferFolderSyncs& operator=(const DeferFolderSyncs&) = delete;
  };
  // Makes the deferred changes of a folder durable now (nothing when it has
  // none).
  static void syncFolder(const std::string& relativeFolder);
  // Tests: folder fsyncs made so far.
  static int folderSyncCount();

  // Test hook: the next n writes fail with this reason (simulated full disk).
  static void failNextWrites(int n, std::string reason = "simulated write failure");
  // Test hook: the next write stops after the temporary file is written and
  // before the rename, as a kill would.
  static void killNextWriteBeforeRename();
  // Test hook, called at every moment a kill could leave the folder in a new
  // state: "write REL" once a write's rename is done, "remove REL" once a
  // file is removed, "killed REL" when killNextWriteBeforeRename cut a write
  // short. An empty function removes it.
  static void setWriteHook(std::function<void(const std::string& step)> hook);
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
  // Logged, then shown in the platform's own box in front of a real window
  // (it waits for a button). False when no box could be shown: headless, or
  // the desktop could not draw one; the caller then shows it itself.
  static bool showAlert(const std::string& title, const std::string& message,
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
