/*
 * Opens files in layers: openRegularFile turns a path into a checked descriptor, openAssetFile
 * adds the size cap, and readAssetFile drains that descriptor into a string. Failures come back as
 * -1 or nullopt with a reason text, and a descriptor already open is closed first. One returned by
 * either open function belongs to the caller, who must close it.
 */
#include "regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pf::detail {

int openRegularFile(const std::string& path, OpenFailure* failure, std::uintmax_t* size) {
  OpenFailure none;
  OpenFailure& f = failure ? *failure : none;
  // Cleared first, so a reused OpenFailure carries nothing over from an earlier call.
  f = {};
  // Non-blocking, so that a named pipe never holds the game; the checks are
  // made on what was opened, not on the name.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    f.missing = errno == ENOENT;
    f.reason = std::strerror(errno);
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    f.reason = S_ISDIR(st.st_mode) ? "is a folder" : "is not a regular file";
    ::close(fd);
    return -1;
  }
  // A regular file never blocks; reads from here on are plain ones.
  if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  if (size) *size = std::uintmax_t(st.st_size);
  return fd;
}

std::string tooLargeReason(std::uintmax_t size, std::uintmax_t maxBytes, const std::string& what) {
  // Rounds up to whole units of 2^20 bytes: against a cap of 67108864, a file one byte larger
  // reads as 65 MB over 64, not 64 over 64.
  auto mb = [](std::uintmax_t n) { return std::to_string((n + (1u << 20) - 1) >> 20); };
  return "is " + mb(size) + " MB, larger than any " + what + " (" + mb(maxBytes) + " MB at most)";
}

int openAssetFile(const std::string& path, std::uintmax_t maxBytes, const std::string& what, std::string* why) {
  OpenFailure failure;
  std::uintmax_t size = 0;
  const int fd = openRegularFile(path, &failure, &size);
  if (fd < 0) {
    if (why) *why = failure.missing ? "file not found" : failure.reason;
    return -1;
  }
  if (size > maxBytes) {
    ::close(fd);
    if (why) *why = tooLargeReason(size, maxBytes, what);
    return -1;
  }
  return fd;
}

std::optional<std::string> readAssetFile(const std::string& path, std::uintmax_t maxBytes, const std::string& what,
                                         std::string* why) {
  std::uintmax_t size = 0;
  const int fd = openAssetFile(path, maxBytes, what, why);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  // Only a hint for reserve(): the loop below reads to the end of the file, whatever this says.
  if (::fstat(fd, &st) == 0) size = std::uintmax_t(st.st_size);
  std::string data;
  data.reserve(std::size_t(size));
  char chunk[65536];
  while (true) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Read before close(), which may change errno.
      if (why) *why = std::strerror(errno);
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    data.append(chunk, std::size_t(n));
    // Checked after the append, so data passes the cap by one chunk at most, and the size reported
    // is what was read so far.
    if (data.size() > maxBytes) {
      ::close(fd);
      if (why) *why = tooLargeReason(data.size(), maxBytes, what);
      return std::nullopt;
    }
  }
  ::close(fd);
  return data;
}

}  // namespace pf::detail
