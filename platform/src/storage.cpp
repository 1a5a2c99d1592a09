// The documents folder: safe relative paths and atomic writes.
#include "platform/storage.h"

#include "regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace pf {
namespace {

// Reads and writes files under one documents folder, named by relative paths that path() checks
// and turns into full ones. writeAtomic() fills a temporary file, syncs it and renames it over the
// target, so a reader finds either the old or the new content. Renames and removals are made
// durable by syncing the folder, at once or, inside a DeferFolderSyncs scope, when the outermost
// scope ends. All functions share the single state() object, which also holds the simulated
// failures and the hook that reports steps.
struct StorageState {
  std::string dir;
  bool dirSet = false;
  int failWrites = 0;
  std::string failReason;
  bool killBeforeRename = false;
  int deferDepth = 0;                 // live DeferFolderSyncs scopes
  std::set<std::string> unsynced;     // folders changed while deferred
  int folderSyncs = 0;
  std::function<void(const std::string&)> writeHook;
};

StorageState& state() {
  static StorageState s;
  return s;
}

// A relative XDG_DATA_HOME is ignored, then HOME is tried, and last a folder under the working
// directory.
std::string defaultDocumentsDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && xdg[0] == '/') return std::string(xdg) + "/ostrevia";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/ostrevia";
  return "./ostrevia-data";
}

// Stops at one character so that the root "/" survives.
std::string stripTrailingSlashes(std::string d) {
  while (d.size() > 1 && d.back() == '/') d.pop_back();
  return d;
}

// A folder and those above it; on failure the reason names the folder.
bool makeFolders(const std::string& folder, std::string* error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  std::error_code isDirError;
  // The outcome is judged by whether the folder is there now, not by ec; an existing plain file of
  // that name ends up as "not a folder".
  if (fs::is_directory(folder, isDirError)) return true;
  if (error) *error = "cannot make " + folder + ": " + (ec ? ec.message() : std::string("not a folder"));
  return false;
}

// The documents folder itself is made on first use.
bool ensureDocumentsDir(std::string* error = nullptr) { return makeFolders(Storage::documentsDir(), error); }

