/*
 * Swaps file descriptor 2 itself, so writes that bypass stdio are silenced too.
 */
#include "platform/sdl/QuietStderr.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace zurvo::sdl {

QuietStderr::QuietStderr() {
  std::fflush(stderr);
  const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (devNull < 0) return;
  saved_ = dup(STDERR_FILENO);
  if (saved_ >= 0) dup2(devNull, STDERR_FILENO);
  close(devNull);
}

QuietStderr::~QuietStderr() {
  if (saved_ < 0) return;
  // Text buffered while quiet must drain into /dev/null before the real stderr returns.
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}

}  // namespace zurvo::sdl
