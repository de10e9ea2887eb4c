#include "computer/Search.h"

namespace zurvo {

void startTrialCell(GameState& s, int row, int col) {
  s.NewRow = row;
  s.NewColumn = col;
  s.PatternList.fill("");
  s.PathList.fill("");
}

void generatePatterns(TForm1& form, int length) {
  switch (length) {
    case 2: form.zur33(); break;
    case 3: form.zur03(); break;
    case 4: form.zur13(); break;
    case 5: form.zur23(); break;
    default: break;
  }
}

void matchPatterns(TForm1& form, int length) {
  switch (length) {
    case 2: form.zur34(); form.zur35(); form.zur36(); form.zur37(); break;
    case 3: form.zur04(); form.zur05(); form.zur06(); form.zur07(); break;
    case 4: form.zur14(); form.zur15(); form.zur16(); form.zur17(); break;
    case 5: form.zur24(); form.zur25(); form.zur26(); form.zur27(); break;
    default: form.State.CandidateCount = 0; break;
  }
}

void searchTrialCell(TForm1& form, int length, int row, int col) {
  startTrialCell(form.State, row, col);
  generatePatterns(form, length);
  matchPatterns(form, length);
}

}  // namespace zurvo
