// The steps of the computer's search as operations of the main window, by their numbers: each
// runs the step of computer/Search.h on the window's own search lists (TForm1::Search), the
// board and the word list. The game's turn does not call these: zurvo2 runs the same plain
// functions through searchTurn, on lists of its own. The numbered steps are kept so that each
// step of the search has its name and can be run and tested on its own.
#include "app/TForm1.h"
#include "computer/Search.h"

namespace zurvo {

// Pattern generators of 2, 3, 4 and 5 letters.
void TForm1::zur33() { generateRecords(Search, State.Board, 2); }
void TForm1::zur03() { generateRecords(Search, State.Board, 3); }
void TForm1::zur13() { generateRecords(Search, State.Board, 4); }
void TForm1::zur23() { generateRecords(Search, State.Board, 5); }

// Shape operations.
void TForm1::zur01() { drawShape(Search, ShapeSet::Three01); }
void TForm1::zur02() { drawShape(Search, ShapeSet::Three02); }
void TForm1::zur11() { drawShape(Search, ShapeSet::Four11); }
void TForm1::zur12() { drawShape(Search, ShapeSet::Four12); }
void TForm1::zur20() { drawShape(Search, ShapeSet::Five20); }
void TForm1::zur21() { drawShape(Search, ShapeSet::Five21); }
void TForm1::zur22() { drawShape(Search, ShapeSet::Five22); }

// Reversal, cleaning, compaction and matching of two letters ...
void TForm1::zur34() { reverseRecords(Search); }
void TForm1::zur35() { cleanRecords(Search, 2); }
void TForm1::zur36() { compactRecords(Search, 2); }
void TForm1::zur37() { matchRecords(Search, 2, State.WordListFile); }
// ... three letters ...
void TForm1::zur04() { reverseRecords(Search); }
void TForm1::zur05() { cleanRecords(Search, 3); }
void TForm1::zur06() { compactRecords(Search, 3); }
void TForm1::zur07() { matchRecords(Search, 3, State.WordListFile); }
// ... four letters ...
void TForm1::zur14() { reverseRecords(Search); }
void TForm1::zur15() { cleanRecords(Search, 4); }
void TForm1::zur16() { compactRecords(Search, 4); }
void TForm1::zur17() { matchRecords(Search, 4, State.WordListFile); }
// ... and five letters.
void TForm1::zur24() { reverseRecords(Search); }
void TForm1::zur25() { cleanRecords(Search, 5); }
void TForm1::zur26() { compactRecords(Search, 5); }
void TForm1::zur27() { matchRecords(Search, 5, State.WordListFile); }

}  // namespace zurvo
