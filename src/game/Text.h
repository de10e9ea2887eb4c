// The game's texts: single-byte strings in the Windows-1251 code page.
#pragma once

#include <string>

namespace zurvo {

using Text = std::string;

}  // namespace zurvo
