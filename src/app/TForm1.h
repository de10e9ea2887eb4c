// The main window. It holds the game state and the platform handles; its operations are the
// whole game, each defined in the folder of its subsystem:
//   game/      new game (zur39)
//   screen/    screen drawing, legend, message panel, pauses, paint, the computer's move display
//   player/    keyboard and mouse handlers, move entry (zur18), word check (zur19)
//   computer/  the computer's turn (zurvo2), path shapes and pattern generation, pattern matching
#pragma once

#include "computer/SearchLists.h"
#include "game/GameState.h"
#include "platform/Platform.h"
#include "screen/Messages.h"

namespace zurvo {

class TForm1 {
 public:
  // The edition decides where the welcome sends the player for the rules.
  explicit TForm1(Platform platform, msg::Edition edition = msg::Edition::Desktop)
      : platform_(platform), edition_(edition) {}
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  GameState State;
  // The lists of the numbered search steps below. The computer's turn keeps its own.
  SearchLists Search;

  // --- Window events (app/) ---
  // Each event runs as one step (see asOneStep): it is applied whole or not at all.
  void FormCreate();
  void FormClose();
  void FormPaint();
  void FormKeyDown(int key);            // a virtual-key code
  void FormKeyPress(unsigned char ch);  // a Windows-1251 character
  void FormMouseDown(int x, int y);     // client pixel position; every button alike

  // The events' work, in the folders of their subsystems.
  void paint();                     // screen/
  void keyDown(int key);            // player/
  void keyPress(unsigned char ch);  // player/
  void mouseDown(int x, int y);     // player/

  // --- New game (game/) ---
  void zur39();
  // What is wrong with the word list of the present game, if anything. The whole list is read
  // for it once a game, when it is first asked for: the first game's is asked for once its
  // first picture is on the screen, so that reading the list does not stand before it.
  const WordListCheck& wordListReport();

  // --- Text screen (screen/) ---
  void zur40();   // the whole game display
  void zur41();   // pause calibration, ending with the welcome message
  void zur42();   // key legend, alphabet, message panel frame
  void zur000();  // display of the computer's move
  // Stores the three lines of the message and draws them in the message panel, in the colours
  // set at the moment.
  void showMessage(const msg::Message& m);
  // Stores the three lines of the message for the next drawing of the screen.
  void setMessage(const msg::Message& m);
  // The welcome message, or, when the new game found the word list missing or wrong, the
  // message that says what is wrong.
  msg::Message welcomeMessage();
  // Shows welcomeMessage() in the message panel.
  void showWelcome();
  // Draws the three stored message lines with the colours set at the moment.
  void drawMessageLines();
  // Keeps the screen in view for the calibrated pause unit divided by `divisor` (the larger the
  // divisor, the shorter the pause), drawing the pause's stars one by one, at least one; the
  // end of the program cuts it short.
  void pause(double divisor);
  // One star of a pause in the window's corner, presented at once.
  void drawStar();
  // Blanks out the progress line of the computer's search; the brush is navy again afterwards.
  void clearProgressLine();

  // --- Player's turn (player/) ---
  void zur18();  // move entry
  void zur19();  // word check
  // Beeps `times` times when the sound is on.
  void beepIfSoundOn(int times);

  // --- Computer opponent (computer/) ---
  void zurvo2();  // the computer's turn
  // The numbered steps of the search: each runs one plain function of computer/Search.h on
  // Search, State.Board and the word list. The computer's turn does not call them; it runs the
  // same functions through searchTurn, on lists of its own. They are kept so that every step
  // keeps its name and can be run and tested on its own (tests/unit/computer_*).
  // Pattern generators for 2, 3, 4 and 5 letters.
  void zur33();
  void zur03();
  void zur13();
  void zur23();
  // Shape operations: draw picture number Search.ShapeNumber into Search.ShapeRows, or answer
  // PicturesUsedUp / ShapesUsedUp.
  void zur01();
  void zur02();
  void zur11();
  void zur12();
  void zur20();
  void zur21();
  void zur22();
  // Reversal, cleaning, compaction and matching for 2, 3, 4 and 5 letters.
  void zur34();
  void zur35();
  void zur36();
  void zur37();
  void zur04();
  void zur05();
  void zur06();
  void zur07();
  void zur14();
  void zur15();
  void zur16();
  void zur17();
  void zur24();
  void zur25();
  void zur26();
  void zur27();

  Canvas& canvas() { return platform_.canvas; }
  Clock& clock() { return platform_.clock; }
  RandomSource& random() { return platform_.random; }
  Beeper& beeper() { return platform_.beeper; }
  Lifecycle& lifecycle() { return platform_.lifecycle; }
  msg::Edition edition() const { return edition_; }

 private:
  Platform platform_;
  msg::Edition edition_;
};

}  // namespace zurvo