std::string errnoText(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

// write() may take only part of the data, so this goes on from where it stopped, and retries when
// a signal interrupts it. On false, errno still holds the cause for the caller.
bool writeAll(int fd, const std::string& content) {
  const char* p = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

void fsyncNow(const std::string& folder) {
  ++state().folderSyncs;
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// After a rename or a removal: durable now, or at the end of the deferral.
void fsyncFolder(const std::string& folder) {
  StorageState& s = state();
  if (s.deferDepth > 0) {
    // A set, so fifty writes into one folder during a deferral cost one sync at its end.
    s.unsynced.insert(folder);
    return;
  }
  fsyncNow(folder);
}

// The empty string means the documents folder here, though path() refuses it; an invalid path
// still comes back empty.
std::string folderPath(const std::string& relative) {
  return relative.empty() ? Storage::documentsDir() : Storage::path(relative);
}

// The name must be longer than the ending, so a file called just ".tmp" does not match.
bool endsWith(const std::string& s, const std::string& end) {
  return s.size() > end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

constexpr const char* kTempEnding = ".tmp";

void notify(const std::string& step) {
  if (state().writeHook) state().writeHook(step);
}

bool fail(std::string* error, const std::string& reason) {
  if (error) *error = reason;
  return false;
}

}  // namespace

// The default is worked out on first use and then kept, so later changes to the environment have
// no effect until setDocumentsDir("") asks for it again.
const std::string& Storage::documentsDir() {
  StorageState& s = state();
  if (!s.dirSet) {
    s.dir = stripTrailingSlashes(defaultDocumentsDir());
    s.dirSet = true;
  }
  return s.dir;
}

void Storage::setDocumentsDir(std::string dir) {
  StorageState& s = state();
  if (dir.empty()) {
    s.dirSet = false;
    return;
  }
  s.dir = stripTrailingSlashes(std::move(dir));
  s.dirSet = true;
}

// Returns "" for a path it refuses, which callers must test before use. Only a whole ".." part is
// refused: "a/../b" fails, "a..b" passes.
std::string Storage::path(const std::string& relative) {
  if (relative.empty() || relative.front() == '/') return "";
  if (relative.find('\0') != std::string::npos) return "";
  for (const auto& part : fs::path(relative)) {
    if (part == "..") return "";
  }
  return documentsDir() + "/" + relative;
}

bool Storage::makeDir(const std::string& relative, std::string* error) {
  std::string p = path(relative);
  if (p.empty()) return fail(error, "invalid path: " + relative);
  return ensureDocumentsDir(error) && makeFolders(p, error);
}

bool Storage::exists(const std::string& relative) {
  std::string p = path(relative);
  if (p.empty()) return false;
  std::error_code ec;
  return fs::exists(p, ec);
}

// Returns at most maxBytes; a longer file is cut there without an error. On failure,
// error->missing tells an absent file from other trouble.
std::optional<std::string> Storage::readText(const std::string& relative, std::size_t maxBytes,
                                             ReadError* error) {
  ReadError none;
  ReadError& e = error ? *error : none;
  e = {};
  const std::string p = path(relative);
  if (p.empty()) {
    e.reason = "invalid path";
    return std::nullopt;
  }
  detail::OpenFailure failure;
  std::uintmax_t size = 0;
  const int fd = detail::openRegularFile(p, &failure, &size);
  if (fd < 0) {
    e.missing = failure.missing;
    e.reason = failure.reason;
    return std::nullopt;
  }
  std::string data;
  // The size is only a hint for the reservation; the loop reads until end of file or the limit, so
  // a file that changes size meanwhile is handled.
  data.reserve(std::min<std::size_t>(maxBytes, std::size_t(size)));
  char chunk[4096];
  while (data.size() < maxBytes) {
    const std::size_t want = std::min(sizeof chunk, maxBytes - data.size());
    const ssize_t n = ::read(fd, chunk, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      // The reason is taken before close(), which may change errno.
      e.reason = std::strerror(errno);
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    data.append(chunk, std::size_t(n));
  }
  ::close(fd);
  return data;
}

// Lines lose their "\n" or "\r\n". "a\r\n\nb\n" gives "a", "" and "b": blank lines are kept, but a
// final newline adds none. An empty file gives an empty list, not nullopt.
std::optional<std::vector<std::string>> Storage::readLines(const std::string& relative,
                                                           std::size_t maxBytes, ReadError* error) {
  auto data = readText(relative, maxBytes, error);
  if (!data) return std::nullopt;
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < data->size()) {
    std::size_t end = data->find('\n', start);
    if (end == std::string::npos) end = data->size();
    std::string line = data->substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// Only the documents folder is created here; a subfolder must exist already, through makeDir(), or
// opening the temporary file fails. On a real failure the temporary file is removed and the old
// target stays.
bool Storage::writeAtomic(const std::string& relative, const std::string& content,
                          std::string* error) {
  StorageState& s = state();
  std::string target = path(relative);
  if (target.empty()) return fail(error, "invalid path: " + relative);
  // Simulated failures are used up one per write with a valid path, before any file is touched.
  if (s.failWrites > 0) {
    --s.failWrites;
    return fail(error, s.failReason);
  }
  if (!ensureDocumentsDir(error)) return false;

  // A fresh temporary file: whatever an earlier write left under its name
  // (a stale file, a symlink, a pipe) is neither followed nor waited on.
  const std::string temp = target + kTempEnding;
  ::unlink(temp.c_str());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return fail(error, errnoText(temp.c_str()));
  // The content must reach the disk before the rename; otherwise a crash could leave the new name
  // on an incomplete file.
  if (!writeAll(fd, content) || ::fsync(fd) != 0) {
    std::string reason = errnoText(temp.c_str());
    ::close(fd);
    ::unlink(temp.c_str());
    return fail(error, reason);
  }
  if (::close(fd) != 0) {
    std::string reason = errnoText(temp.c_str());
    ::unlink(temp.c_str());
    return fail(error, reason);
  }
  if (s.killBeforeRename) {
    // As a kill would: the temporary file stays, the old file is untouched.
    s.killBeforeRename = false;
    // The flag is cleared first, so a hook that writes again is not stopped the same way.
    notify("killed " + relative);
    return fail(error, "killed before rename");
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    std::string reason = errnoText(target.c_str());
    ::unlink(temp.c_str());
    return fail(error, reason);
  }
  // The rename itself lives in the folder, so that needs its own sync to survive a power loss.
  fsyncFolder(fs::path(target).parent_path().string());
  notify("write " + relative);
  return true;
}

bool Storage::remove(const std::string& relative, std::string* error) {
  std::string target = path(relative);
  if (target.empty()) return fail(error, "invalid path: " + relative);
  if (::unlink(target.c_str()) != 0) {
    // A file already gone counts as success, but nothing is synced and the hook is not told.
    if (errno == ENOENT) return true;
    return fail(error, errnoText(target.c_str()));
  }
  fsyncFolder(fs::path(target).parent_path().string());
  notify("remove " + relative);
  return true;
}

std::vector<std::string> Storage::removeLeftoverTemps(const std::string& relativeFolder) {
  std::vector<std::string> removed;
  const std::string folder = folderPath(relativeFolder);
  if (folder.empty()) return removed;
  std::error_code ec;
  // A folder that is absent or cannot be read ends the loop through ec, and the names removed so
  // far are returned.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!endsWith(name, kTempEnding)) continue;
    std::error_code typeError;
    // The link itself is examined, not its target, so a leftover symlink is unlinked without
    // touching what it points to. Folders and pipes are left alone.
    const auto type = it->symlink_status(typeError).type();
    if (typeError || (type != fs::file_type::regular && type != fs::file_type::symlink)) continue;
    if (::unlink(it->path().c_str()) == 0) removed.push_back(name);
  }
  std::sort(removed.begin(), removed.end());
  return removed;
}

Storage::DeferFolderSyncs::DeferFolderSyncs() { ++state().deferDepth; }

Storage::DeferFolderSyncs::~DeferFolderSyncs() {
  StorageState& s = state();
  // Scopes may nest; only the last one to end syncs the collected folders.
  if (--s.deferDepth > 0) return;
  for (const auto& folder : s.unsynced) fsyncNow(folder);
  s.unsynced.clear();
}

// Makes one folder durable early, inside a deferral; a folder with no pending change costs
// nothing.
void Storage::syncFolder(const std::string& relativeFolder) {
  StorageState& s = state();
  auto it = s.unsynced.find(folderPath(relativeFolder));
  if (it == s.unsynced.end()) return;
  fsyncNow(*it);
  s.unsynced.erase(it);
}

int Storage::folderSyncCount() { return state().folderSyncs; }

void Storage::failNextWrites(int n, std::string reason) {
  state().failWrites = n > 0 ? n : 0;
  state().failReason = std::move(reason);
}

// Applies once, to the next write that gets as far as its rename; earlier failures leave it set.
void Storage::killNextWriteBeforeRename() { state().killBeforeRename = true; }

void Storage::setWriteHook(std::function<void(const std::string& step)> hook) {
  state().writeHook = std::move(hook);
}

}  // namespace pf
