// The program's version, as the build sets it (the project's VERSION in CMakeLists.txt).
#pragma once

namespace zurvo {

extern const char* const ProgramVersion;

}  // namespace zurvo
