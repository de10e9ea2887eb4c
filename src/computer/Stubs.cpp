// Placeholder definitions, replaced one by one as the computer opponent is built.
#include "app/TForm1.h"

namespace zurvo {
// Empty bodies let code that calls these methods link and run: each call returns at once and
// changes nothing in the game's state or on the screen. A real body has to replace its line here,
// since a second definition would clash.
void TForm1::zurvo2() {}
void TForm1::zur33() {}
void TForm1::zur03() {}
void TForm1::zur13() {}
void TForm1::zur23() {}
void TForm1::zur01() {}
void TForm1::zur02() {}
void TForm1::zur11() {}
void TForm1::zur12() {}
void TForm1::zur20() {}
void TForm1::zur21() {}
void TForm1::zur22() {}
void TForm1::zur34() {}
void TForm1::zur35() {}
void TForm1::zur36() {}
void TForm1::zur37() {}
void TForm1::zur04() {}
void TForm1::zur05() {}
void TForm1::zur06() {}
void TForm1::zur07() {}
void TForm1::zur14() {}
void TForm1::zur15() {}
void TForm1::zur16() {}
void TForm1::zur17() {}
void TForm1::zur24() {}
void TForm1::zur25() {}
void TForm1::zur26() {}
void TForm1::zur27() {}
}  // namespace zurvo
