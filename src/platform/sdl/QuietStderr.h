// Keeps stderr quiet for the life of the object. Libraries below SDL (sound and display
// back ends) report what they cannot find at length on stderr while SDL tries them one after
// another; the program says what matters itself, in one line.
#pragma once

namespace zurvo::sdl {

class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace zurvo::sdl
