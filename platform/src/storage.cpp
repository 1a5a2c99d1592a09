// The documents folder: safe relative paths and atomic writes.
#include "platform/storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace pf {
namespace {

struct StorageState {
  std::string dir;
  bool dirSet = false;
  int failWrites = 0;
  std::string failReason;
  bool killBeforeRename = false;
};

StorageState& state() {
  static StorageState s;
  return s;
}

std::string defaultDocumentsDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && xdg[0] == '/') return std::string(xdg) + "/ostrevia";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/ostrevia";
  return "./ostrevia-data";
}

std::string stripTrailingSlashes(std::string d) {
  while (d.size() > 1 && d.back() == '/') d.pop_back();
  return d;
}

// The documents folder itself is made on first use.
bool ensureDocumentsDir() {
  std::error_code ec;
  fs::create_directories(Storage::documentsDir(), ec);
  return fs::is_directory(Storage::documentsDir(), ec);
}

std::string errnoText(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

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

void fsyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

bool fail(std::string* error, const std::string& reason) {
  if (error) *error = reason;
  return false;
}

}  // namespace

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

std::string Storage::path(const std::string& relative) {
  if (relative.empty() || relative.front() == '/') return "";
  if (relative.find('\0') != std::string::npos) return "";
  for (const auto& part : fs::path(relative)) {
    if (part == "..") return "";
  }
  return documentsDir() + "/" + relative;
}

bool Storage::makeDir(const std::string& relative) {
  std::string p = path(relative);
  if (p.empty() || !ensureDocumentsDir()) return false;
  std::error_code ec;
  fs::create_directories(p, ec);
  return fs::is_directory(p, ec);
}

bool Storage::exists(const std::string& relative) {
  std::string p = path(relative);
  if (p.empty()) return false;
  std::error_code ec;
  return fs::exists(p, ec);
}

std::optional<std::vector<std::string>> Storage::readLines(const std::string& relative,
                                                           std::size_t maxBytes) {
  std::string p = path(relative);
  if (p.empty()) return std::nullopt;
  std::error_code ec;
  if (fs::is_directory(p, ec)) return std::nullopt;
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  // Never more than the file holds, whatever the cap.
  const auto size = fs::file_size(p, ec);
  std::string data(ec ? std::min<std::size_t>(maxBytes, 1 << 16) : std::min<std::size_t>(maxBytes, size), '\0');
  in.read(data.data(), static_cast<std::streamsize>(data.size()));
  data.resize(static_cast<std::size_t>(in.gcount()));

  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < data.size()) {
    std::size_t end = data.find('\n', start);
    if (end == std::string::npos) end = data.size();
    std::string line = data.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

bool Storage::writeAtomic(const std::string& relative, const std::string& content,
                          std::string* error) {
  StorageState& s = state();
  std::string target = path(relative);
  if (target.empty()) return fail(error, "invalid path: " + relative);
  if (s.failWrites > 0) {
    --s.failWrites;
    return fail(error, s.failReason);
  }
  if (!ensureDocumentsDir()) return fail(error, "cannot make " + documentsDir());

  const std::string temp = target + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(error, errnoText(temp.c_str()));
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
    return fail(error, "killed before rename");
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    std::string reason = errnoText(target.c_str());
    ::unlink(temp.c_str());
    return fail(error, reason);
  }
  fsyncFolder(fs::path(target).parent_path().string());
  return true;
}

bool Storage::remove(const std::string& relative, std::string* error) {
  std::string target = path(relative);
  if (target.empty()) return fail(error, "invalid path: " + relative);
  if (::unlink(target.c_str()) != 0) {
    if (errno == ENOENT) return true;
    return fail(error, errnoText(target.c_str()));
  }
  fsyncFolder(fs::path(target).parent_path().string());
  return true;
}

void Storage::failNextWrites(int n, std::string reason) {
  state().failWrites = n > 0 ? n : 0;
  state().failReason = std::move(reason);
}

void Storage::killNextWriteBeforeRename() { state().killBeforeRename = true; }

}  // namespace pf
